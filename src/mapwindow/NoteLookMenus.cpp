/*
 * Answers the choices of the four look submenus for whichever notes the caller has selected. A
 * choice is first offered to the badge, fill and shape menus, which decode the command themselves,
 * and border colour is decoded and posted here. Status for all four is worked out in one place,
 * from the same menu and item numbers.
 */
#include "mapwindow/NoteLookMenus.h"

#include <memory>
#include <string>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/menus/BorderMenu.h"
#include "framework/commanders/LCommander.h"
#include "mapwindow/MapCommands.h"
#include "mapwindow/ShapeMenu.h"
#include "model/notes/Node.h"
#include "palettes/inspector/BadgeMenu.h"
#include "palettes/inspector/FillMenu.h"

namespace {

bool IsLookMenu(ResIDT menu) {
  return BorderMenu::IsBorderMenuID(menu) || ShapeMenu::IsShapeMenu(menu) || FillMenu::IsFillMenu(menu) ||
         BadgeMenu::IsBadgeMenu(menu);
}

}  // namespace

bool NoteLookMenus::ObeyCommand(CommandT command, const NodeVector& notes) {
  if (BadgeMenu::ObeyCommand(command, notes) || FillMenu::ObeyCommand(command, notes) ||
      ShapeMenu::ObeyCommand(command, notes)) {
    return true;
  }
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !BorderMenu::IsBorderMenuID(menu)) return false;
  // A border choice with nothing selected posts no action but still counts as answered, so the
  // caller passes it no further.
  if (!notes.empty()) {
    notes.at(0)->PostAction(std::make_unique<BundleBorderColorAction>(notes, BorderMenu::ChosenColorName(item)));
  }
  return true;
}

bool NoteLookMenus::FindCommandStatus(CommandT command, const NodeVector& notes, bool& enabled, bool& usesMark,
                                      std::uint16_t& mark) {
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !IsLookMenu(menu)) return false;
  // Fill and badge items get only this; their mark parameters stay as the caller set them.
  enabled = !notes.empty();
  if (BorderMenu::IsBorderMenuID(menu)) {
    usesMark = true;
    const std::string shared = enabled ? notes.SharedValue("BorderColor") : std::string();
    mark = !shared.empty() && shared == BorderMenu::ChosenColorName(item) ? kCheckMark : 0;
  } else if (ShapeMenu::IsShapeMenu(menu)) {
    usesMark = true;
    const std::string shared = enabled ? notes.SharedValue("Shape") : std::string();
    // An empty shared shape checks item 1; otherwise the item whose name equals the shared shape
    // is checked.
    mark = enabled && (shared.empty() ? item == 1 : shared == ShapeMenu::Choice(item)) ? kCheckMark : 0;
  }
  return true;
}

bool NoteLookMenus::IsSubmenuCommand(CommandT command) {
  return command == cmd_BorderColorSubmenu || command == cmd_ShapeSubmenu || command == cmd_FillSubmenu ||
         command == cmd_BadgeSubmenu;
}
