// Sorting notes by keys computed once each: a key may read values through
// prototypes or transform texts, so it is made once per note rather than once
// per comparison, and the sort is stable.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

#include "model/notes/Node.h"

// Sorts the notes by make(note)'s keys, which `before` orders strictly.
template <typename MakeKey, typename Before>
void SortByKeys(std::vector<Node*>& notes, MakeKey make, Before before) {
  using Key = decltype(make(notes.front()));
  std::vector<std::pair<Key, Node*>> keyed;
  keyed.reserve(notes.size());
  for (Node* note : notes) keyed.emplace_back(make(note), note);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [&before](const auto& a, const auto& b) { return before(a.first, b.first); });
  for (std::size_t i = 0; i < notes.size(); ++i) notes[i] = keyed[i].second;
}

// Reorders the parent's children as sort(children) orders them; true when
// their order changed.
template <typename Sort>
bool SortChildrenBy(Node* parent, Sort sort) {
  std::vector<Node*> children;
  for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    children.push_back(child);
  }
  const std::vector<Node*> before = children;
  sort(children);
  // Children already in order are not moved: moving them is a change.
  if (children == before) return false;
  for (auto child = children.rbegin(); child != children.rend(); ++child) {
    parent->AddFirstSon(*child);
  }
  return true;
}
