/*
 * Sorts the children of containers, reusing the order left by the last pass where it can. A pass
 * asks MayKeep first, hands the answer to Sort for each container, and ends with Sorted, which
 * records the state that the next MayKeep compares against. Born and IsNew share a running serial
 * that tells notes added since the last pass from older ones.
 */
#include "model/document/KeptOrders.h"

#include <utility>

#include "model/attributes/Attribute.h"
#include "model/attributes/AttributeValueComparator.h"
#include "model/attributes/Props.h"
#include "model/notes/CNode.h"
#include "model/notes/KeyedSort.h"

namespace {
// What a container's order is made of besides the values of its sort
// attributes (see AttributeValueComparator::ForChildrenOf).
constexpr const char* kSettings[] = {"Sort",          "SortAlso",         "SortBackward",
                                     "SortBackwardAlso", "SortTransform", "SortAlsoTransform"};
}  // namespace

KeptOrders::KeptOrders() = default;
KeptOrders::~KeptOrders() = default;

void KeptOrders::Born(Node* note) {
  kept_.erase(note);
  // Counting up before the assignment makes the first serial 1, which leaves 0 to mean a note that
  // never joined.
  note->SetJoined(++joins_);
}

void KeptOrders::Forget(const Node* note) {
  kept_.erase(note);
}

bool KeptOrders::IsNew(const Node* note) const {
  // With settled_ at 5, a note with serial 5 is old and one with serial 6 is new.
  return note->Joined() == 0 || note->Joined() > settled_;
}

bool KeptOrders::MayKeep(const Props& registry) const {
  return !unknown_ && registry.Generation() == generation_ &&
         SettingEdits(registry) == settingEdits_;
}

// Only the program's own containers sort their children (CNode::SortNow).
Node::Sorted KeptOrders::Sort(Node* container, bool mayKeep) {
  std::unique_ptr<AttributeValueComparator> order;
  // With fewer than two children there is nothing to sort, so `order` stays null and any kept
  // order is dropped below.
  if (dynamic_cast<const CNode*>(container) != nullptr && container->Son() != nullptr &&
      container->Son()->Brother() != nullptr) {
    order = AttributeValueComparator::ForChildrenOf(*container);
  }
  if (order == nullptr) {
    kept_.erase(container);
    return Node::Sorted::kNot;
  }
  std::vector<Node*> children = ChildrenInOrder(container);
  std::vector<bool> fresh(children.size());
  for (std::size_t i = 0; i < children.size(); ++i) fresh[i] = IsNew(children[i]);
  const std::uint64_t edits = order->EditsOfWhatItReads();
  const auto found = kept_.find(container);
  if (mayKeep && found != kept_.end() &&
      StillInOrder(found->second, *order, edits, children, fresh)) {
    order->Merge(children, fresh);
  } else {
    order->Sort(children);
  }
  const bool moved = ReorderChildren(container, children);
  Kept& kept = kept_[container];
  kept.edits = edits;
  // The comparator is kept along with the children, since StillInOrder compares the next one with
  // it.
  kept.order = std::move(order);
  kept.children.assign(children.begin(), children.end());
  return moved ? Node::Sorted::kReordered : Node::Sorted::kInOrder;
}

bool KeptOrders::StillInOrder(const Kept& kept, const AttributeValueComparator& order,
                              std::uint64_t edits, const std::vector<Node*>& children,
                              const std::vector<bool>& fresh) const {
  if (order.ReadsStoredValues()) {
    return kept.order->SameAs(order) && kept.edits == edits &&
           InKeptOrder(kept, children, fresh);
  }
  return order.NumbersInOrder(children, fresh);
}

bool KeptOrders::InKeptOrder(const Kept& kept, const std::vector<Node*>& children,
                             const std::vector<bool>& fresh) {
  // One forward pass, as `next` never goes back. With A B C D kept, the old children A C D pass, B
  // being skipped; C A fails, because the search for A starts after C and runs off the end.
  std::size_t next = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (fresh[i]) continue;
    while (next < kept.children.size() && kept.children[next] != children[i]) ++next;
    if (next == kept.children.size()) return false;
    ++next;
  }
  return true;
}

void KeptOrders::Sorted(const Props& registry) {
  unknown_ = false;
  // Every serial given so far now counts as old.
  settled_ = joins_;
  generation_ = registry.Generation();
  settingEdits_ = SettingEdits(registry);
}

void KeptOrders::Clear() {
  // The serials run on, so numbers given before the clear are not given again.
  kept_.clear();
  unknown_ = true;
}

std::uint64_t KeptOrders::SettingEdits(const Props& registry) {
  std::uint64_t edits = 0;
  for (const char* name : kSettings) edits += registry.GetAttribute(name)->ValueEdits().Get();
  return edits;
}
