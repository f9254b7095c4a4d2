/*
 * Links, unlinks, walks and sorts nodes that carry their own pointers. A node is moved by
 * unhooking it first, then setting its links together with those of its new neighbours and father,
 * and the father is told through SonLinked once all of them agree. Each change of links is also
 * reported to TreeRevision. Counting, measuring and sorting a subtree share one preorder walk,
 * NextWithin, which climbs by the father links and so needs neither recursion nor a stack.
 */
#include "foundation/text/Tree.h"

#include <algorithm>
#include <unordered_set>

#include "foundation/core/Failure.h"
#include "foundation/text/TreeRevision.h"

namespace {
// The preorder successor of `node` that stays inside the subtree of `top`,
// or null when the subtree is done. `levels` follows the depth below `top`.
Tree* NextWithin(const Tree* node, const Tree* top, int& levels) {
  if (node->Son() != nullptr) {
    ++levels;
    return node->Son();
  }
  // Climbs until a node has a younger brother. The test against the top comes first, so the walk
  // never strays to the top's own brothers.
  while (node != top) {
    if (node->Brother() != nullptr) return node->Brother();
    node = node->Father();
    --levels;
  }
  return nullptr;
}
}  // namespace

bool Tree::ValidateInternal(std::vector<Tree*>& met) {
  // Iterative, so that long chains of brothers or deep outlines cannot exhaust
  // the stack; the nodes are met in the same (preorder) order as a recursion.
  std::unordered_set<const Tree*> seen(met.begin(), met.end());
  std::vector<Tree*> pending{this};
  while (!pending.empty()) {
    Tree* node = pending.back();
    pending.pop_back();
    // A node met before ends the check, so links that form a loop cannot keep it running.
    if (!seen.insert(node).second) return false;
    met.push_back(node);
    // The brother is pushed before the son, so the son is popped first and the order stays
    // preorder.
    if (Tree* brother = node->brother_) {
      if (brother->elderBrother_ != node || brother->father_ != node->father_) return false;
      pending.push_back(brother);
    }
    if (Tree* son = node->son_) {
      if (son->father_ != node) return false;
      pending.push_back(son);
    }
    // A node without a younger brother must be the one its father records as youngest, or later
    // appending would lose sons.
    if (node->brother_ == nullptr && node->father_ != nullptr &&
        node->father_->youngestSon_ != node) {
      return false;
    }
  }
  return true;
}

int Tree::CountElderSiblings() const {
  int count = 0;
  for (const Tree* node = elderBrother_; node != nullptr; node = node->elderBrother_) ++count;
  return count;
}

void Tree::AddSon(Tree* node) {
  if (node == this) return;
  TreeRevision::Relinked();
  // Must come before youngestSon_ is read: the node may itself be the youngest son here, and would
  // then be linked to itself.
  node->Unhook();
  node->father_ = this;
  if (youngestSon_ != nullptr) {
    youngestSon_->brother_ = node;
    node->elderBrother_ = youngestSon_;
  } else {
    son_ = node;
  }
  youngestSon_ = node;
  SonLinked(node);
}

void Tree::AddFirstSon(Tree* node) {
  if (node == this) return;
  TreeRevision::Relinked();
  node->Unhook();
  node->father_ = this;
  node->brother_ = son_;
  if (son_ != nullptr) son_->elderBrother_ = node;
  // The first son of a childless father is also its youngest.
  if (son_ == nullptr) youngestSon_ = node;
  son_ = node;
  SonLinked(node);
}

void Tree::AddBrother(Tree* node) {
  if (node == this) return;
  TreeRevision::Relinked();
  node->Unhook();
  node->father_ = father_;
  node->elderBrother_ = this;
  node->brother_ = brother_;
  if (brother_ != nullptr) {
    brother_->elderBrother_ = node;
  } else if (father_ != nullptr) {
    father_->youngestSon_ = node;
  }
  brother_ = node;
  if (father_ != nullptr) father_->SonLinked(node);
}

void Tree::AddElderBrother(Tree* node) {
  if (node == this) return;
  if (elderBrother_ != nullptr) {
    // Going before this node is the same as following its elder brother, so the links are set in
    // one place.
    elderBrother_->AddBrother(node);
  } else {
    ThrowIfNot(father_ != nullptr, "an elder brother needs a father or a brother to follow");
    father_->AddFirstSon(node);
  }
}

int Tree::ChildCount() const {
  int count = 0;
  for (const Tree* node = son_; node != nullptr; node = node->brother_) ++count;
  return count;
}

int Tree::Descendants() const {
  int count = 0;
  int levels = 0;
  for (const Tree* node = NextWithin(this, this, levels); node != nullptr;
       node = NextWithin(node, this, levels)) {
    ++count;
  }
  return count;
}

int Tree::Depth() const {
  int levels = 0;
  int deepest = 0;
  for (const Tree* node = this; node != nullptr; node = NextWithin(node, this, levels)) {
    deepest = std::max(deepest, levels);
  }
  // Levels count from 0 at this node, so a leaf gives 1 and a node with one generation of sons
  // gives 2.
  return deepest + 1;
}

bool Tree::IsDescendedFrom(const Tree* ancestor) const {
  for (const Tree* node = this;; node = node->father_) {
    // Compared before the root test, so a root counts as descended from itself.
    if (node == ancestor) return true;
    if (node->IsRoot()) return false;
  }
}

Tree* Tree::Unhook() {
  // Saved for the return value, since the link is cleared below.
  Tree* brother = brother_;
  if (father_ == nullptr && brother_ == nullptr && elderBrother_ == nullptr) return nullptr;
  TreeRevision::Relinked();
  // The father hears of it while the node is still linked, so it can still look at the node's
  // place among its sons.
  if (father_ != nullptr) father_->SonUnhooking(this);
  // Each side is closed over the gap; where there is no neighbour, the father's eldest or youngest
  // link moves instead. For sons A, B, C, unhooking C makes B the youngest.
  if (elderBrother_ != nullptr) {
    elderBrother_->brother_ = brother_;
  } else if (father_ != nullptr && father_->son_ == this) {
    father_->son_ = brother_;
  }
  if (brother_ != nullptr) {
    brother_->elderBrother_ = elderBrother_;
  } else if (father_ != nullptr && father_->youngestSon_ == this) {
    father_->youngestSon_ = elderBrother_;
  }
  father_ = nullptr;
  brother_ = nullptr;
  elderBrother_ = nullptr;
  return brother;
}

void Tree::Sort(TreeComparator comparator) {
  // Each node sorts its sons when the walk reaches it, before the walk goes down
  // into them, so every level is sorted in the new order without recursion.
  int levels = 0;
  for (Tree* node = this; node != nullptr; node = NextWithin(node, this, levels)) {
    node->SortChildren(comparator);
  }
}

void Tree::SortChildren(TreeComparator comparator) {
  if (son_ == nullptr || son_->brother_ == nullptr) return;
  std::vector<Tree*> sons;
  for (Tree* node = son_; node != nullptr; node = node->brother_) sons.push_back(node);
  const auto before = [&comparator](const Tree* a, const Tree* b) { return comparator(a, b); };
  // Sons already in order stay, and no one hears of a reordering.
  if (std::is_sorted(sons.begin(), sons.end(), before)) return;
  std::stable_sort(sons.begin(), sons.end(), before);
  TreeRevision::Relinked();
  Tree* elder = nullptr;
  for (Tree* node : sons) {
    node->elderBrother_ = elder;
    if (elder != nullptr) elder->brother_ = node;
    elder = node;
  }
  // The new last son may still point to a former younger brother: turning A, B into B, A would
  // otherwise leave A pointing back to B, an endless chain.
  elder->brother_ = nullptr;
  son_ = sons.front();
  youngestSon_ = elder;
  SonsReordered();
}

Tree* Tree::Next() const {
  if (son_ != nullptr) return son_;
  if (brother_ != nullptr) return brother_;
  // Looks for the nearest ancestor with a younger brother, but stops at a root without following
  // the root's brothers.
  for (const Tree* node = this; !node->IsRoot();) {
    node = node->father_;
    if (node->IsRoot()) return nullptr;
    if (node->brother_ != nullptr) return node->brother_;
  }
  return nullptr;
}

Tree* Tree::Previous() const {
  if (IsRoot()) return nullptr;
  if (elderBrother_ == nullptr) return father_;
  // The predecessor is the last node of the elder brother's subtree, reached by going down
  // youngest sons.
  Tree* node = elderBrother_;
  while (Tree* youngest = node->YoungestSon()) node = youngest;
  return node;
}
