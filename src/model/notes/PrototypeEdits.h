// Counts the changes of which note lends a note its values: a prototype set,
// moved or dropped, or deleted and put back. Such a change may change the
// values the note reads under every definition at once, so work that keeps
// what it read of some definitions' values (a sorted order) compares this
// count with theirs.
#pragma once

#include <cstdint>

class PrototypeEdits {
 public:
  static void Add();
  // Grows with each change, in every document.
  static std::uint64_t Count();
};
