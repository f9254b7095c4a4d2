// The orders a document's sorting containers left their children in at the
// last re-sort, so that a re-sort after an agents' slice that only added
// children to a container of thousands places the new ones into the kept
// order instead of sorting every child again.
//
// Notes that joined the document since the last re-sort are new (each is
// given a serial as it joins). A re-sort places the new children of a
// container among the others by binary search when the others still stand in
// its order. That is known without reading their keys when the container
// sorts by the same attributes, directions and transforms as when its order
// was kept, by values stored with the notes, no edit since changed a value of
// those attributes that a kept note reads (edits of new notes that no older
// note reads are counted apart, see Attribute::UnkeptEdits), nor their
// defaults, nor any note's prototype, and the others are still in the order
// it left them. When the container sorts by outline numbers, which are
// worked out rather than stored, the others' numbers are read and compared,
// without making values. A re-sort may use kept orders at all only when no
// definition came or went and no sort setting changed anywhere since the
// last: a container that comes to sort (a "Sort" set by an action, which
// tells no one, or lent by its prototype) is then found by sorting every
// note. Anything else sorts whole; the answer is the whole sort's either way.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>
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

  // The note joined the document: it is new, and no kept order is its own.
  void Born(Node* note);
  // The note left the document: its kept order goes.
  void Forget(const Node* note);
  // Whether the note joined since the last re-sort, or never joined.
  bool IsNew(const Node* note) const;
  // Whether a re-sort came since the last new root.
  bool Keeping() const { return !unknown_; }

  // Whether the kept orders may serve the coming re-sort, for a document of
  // this registry.
  bool MayKeep(const Props& registry) const;
  // Sorts the container's children as Node::SortNow would, from its kept order
  // when `mayKeep` and the kept order still holds, and keeps the order made.
  Node::Sorted Sort(Node* container, bool mayKeep);
  // A re-sort ended: the notes that joined before it are no longer new.
  void Sorted(const Props& registry);
  // A new root: nothing is kept.
  void Clear();

 private:
  struct Kept {
    std::unique_ptr<AttributeValueComparator> order;
    std::uint64_t edits = 0;
    std::vector<const Node*> children;
  };

  // Whether the children not marked fresh stand in the order (whose edits
  // are counted), as the kept order tells or their outline numbers show.
  bool StillInOrder(const Kept& kept, const AttributeValueComparator& order, std::uint64_t edits,
                    const std::vector<Node*>& children, const std::vector<bool>& fresh) const;
  // Whether the children not fresh are in the kept order; children that left
  // are passed over.
  static bool InKeptOrder(const Kept& kept, const std::vector<Node*>& children,
                          const std::vector<bool>& fresh);
  // The edits of the sort settings' definitions, summed.
  static std::uint64_t SettingEdits(const Props& registry);

  std::unordered_map<const Node*, Kept> kept_;
  // Before the first re-sort (a document read, a new root) nothing is kept.
  bool unknown_ = true;
  std::uint64_t joins_ = 0;
  // The serial of the last note that joined before the last re-sort.
  std::uint64_t settled_ = 0;
  std::uint64_t generation_ = 0;
  std::uint64_t settingEdits_ = 0;
};
