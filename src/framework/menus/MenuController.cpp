/*
 * Empties a popup's menu, then passes 0 to SetCurrentMenuItem, even when GetMenu returned null.
 */
#include "framework/menus/MenuController.h"

#include <QMenu>

void MenuController::DeleteAllMenuItems() {
  if (QMenu* menu = GetMenu()) menu->clear();
  SetCurrentMenuItem(0);
}
