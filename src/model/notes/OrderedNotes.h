// Distinct notes in the order they came, owning none of them: all the notes of
// a document, the notes selected. Asking whether a note is held costs the same
// however many are; a removal is carried out when the list is next read, so
// taking thousands of notes out of a long list costs what they are, not what
// the list holds times them. Reading may therefore change the list: it is not
// for readers on other threads.
#pragma once

#include <cstddef>
#include <unordered_set>

#include "model/notes/NodeVector.h"

class OrderedNotes {
 public:
  bool Has(const Node* note) const { return held_.contains(note); }
  std::size_t size() const { return held_.size(); }
  bool empty() const { return held_.empty(); }
  // Appends a note not yet held; false when it is.
  bool Add(Node* note);
  // False when the note is not held.
  bool Remove(const Node* note);
  void clear();

  // The notes held, in order.
  const NodeVector& Notes() const;
  NodeVector::const_iterator begin() const { return Notes().begin(); }
  NodeVector::const_iterator end() const { return Notes().end(); }
  // Checked: an index outside the list throws std::out_of_range.
  Node* at(int index) const { return Notes().at(index); }

 private:
  // Takes out of `order_` the notes removed since it was last read.
  void Prune() const;

  mutable NodeVector order_;
  std::unordered_set<const Node*> held_;
  // Notes removed and still in `order_`.
  mutable std::unordered_set<const Node*> removed_;
};
