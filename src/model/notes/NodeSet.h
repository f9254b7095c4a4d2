// An unordered set of notes by address, for fast membership tests (the notes an
// agent has collected, the notes stuck together on a map). It owns none of them.
#pragma once

#include <set>

class Node;

class NodeSet : public std::set<Node*> {
 public:
  NodeSet() = default;
  NodeSet(const NodeSet&) = default;
  NodeSet& operator=(const NodeSet&) = default;
  virtual ~NodeSet() = default;

  // Inserts every note of `other`; a copy of the result.
  virtual NodeSet Add(const NodeSet& other);
  bool contains(Node* note) const { return find(note) != end(); }
};
