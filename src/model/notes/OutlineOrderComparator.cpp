/*
 * Derives one 64-bit key for each note in OrderOf and uses it for the three-way comparison, the
 * less-than form and the list sort, so the three agree on aliases and null notes.
 */
#include "model/notes/OutlineOrderComparator.h"

#include <cstdint>
#include <limits>

#include "model/notes/KeyedSort.h"
#include "model/notes/Node.h"

namespace {

// Null notes get a key after every outline order.
std::uint64_t OrderOf(const Node* note) {
  // Widened before adding 1: in 32 bits the sum would wrap to 0 and put null notes first.
  if (note == nullptr) return std::uint64_t{std::numeric_limits<std::uint32_t>::max()} + 1;
  return note->GetOriginal()->GetOutlineOrder();
}

}  // namespace

int OutlineOrderComparator::Compare(const void* p, const void* q, unsigned long pSize,
                                    unsigned long qSize) const {
  const std::uint64_t a = OrderOf(*static_cast<const Node* const*>(p));
  const std::uint64_t b = OrderOf(*static_cast<const Node* const*>(q));
  // Takes the sign without narrowing a 64-bit difference to int: orders 7 and 4 give 1 - 0 = 1.
  return (a > b) - (a < b);
}

bool OutlineOrderComparator::operator()(const Node* a, const Node* b) const {
  return OrderOf(a) < OrderOf(b);
}

void OutlineOrderComparator::Sort(std::vector<Node*>& notes) const {
  SortByKeys(notes, OrderOf, [](std::uint64_t a, std::uint64_t b) { return a < b; });
}
