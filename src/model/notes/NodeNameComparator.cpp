/*
 * Puts notes in order by name, for pairs of tree nodes, for the elements of a list and for a whole
 * vector. The element comparisons share one helper that settles null notes before a name is read,
 * while the sorts give SortByKeys a key taken from each note and a less-than on keys. The caseless
 * comparison and the caseless sort apply the same two steps, lowered names and then names as they
 * stand, so both must change together.
 */
#include "model/notes/NodeNameComparator.h"

#include <algorithm>

#include "model/notes/KeyedSort.h"
#include "model/notes/Node.h"

namespace {

int Sign(int comparison) {
  // std::string::compare promises only a sign, so 7 becomes 1 - 0 = 1 and -7 becomes 0 - 1 = -1.
  return (comparison > 0) - (comparison < 0);
}

const Node* NoteAt(const void* element) {
  return *static_cast<const Node* const*>(element);
}

// Null notes after every note, otherwise as `compare` orders their names.
template <typename CompareNames>
int CompareElements(const void* p, const void* q, CompareNames compare) {
  const Node* a = NoteAt(p);
  const Node* b = NoteAt(q);
  if (a == nullptr) return b == nullptr ? 0 : 1;
  if (b == nullptr) return -1;
  return compare(a->Name(), b->Name());
}

std::string Lowered(std::string text) {
  Node::downcase(text);
  return text;
}

}  // namespace

bool NodeNameComparator::operator()(const Tree* a, const Tree* b) const {
  return static_cast<const Node*>(a)->Name() < static_cast<const Node*>(b)->Name();
}

int NodeNameComparator::Compare(const void* p, const void* q, unsigned long pSize,
                                unsigned long qSize) const {
  return CompareElements(
      p, q, [](const std::string& a, const std::string& b) { return Sign(a.compare(b)); });
}

void NodeNameComparator::Sort(std::vector<Node*>& notes) const {
  SortByKeys(
      notes, [](const Node* note) { return note->Name(); },
      [](const std::string& a, const std::string& b) { return a < b; });
}

bool NodeNameComparatorNoCase::operator()(const Tree* a, const Tree* b) const {
  return Compare(static_cast<const Node*>(a)->Name(), static_cast<const Node*>(b)->Name()) < 0;
}

int NodeNameComparatorNoCase::Compare(const void* p, const void* q, unsigned long pSize,
                                      unsigned long qSize) const {
  return CompareElements(p, q,
                         [](const std::string& a, const std::string& b) { return Compare(a, b); });
}

int NodeNameComparatorNoCase::Compare(const std::string& a, const std::string& b) {
  const int lowered = Sign(Lowered(a).compare(Lowered(b)));
  // For "Ann" and "ann" the lowered names are equal, so the bytes decide: 'A' is 65 and 'a' is 97,
  // which gives -1.
  return lowered != 0 ? lowered : Sign(a.compare(b));
}

void NodeNameComparatorNoCase::Sort(std::vector<Node*>& notes) const {
  struct Key {
    std::string lowered;
    std::string name;
  };
  SortByKeys(
      notes,
      [](const Node* note) {
        std::string name = note->Name();
        return Key{Lowered(name), name};
      },
      [](const Key& a, const Key& b) {
        return a.lowered != b.lowered ? a.lowered < b.lowered : a.name < b.name;
      });
}
