// Counts the entries of notes' values moved aside to make room for a value
// added out of name order (NoteValues), in every note: a note read is given
// its values in name order, so that its entries are not moved again and again.
#pragma once

#include <cstdint>

class ValueMoves {
 public:
  static void Add(std::uint64_t entries);
  // Grows with each entry moved, in every note.
  static std::uint64_t Count();
};
