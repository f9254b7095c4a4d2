// Orders notes by the outline order of the notes they stand for, so that an alias
// sorts where its original stands. In the list form null notes go last.
#pragma once

#include <vector>

class Node;

class OutlineOrderComparator {
 public:
  virtual ~OutlineOrderComparator() = default;

  // p and q point at list elements that are note pointers; 1, 0 or -1 as the
  // first comes after, with or before the second. The sizes are not used.
  virtual int Compare(const void* p, const void* q, unsigned long pSize, unsigned long qSize) const;
  // Whether a's original comes before b's; null notes go last.
  bool operator()(const Node* a, const Node* b) const;
  // A stable sort reading each outline order once.
  void Sort(std::vector<Node*>& notes) const;
};
