// The orders a document's sorting containers left their children in at the
// last re-sort, so that a re-sort after an agents' slice that only added
// children to a container of thousands places the new ones into the kept
// order instead of sorting every child again.
//
// A kept order serves only when nothing its order reads may have changed for
// the children it kept: the container sorts by the same attributes,
// directions and transforms, by values stored with the notes (not counts,
// outline places or titles worked out from elsewhere), no note's value of
// those attributes, nor their defaults, nor any note's prototype changed
// (AttributeEdits), and the children kept are still in the order it left
// them, new notes (born since) anywhere among them. A re-sort may use kept
// orders at all only when no definition came or went and no sort setting
// changed anywhere since the last: a container that comes to sort (a "Sort"
// set by an action, which tells no one, or lent by its prototype) is then
// found by sorting every note. Anything else sorts whole; the answer is the
// whole sort's either way.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "model/notes/Node.h"

class AttributeValueComparator;
class Props;

class KeptOrders {
 public:
  KeptOrders();
  ~KeptOrders();
  KeptOrders(const KeptOrders&) = delete;
  KeptOrders& operator=(const KeptOrders&) = delete;

  // The note joined the document: no kept order holds it, nor is its own.
  void Born(const Node* note);
  // The note left the document: its kept order goes.
  void Forget(const Node* note);

  // Whether the kept orders may serve the coming re-sort, for a document of
  // this registry.
  bool MayKeep(const Props& registry) const;
  // Sorts the container's children as Node::SortNow would, from its kept order
  // when `mayKeep` and the kept order still holds, and keeps the order made.
  Node::Sorted Sort(Node* container, bool mayKeep);
  // A re-sort ended: the notes born before it are old.
  void Sorted(const Props& registry);
  // A new root: nothing is kept.
  void Clear();

 private:
  struct Kept {
    std::unique_ptr<AttributeValueComparator> order;
    std::uint64_t edits = 0;
    std::vector<const Node*> children;
  };

  // Which children are new to the kept order; false when a child not new is
  // missing from it or out of its order.
  bool FindFresh(const Kept& kept, const std::vector<Node*>& children,
                 std::vector<bool>& fresh) const;
  // The edits of the sort settings' definitions, summed.
  static std::uint64_t SettingEdits(const Props& registry);

  std::unordered_map<const Node*, Kept> kept_;
  std::unordered_set<const Node*> born_;
  // Too many born to list (a document read): nothing is kept at the next re-sort.
  bool unknown_ = true;
  std::uint64_t generation_ = 0;
  std::uint64_t settingEdits_ = 0;
};
