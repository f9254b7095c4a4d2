// An ordered list of notes that owns none of them: destroying or clearing it
// leaves the notes alone. Duplicates are allowed.
#pragma once

#include <cstddef>
#include <vector>

class Node;

class NodeVector {
 public:
  using const_iterator = std::vector<Node*>::const_iterator;

  void push_back(Node* note) { notes_.push_back(note); }
  bool empty() const { return notes_.empty(); }
  std::size_t size() const { return notes_.size(); }
  const_iterator begin() const { return notes_.begin(); }
  const_iterator end() const { return notes_.end(); }

 private:
  std::vector<Node*> notes_;
};
