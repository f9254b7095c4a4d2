// The menu texts of the undoable edits, as the program ships them: the redo
// and undo texts of every description index (string lists 1000 and 1001) and
// the texts of the Redo and Undo items when there is nothing to redo or undo
// (lists 150 and 151). The application registers them at start-up.
#pragma once

class ActionTexts {
 public:
  // Registers (or replaces) the four lists.
  static void Register();
};
