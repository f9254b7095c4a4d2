// The View menu of the menu bar, shared by the view windows: each active view
// window installs it (when the preferences allow views) and removes it as it
// deactivates; it stays in the bar while some window still wants it.
#pragma once

class SMenu;

class ViewMenu {
 public:
  static constexpr short kMenuId = 132;

  // Null when its resource cannot be made.
  static SMenu* GetMenu();
  static void Install();
  static void Remove();
  static int InstallCount();
};
