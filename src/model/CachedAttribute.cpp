/*
 * Computes integer attributes from a note's present place, links and text each time they are asked
 * for. ValueFor calls the subclass's DoGetValue and wraps the number as a value. Counts of
 * children, links and text are taken from GetOriginal, while order and depth are taken from the
 * note itself.
 */
#include "model/CachedAttribute.h"

#include <limits>

#include "model/LinkBundle.h"
#include "model/Node.h"

namespace {
// Counts beyond the value's 32 bits are pinned to its largest number.
std::int32_t Pinned(std::size_t count) {
  constexpr auto kLargest = std::size_t(std::numeric_limits<std::int32_t>::max());
  // A count of 2147483648 becomes 2147483647 instead of wrapping to a negative number.
  return std::int32_t(count < kLargest ? count : kLargest);
}
}  // namespace

const Value* CachedAttribute::ValueFor(const Node* note) const {
  // A null note reads as 0 and never reaches DoGetValue, where most versions use the pointer
  // unchecked.
  return Hold(Value::ForInt(note != nullptr ? DoGetValue(note) : 0));
}

std::int32_t ChildCountAttribute::DoGetValue(const Node* note) const {
  return note->GetOriginal()->ChildCount();
}

std::int32_t DescendantCountAttribute::DoGetValue(const Node* note) const {
  return note->GetOriginal()->Descendants();
}

std::int32_t OutlineOrderAttribute::DoGetValue(const Node* note) const {
  return Pinned(note->GetOutlineOrder());
}

std::int32_t OutlineDepthAttribute::DoGetValue(const Node* note) const {
  // The root has depth 0, its child 1, its grandchild 2.
  std::int32_t depth = 0;
  for (const Node* step = note; step != nullptr && !step->IsRoot(); step = step->Father()) {
    ++depth;
  }
  return depth;
}

std::int32_t SiblingOrderAttribute::DoGetValue(const Node* note) const {
  // Counting starts at 1, so a note with two elder brothers gets 3.
  std::int32_t order = 1;
  for (const Node* elder = note->ElderBrother(); elder != nullptr; elder = elder->ElderBrother()) {
    ++order;
  }
  return order;
}

std::int32_t InboundLinksAttribute::DoGetValue(const Node* note) const {
  return Pinned(note->GetOriginal()->InboundLinks().OmitPrototypes().size());
}

std::int32_t OutboundLinksAttribute::DoGetValue(const Node* note) const {
  return Pinned(note->GetOriginal()->OutboundLinks().OmitPrototypes().OmitWebLinks().size());
}

std::int32_t WebLinksAttribute::DoGetValue(const Node* note) const {
  const LinkBundle outbound = note->GetOriginal()->OutboundLinks();
  // The web links are those that OmitWebLinks drops: 5 outbound with 3 left gives 2.
  return Pinned(outbound.size() - outbound.OmitWebLinks().size());
}

std::int32_t TextLengthAttribute::DoGetValue(const Node* note) const {
  return Pinned(note->GetOriginal()->TextSize());
}

std::int32_t WordCountAttribute::DoGetValue(const Node* note) const {
  return note->GetOriginal()->WordCount();
}
