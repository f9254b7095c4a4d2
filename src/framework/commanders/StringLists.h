// Numbered lists of texts (menu texts of undoable actions, default item texts),
// registered by the program at start-up under their resource numbers and read
// by list number and 1-based entry.
#pragma once

#include <string>
#include <vector>

#include "framework/commanders/Commands.h"

class StringLists {
 public:
  // Registers (or replaces) the list with that number.
  static void Register(ResIDT listId, std::vector<std::string> texts);
  // Entry `index` (from 1) of the list; empty when the list or entry is missing.
  static std::string Get(ResIDT listId, int index);
};
