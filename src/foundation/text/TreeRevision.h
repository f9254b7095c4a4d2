// A count that moves whenever the links of any tree change (a node linked,
// unhooked, or its sons reordered): what was read from a tree's links still
// holds while the count stands.
#pragma once

#include <cstdint>

class TreeRevision {
 public:
  // Never 0.
  static std::uint64_t Current();
  // Told by Tree each time it changes a link.
  static void Relinked();
};
