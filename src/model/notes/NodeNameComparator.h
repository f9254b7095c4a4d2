// Orders notes by name: byte for byte, or with ASCII case ignored and byte order
// breaking ties, so that names differing only in case still keep one order. In
// the list forms null notes go last.
#pragma once

#include <string>
#include <vector>

#include "foundation/text/TreeComparator.h"

class Node;

class NodeNameComparator : public TreeComparison {
 public:
  bool operator()(const Tree* a, const Tree* b) const override;
  // p and q point at list elements that are note pointers; negative, 0 or
  // positive. The sizes are not used.
  virtual int Compare(const void* p, const void* q, unsigned long pSize, unsigned long qSize) const;
  // A stable sort reading each name once.
  void Sort(std::vector<Node*>& notes) const;
};

class NodeNameComparatorNoCase : public TreeComparison {
 public:
  bool operator()(const Tree* a, const Tree* b) const override;
  virtual int Compare(const void* p, const void* q, unsigned long pSize, unsigned long qSize) const;
  void Sort(std::vector<Node*>& notes) const;

  // The names with ASCII letters lowered, then as they are; negative, 0 or positive.
  static int Compare(const std::string& a, const std::string& b);
};
