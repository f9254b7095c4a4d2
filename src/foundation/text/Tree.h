// An intrusive ordered tree: every object that takes part is itself a node and
// carries its links to its father, eldest and youngest sons and neighbouring
// brothers. The order
// of a node's sons is meaningful (outline order of notes, order of attribute
// categories). The tree owns nothing: linking never creates or destroys nodes, and
// destroying a node does not touch its relatives; the nodes' owner unlinks them.
#pragma once

#include <vector>

#include "foundation/text/TreeComparator.h"

class Tree {
 public:
  Tree() = default;
  Tree(const Tree&) = delete;
  Tree& operator=(const Tree&) = delete;
  virtual ~Tree() = default;

  // Examines nothing.
  virtual bool Validate() { return true; }
  // Checks the links of this subtree and of its younger brothers' subtrees,
  // collecting the nodes met in `met` (empty at the first call). False when a
  // node is met twice or a father, brother or elder-brother link disagrees.
  virtual bool ValidateInternal(std::vector<Tree*>& met);

  // The node's index among its father's sons, from 0.
  virtual int CountElderSiblings() const;

  // Each of these first unhooks the node it moves, and does nothing when asked
  // to link a node to itself. Callers never link a node below itself.
  virtual void AddSon(Tree* node);
  virtual void AddFirstSon(Tree* node);
  virtual void AddBrother(Tree* node);
  // Needs a father or an elder brother; 'asrt' without either.
  virtual void AddElderBrother(Tree* node);

  virtual int ChildCount() const;
  virtual bool HasChildren() const { return son_ != nullptr; }
  // Nodes below this one, at every level.
  virtual int Descendants() const;
  // The height of the subtree this node heads: 1 for a leaf.
  virtual int Depth() const;
  virtual bool IsRoot() const { return father_ == nullptr || father_ == this; }
  // True when `ancestor` is this node or is met following fathers before a root.
  virtual bool IsDescendedFrom(const Tree* ancestor) const;

  // Takes the node out of its father's sons; it keeps its own sons. Returns the
  // former younger brother.
  virtual Tree* Unhook();

  // Sorts the sons, then each son's subtree, to every depth.
  virtual void Sort(TreeComparator comparator);
  // Stably reorders the sons; grandchildren are not touched.
  virtual void SortChildren(TreeComparator comparator);

  Tree* Father() const { return father_; }
  Tree* Son() const { return son_; }
  Tree* Brother() const { return brother_; }
  Tree* ElderBrother() const { return elderBrother_; }
  Tree* YoungestSon() const { return youngestSon_; }
  // Preorder successor; never climbs past the first root met.
  Tree* Next() const;
  // Preorder predecessor; null for a root.
  Tree* Previous() const;

 protected:
  // Told, on the father, after `son` joined its sons, before `son` leaves
  // them, and after the sons were reordered, so that a node can keep facts
  // about its sons; nothing here.
  virtual void SonLinked(Tree* son) {}
  virtual void SonUnhooking(Tree* son) {}
  virtual void SonsReordered() {}

 private:
  // Tests break links on purpose to see ValidateInternal find them.
  friend class TreeTestPeer;

  Tree* father_ = nullptr;
  Tree* brother_ = nullptr;
  Tree* son_ = nullptr;
  // Kept so that appending a son, as readers do for every note, is not a walk
  // along its elder brothers.
  Tree* youngestSon_ = nullptr;
  Tree* elderBrother_ = nullptr;
};

// A tree node typed for its element: T is a pointer to a class that derives from
// TTree<T>, so that the node and the element are the same object.
template <typename T>
class TTree : public Tree {
 public:
  T Father() const { return Typed(Tree::Father()); }
  T Son() const { return Typed(Tree::Son()); }
  T Brother() const { return Typed(Tree::Brother()); }
  T ElderBrother() const { return Typed(Tree::ElderBrother()); }
  T YoungestSon() const { return Typed(Tree::YoungestSon()); }
  T Next() const { return Typed(Tree::Next()); }
  T Previous() const { return Typed(Tree::Previous()); }

 private:
  static T Typed(Tree* node) { return static_cast<T>(node); }
};
