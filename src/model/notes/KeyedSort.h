// Sorting notes by keys computed once each: a key may read values through
// prototypes or transform texts, so it is made once per note rather than once
// per comparison, and the sort is stable. A merge places a few fresh notes
// among notes already in order, reading the keys of only those it compares.
#pragma once

#include <algorithm>
#include <cstddef>
#include <unordered_map>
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
  const auto inOrder = [&before](const auto& a, const auto& b) { return before(a.first, b.first); };
  // Most sorts find their notes in order already.
  if (std::is_sorted(keyed.begin(), keyed.end(), inOrder)) return;
  std::stable_sort(keyed.begin(), keyed.end(), inOrder);
  for (std::size_t i = 0; i < notes.size(); ++i) notes[i] = keyed[i].second;
}

// Gives the notes the order a stable sort by keys would, when the notes not
// marked fresh are in that order already: the fresh ones, sorted by key and
// then by place, go each before the first kept note of a greater key, or of an
// equal key after it.
template <typename MakeKey, typename Before>
void MergeByKeys(std::vector<Node*>& notes, const std::vector<bool>& fresh, MakeKey make,
                 Before before) {
  using Key = decltype(make(notes.front()));
  struct Fresh {
    Key key;
    std::size_t place;
    Node* note;
  };
  std::vector<Node*> kept;
  std::vector<std::size_t> keptPlaces;
  std::vector<Fresh> fresher;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    if (fresh[i]) {
      fresher.push_back({make(notes[i]), i, notes[i]});
    } else {
      kept.push_back(notes[i]);
      keptPlaces.push_back(i);
    }
  }
  std::stable_sort(fresher.begin(), fresher.end(),
                   [&before](const Fresh& a, const Fresh& b) { return before(a.key, b.key); });
  std::unordered_map<std::size_t, Key> keys;
  const auto keptKey = [&](std::size_t i) -> const Key& {
    auto found = keys.find(i);
    if (found == keys.end()) found = keys.emplace(i, make(kept[i])).first;
    return found->second;
  };
  // The first kept note in [from, to) for which goes(i) holds, goes being
  // false and then true along it.
  const auto first = [](std::size_t from, std::size_t to, auto goes) {
    while (from < to) {
      const std::size_t middle = from + (to - from) / 2;
      if (goes(middle)) {
        to = middle;
      } else {
        from = middle + 1;
      }
    }
    return from;
  };
  std::vector<Node*> merged;
  merged.reserve(notes.size());
  std::size_t taken = 0;
  for (const Fresh& note : fresher) {
    const std::size_t lower =
        first(taken, kept.size(), [&](std::size_t i) { return !before(keptKey(i), note.key); });
    const std::size_t upper =
        first(lower, kept.size(), [&](std::size_t i) { return before(note.key, keptKey(i)); });
    const std::size_t slot =
        first(lower, upper, [&](std::size_t i) { return keptPlaces[i] > note.place; });
    merged.insert(merged.end(), kept.begin() + std::ptrdiff_t(taken),
                  kept.begin() + std::ptrdiff_t(slot));
    merged.push_back(note.note);
    taken = slot;
  }
  merged.insert(merged.end(), kept.begin() + std::ptrdiff_t(taken), kept.end());
  notes = std::move(merged);
}

// The parent's children, eldest first.
inline std::vector<Node*> ChildrenInOrder(const Node* parent) {
  std::vector<Node*> children;
  for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    children.push_back(child);
  }
  return children;
}

// Gives the parent's children the order of `children`, which holds each of
// them once, moving only those out of place; true when any moved.
inline bool ReorderChildren(Node* parent, const std::vector<Node*>& children) {
  bool moved = false;
  Node* previous = nullptr;
  for (Node* child : children) {
    Node* here = previous == nullptr ? parent->Son() : previous->Brother();
    if (here != child) {
      if (previous == nullptr) {
        parent->AddFirstSon(child);
      } else {
        previous->AddBrother(child);
      }
      moved = true;
    }
    previous = child;
  }
  return moved;
}

// Reorders the parent's children as sort(children) orders them; true when
// their order changed.
template <typename Sort>
bool SortChildrenBy(Node* parent, Sort sort) {
  std::vector<Node*> children = ChildrenInOrder(parent);
  sort(children);
  // Children already in order are not moved: moving them is a change.
  return ReorderChildren(parent, children);
}
