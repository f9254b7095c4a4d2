// The outline numbers of a document's notes (their places in a walk of the
// tree from the root, numbered from 0), given again only from the first place
// the tree changed: an agent's slice that adds aliases near the end of a large
// document renumbers what follows them, not the whole document.
#pragma once

#include <cstddef>
#include <vector>

class Node;

class OutlineNumbers {
 public:
  // Told, on a note, when its sons joined, left or were reordered.
  void SonsChanged(const Node* father);
  // Numbers the tree of `root` as a walk from the root would.
  void Update(Node* root);

 private:
  // The notes as numbered last, each at its number, in the tree of `root_`.
  std::vector<Node*> numbered_;
  const Node* root_ = nullptr;
  // The first place whose note's sons changed since; the walk is the same as
  // before up to it and that note keeps its number.
  std::size_t firstChanged_ = 0;
};
