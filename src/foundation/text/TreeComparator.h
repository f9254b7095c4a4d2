// The order in which a tree node's sons are sorted. A TreeComparison is one
// ordering; a TreeComparator is a copyable value sharing one comparison, which is
// destroyed with the last comparator that holds it.
#pragma once

#include <memory>

class Tree;

class TreeComparison {
 public:
  // True when `a` goes before `b`.
  virtual bool operator()(const Tree* a, const Tree* b) const = 0;
  virtual ~TreeComparison() = default;
};

class TreeComparator {
 public:
  // Takes the comparison over; 'asrt' for none, since a comparator always has one.
  explicit TreeComparator(std::unique_ptr<TreeComparison> comparison);
  virtual ~TreeComparator() = default;

  bool operator()(const Tree* a, const Tree* b) const { return (*comparison_)(a, b); }

 private:
  std::shared_ptr<const TreeComparison> comparison_;
};
