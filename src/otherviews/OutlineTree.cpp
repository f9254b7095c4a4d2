/*
 * Walks notes through their son, brother and father links, without recursion. NextWithin gives the
 * subtree order that ToggleExpansion uses to reach descendants; RowsBetween follows the expansion
 * flags instead, so it steps over what a collapsed note hides.
 */
#include "otherviews/OutlineTree.h"

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

namespace OutlineTree {

Node* NextWithin(const Node* note, const Node* top) {
  if (note == nullptr) return nullptr;
  if (note->Son() != nullptr) return note->Son();
  // Climbs until an ancestor has a next sibling. Stopping at top keeps the walk from running on
  // into top's own siblings.
  for (const Node* at = note; at != nullptr && at != top; at = at->Father()) {
    if (at->Brother() != nullptr) return at->Brother();
  }
  return nullptr;
}

namespace {

void SetExpansion(Node* note, LayoutMap& map, bool expanded) {
  if (LayoutInfo* info = map.Get(note)) info->expanded = expanded;
}

}  // namespace

void ToggleExpansion(Node* note, LayoutMap& map, bool siblings, bool descendants) {
  LayoutInfo* info = note != nullptr ? map.Get(note) : nullptr;
  if (info == nullptr) return;
  // The new state is taken once from the clicked note, so notes that differed before end up alike.
  const bool expanded = !info->expanded;
  info->expanded = expanded;
  if (descendants) {
    for (Node* at = NextWithin(note, note); at != nullptr; at = NextWithin(at, note)) {
      SetExpansion(at, map, expanded);
    }
  }
  Node* parent = note->Father();
  if (siblings && !note->IsRoot() && parent != nullptr) {
    for (Node* at = parent->Son(); at != nullptr; at = at->Brother()) {
      SetExpansion(at, map, expanded);
    }
  }
}

namespace {

// The row after a collapsed note: its next sibling, else its parent's, one
// level up only.
Node* AfterCollapsed(const Node* note) {
  if (note->Brother() != nullptr) return note->Brother();
  const Node* parent = note->Father();
  if (parent == nullptr || parent->IsRoot()) return nullptr;
  return parent->Brother();
}

}  // namespace

// A null start gives an empty result. If the walk does not meet `to`, the rows run on to where it
// ends, so the upper row must come first.
NodeVector RowsBetween(Node* from, Node* to, const LayoutMap& map) {
  NodeVector rows;
  for (Node* at = from; at != nullptr;) {
    rows.push_back(at);
    if (at == to) break;
    const LayoutInfo* info = map.Get(at);
    if (at->IsAdornment() || info == nullptr) {
      at = at->Brother();
    } else if (info->expanded) {
      at = at->Next();
    } else {
      at = AfterCollapsed(at);
    }
  }
  return rows;
}

}  // namespace OutlineTree
