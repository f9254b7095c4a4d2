// The order in which an edit puts notes back into the outline: a note that is
// placed under or after other notes of the same edit waits until those are
// placed, so that a chain of such notes ends in its recorded order whatever
// the order of the edit's list. Iterative: a chain of thousands of siblings
// needs no deep recursion.
#pragma once

#include <array>
#include <unordered_set>
#include <vector>

class Node;

class PlacementOrder {
 public:
  // The notes a note waits for (null entries: none).
  using Needs = std::array<Node*, 2>;

  // Forgets what was placed: a new pass starts.
  void Reset() {
    placed_.clear();
    entered_.clear();
  }
  bool Placed(const Node* note) const { return placed_.count(note) != 0; }

  // Places `note` with `place`, first placing (the same way) each note that
  // `needs` names and `pending` still counts as to be placed. A note is placed
  // once per pass; a circle of needs is broken where it closes.
  template <typename NeedsOf, typename Pending, typename Place>
  void Visit(Node* note, NeedsOf needs, Pending pending, Place place) {
    if (note == nullptr || Placed(note) || !pending(note)) return;
    std::vector<Node*> stack{note};
    entered_.insert(note);
    while (!stack.empty()) {
      Node* top = stack.back();
      Node* first = nullptr;
      for (Node* need : needs(top)) {
        if (need != nullptr && !Placed(need) && entered_.count(need) == 0 && pending(need)) {
          first = need;
          break;
        }
      }
      if (first != nullptr) {
        entered_.insert(first);
        stack.push_back(first);
        continue;
      }
      stack.pop_back();
      placed_.insert(top);
      place(top);
    }
  }

 private:
  std::unordered_set<const Node*> placed_;
  std::unordered_set<const Node*> entered_;
};
