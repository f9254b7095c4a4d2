// Counts, for each attribute definition, the changes of what notes read under
// it: a note's own value set or removed, the definition's default set, and,
// for every definition at once, a note's prototype changed. Work
// that keeps what it read of some definitions (a container's sorted order)
// compares their counts to tell that none of those values changed since.
// Definitions share counts by their addresses, so a count may also move with
// another definition's edits: it never stays while its own values change.
#pragma once

#include <cstdint>

class Attribute;

class AttributeEdits {
 public:
  static void Add(const Attribute* attribute);
  // A note reads its values from another prototype, or none.
  static void AddToEvery();
  // Grows with each edit of the definition's values, in every document; 0 for
  // no definition.
  static std::uint64_t Count(const Attribute* attribute);
};
