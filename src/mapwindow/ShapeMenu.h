// The shape chooser (menu 206): one item per note shape, named in the menu's
// resource; an item shows the shape's picture instead of its name where the
// program has one ("elements/<shape>.png" among its resources). One menu for
// the whole program, made on first use; the menu bar holds it as a submenu
// and the note's pop-up menu opens it too. A choice travels as the synthetic
// command of menu 206, which the map window answers for the selected notes.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/Commands.h"
#include "model/notes/NodeVector.h"

class SMenu;

class ShapeMenu {
 public:
  static constexpr ResIDT kMenuID = 206;

  // The menu; null when its resource cannot be made.
  static SMenu* Get();
  // Known to the menu bar as a submenu; the pictures are given again.
  static void Install();
  static void Remove();
  static void InstallIcons();
  static bool IsShapeMenu(ResIDT menuId) { return menuId == kMenuID; }
  // The shape of a 1-based item; empty outside the items or without a menu.
  static std::string Choice(int item);
  // Answers a choice in the menu (its synthetic command): the notes take the
  // shape as one undoable change. False for any other command.
  static bool ObeyCommand(CommandT command, const NodeVector& notes);

 private:
  static std::vector<std::string>& Shapes();
};
