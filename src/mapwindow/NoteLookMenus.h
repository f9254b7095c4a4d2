// The submenus that set the selected notes' look, in the menu bar and in a
// note's pop-up menu alike: border colour (menu 202), shape (206), fill (211)
// and badge (205). Every window that selects notes answers their choices
// through here, so that each submenu it shows can be chosen.
#pragma once

#include <cstdint>

#include "framework/commanders/Commands.h"
#include "model/notes/NodeVector.h"

class NoteLookMenus {
 public:
  // Applies a choice in one of the submenus to the notes, as one undoable
  // change; false for any other command.
  static bool ObeyCommand(CommandT command, const NodeVector& notes);
  // An item of the submenus is enabled while notes are selected; the border
  // colour and the shape the notes share are checked (mixed shapes check the
  // first). False for any other command.
  static bool FindCommandStatus(CommandT command, const NodeVector& notes, bool& enabled, bool& usesMark,
                                std::uint16_t& mark);
  // The commands of the items that open the submenus.
  static bool IsSubmenuCommand(CommandT command);
};
