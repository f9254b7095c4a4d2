// Keeps the desktop deactivated for a block, so that selecting several windows
// in turn (bringing them all to the front, collapsing the front one) activates
// only the window that ends in front, once, when the block ends.
#pragma once

class StDesktopDeactivator {
 public:
  StDesktopDeactivator();
  ~StDesktopDeactivator();

  StDesktopDeactivator(const StDesktopDeactivator&) = delete;
  StDesktopDeactivator& operator=(const StDesktopDeactivator&) = delete;
};
