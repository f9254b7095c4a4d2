#include "model/notes/OrderedNotes.h"

bool OrderedNotes::Add(Node* note) {
  if (!held_.insert(note).second) return false;
  // A note removed and added back goes to the end, not to its old place. The
  // removals waiting go together: notes put back after a deletion come in
  // numbers.
  if (removed_.contains(note)) Prune();
  order_.push_back(note);
  return true;
}

bool OrderedNotes::Remove(const Node* note) {
  if (held_.erase(note) == 0) return false;
  // The note just added, taken out again (a new note given its number), goes
  // at once: that costs no search.
  if (order_.at(int(order_.size()) - 1) == note) {
    order_.RemoveOne(note);
  } else {
    removed_.insert(note);
  }
  return true;
}

void OrderedNotes::clear() {
  order_.clear();
  held_.clear();
  removed_.clear();
}

const NodeVector& OrderedNotes::Notes() const {
  Prune();
  return order_;
}

void OrderedNotes::Prune() const {
  if (removed_.empty()) return;
  order_.RemoveIf([this](const Node* note) { return removed_.contains(note); });
  removed_.clear();
}
