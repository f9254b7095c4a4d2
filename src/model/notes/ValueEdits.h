// Counts the edits of notes' values that mark their document modified
// (Node::HasBeenModified), so that work which puts the document's mark back
// as it found it (an agents' update, whose gathered aliases are no edit) can
// tell whether it changed a value, which is one.
#pragma once

#include <cstdint>

class ValueEdits {
 public:
  static void Add();
  // Grows by one with each edit, in every document.
  static std::uint64_t Count();
};
