// A menu of the menu bar that several windows share: each window that wants it
// installs it and removes it again, and it stays in the bar while at least one
// of them still wants it. The menu is made from its resource when first needed
// and lives until the program ends.
#pragma once

#include <memory>

#include "foundation/seams/SMenu.h"

class CountedMenu {
 public:
  // The menu resource, and the menu it goes before in the bar (0: the end).
  CountedMenu(short menuId, short beforeMenuId) : menuId_(menuId), beforeMenuId_(beforeMenuId) {}

  // The menu, made on first use; null when its resource cannot be made.
  SMenu* GetMenu();
  // Null until GetMenu made it.
  SMenu* Existing() const { return menu_.get(); }
  void Install();
  // The menu leaves the bar when no window wants it any more.
  void Remove();
  int InstallCount() const { return count_; }

 private:
  short menuId_;
  short beforeMenuId_;
  std::unique_ptr<SMenu> menu_;
  int count_ = 0;
};
