#include "views/ViewMenu.h"

#include "views/CountedMenu.h"

namespace {

CountedMenu& Menu() {
  static CountedMenu menu(ViewMenu::kMenuId, 0);
  return menu;
}

}  // namespace

SMenu* ViewMenu::GetMenu() {
  return Menu().GetMenu();
}

void ViewMenu::Install() {
  Menu().Install();
}

void ViewMenu::Remove() {
  Menu().Remove();
}

int ViewMenu::InstallCount() {
  return Menu().InstallCount();
}
