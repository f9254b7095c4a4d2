#include "model/document/KeptOrders.h"

#include <cstddef>
#include <utility>

#include "model/attributes/AttributeEdits.h"
#include "model/attributes/AttributeValueComparator.h"
#include "model/attributes/Props.h"
#include "model/notes/CNode.h"
#include "model/notes/KeyedSort.h"

namespace {
// More notes born than this between two re-sorts (a document read) are not
// listed: every container sorts whole at the next.
constexpr std::size_t kMostBorn = std::size_t{1} << 16;
// What a container's order is made of besides the values of its sort
// attributes (see AttributeValueComparator::ForChildrenOf).
constexpr const char* kSettings[] = {"Sort",          "SortAlso",         "SortBackward",
                                     "SortBackwardAlso", "SortTransform", "SortAlsoTransform"};
}  // namespace

KeptOrders::KeptOrders() = default;
KeptOrders::~KeptOrders() = default;

void KeptOrders::Born(const Node* note) {
  kept_.erase(note);
  if (unknown_) return;
  born_.insert(note);
  if (born_.size() > kMostBorn) unknown_ = true;
}

void KeptOrders::Forget(const Node* note) {
  kept_.erase(note);
}

bool KeptOrders::MayKeep(const Props& registry) const {
  return !unknown_ && registry.Generation() == generation_ &&
         SettingEdits(registry) == settingEdits_;
}

// Only the program's own containers sort their children (CNode::SortNow).
Node::Sorted KeptOrders::Sort(Node* container, bool mayKeep) {
  std::unique_ptr<AttributeValueComparator> order;
  if (dynamic_cast<const CNode*>(container) != nullptr && container->Son() != nullptr &&
      container->Son()->Brother() != nullptr) {
    order = AttributeValueComparator::ForChildrenOf(*container);
  }
  if (order == nullptr) {
    kept_.erase(container);
    return Node::Sorted::kNot;
  }
  std::vector<Node*> children = ChildrenInOrder(container);
  const std::uint64_t edits = order->EditsOfWhatItReads();
  std::vector<bool> fresh;
  const auto found = kept_.find(container);
  if (mayKeep && found != kept_.end() && order->ReadsStoredValues() &&
      found->second.order->SameAs(*order) && found->second.edits == edits &&
      FindFresh(found->second, children, fresh)) {
    order->Merge(children, fresh);
  } else {
    order->Sort(children);
  }
  const bool moved = ReorderChildren(container, children);
  Kept& kept = kept_[container];
  kept.order = std::move(order);
  kept.edits = edits;
  kept.children.assign(children.begin(), children.end());
  return moved ? Node::Sorted::kReordered : Node::Sorted::kInOrder;
}

// The kept children that left are passed over.
bool KeptOrders::FindFresh(const Kept& kept, const std::vector<Node*>& children,
                           std::vector<bool>& fresh) const {
  fresh.assign(children.size(), false);
  std::size_t next = 0;
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (born_.contains(children[i])) {
      fresh[i] = true;
      continue;
    }
    while (next < kept.children.size() && kept.children[next] != children[i]) ++next;
    if (next == kept.children.size()) return false;
    ++next;
  }
  return true;
}

void KeptOrders::Sorted(const Props& registry) {
  born_.clear();
  unknown_ = false;
  generation_ = registry.Generation();
  settingEdits_ = SettingEdits(registry);
}

void KeptOrders::Clear() {
  kept_.clear();
  born_.clear();
  unknown_ = true;
}

std::uint64_t KeptOrders::SettingEdits(const Props& registry) {
  std::uint64_t edits = 0;
  for (const char* name : kSettings) edits += AttributeEdits::Count(registry.GetAttribute(name));
  return edits;
}
