/*
 * Counts the windows wanting the menu, so that the bar changes only at a count of zero.
 */
#include "views/CountedMenu.h"

SMenu* CountedMenu::GetMenu() {
  if (menu_ == nullptr) menu_ = SMenu::Create(menuId_);
  return menu_.get();
}

void CountedMenu::Install() {
  if (count_++ > 0) return;
  if (SMenu* menu = GetMenu()) menu->Install(beforeMenuId_);
}

void CountedMenu::Remove() {
  if (count_ > 0) --count_;
  if (count_ == 0 && menu_ != nullptr) menu_->Remove();
}
