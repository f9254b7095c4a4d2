#include "views/map/MapRelayout.h"

#include <algorithm>

#include "foundation/changes/NoEditNotices.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

namespace {

// The kinds of change a map's records and links read.
constexpr ChangeMask kLayoutKinds =
    kChangeDisplay | kChangeStructure | kChangeLinks | kChangeAdornment | kChangeTitle;

}  // namespace

MapRelayout::Need::Part& MapRelayout::Need::PartOf(Node* child) {
  const auto [found, added] = parted.try_emplace(child, parts.size());
  if (added) parts.push_back(Part{child, {}, {}, false});
  return parts[found->second];
}

MapRelayout::Need MapRelayout::Of(const Node* parent,
                                  const std::vector<Changeable::Notice>& notices) const {
  Need need;
  for (const auto& [note, mask] : notices) {
    Add(parent, note, mask, need);
    if (need.whole) break;
  }
  if (need.whole) {
    need.children.clear();
    need.parts.clear();
  }
  // A child laid out whole needs no part of it laid out.
  std::erase_if(need.parts,
                [&need](const Need::Part& part) { return need.listed.contains(part.child); });
  need.parted.clear();
  for (Need::Part& part : need.parts) {
    if (part.sons) FindSonsChanged(part);
  }
  return need;
}

void MapRelayout::FindSonsChanged(Need::Part& part) const {
  static const Identified kNone;
  const auto kept = sons_.find(part.child);
  const Identified& before = kept != sons_.end() ? kept->second : kNone;
  const Identified now = Identify(part.child);
  // The ends where the children are those of the last layout, in order.
  std::size_t first = 0;
  while (first < before.size() && first < now.size() && before[first] == now[first]) ++first;
  std::size_t last = 0;
  while (last < before.size() - first && last < now.size() - first &&
         before[before.size() - 1 - last] == now[now.size() - 1 - last]) {
    ++last;
  }
  const auto between = [first, last](const Identified& notes) {
    return Identified(notes.begin() + std::ptrdiff_t(first), notes.end() - std::ptrdiff_t(last));
  };
  const Identified left = between(before), come = between(now);
  if (left.empty()) {
    for (const auto& [note, id] : come) part.notes.push_back(note);
    return;
  }
  std::unordered_set<std::uint64_t> leftIDs, comeIDs;
  for (const auto& entry : left) leftIDs.insert(entry.second);
  for (const auto& [note, id] : come) {
    comeIDs.insert(id);
    if (!leftIDs.contains(id)) part.notes.push_back(note);
  }
  for (const auto& [note, id] : left) {
    if (!comeIDs.contains(id)) part.gone.push_back(note);
  }
}

bool MapRelayout::Reaches(const Node* parent, const Node* note, ChangeMask mask) const {
  Need need;
  Add(parent, note, mask, need);
  return !need.None();
}

bool MapRelayout::ChangesNothingShown(const Node* parent, const Node* note,
                                      ChangeMask mask) const {
  if (note == nullptr || parent == nullptr || (mask & ~kLayoutKinds) != 0) return false;
  return (note == parent || note->Father() == parent) && !Reaches(parent, note, mask);
}

void MapRelayout::Add(const Node* parent, const Node* note, ChangeMask mask,
                      Need& need) const {
  if (note == nullptr || parent == nullptr || (mask & kChangeHidden) != 0) {
    need.whole = true;
    return;
  }
  if ((mask & kLayoutKinds) == 0) return;
  // Structure alone tells of children come, gone or reordered, or of an alias
  // made elsewhere of a child: only the first three change what is shown.
  const bool structureAlone = (mask & kLayoutKinds) == kChangeStructure;
  if (note == parent && structureAlone && SameChildren(parent)) {
    // One of them was aliased elsewhere: a title worked out by an expression
    // may count its aliases.
    for (const auto& [child, titled] : titled_) {
      if (!need.listed.contains(child)) need.PartOf(const_cast<Node*>(child));
    }
    return;
  }
  // Notes read a prototype's values, never its children nor its aliases.
  if (note == parent || (!structureAlone && IsPrototype(note))) {
    need.whole = true;
    return;
  }
  const auto reach = [&](const Node* shown) {
    Node* child = ChildShowing(parent, shown, mask);
    if (child == nullptr) return;
    if ((mask & kChangeLinks) != 0) need.links = true;
    // A note inside a child: its record alone, the child's staying.
    if (child != shown) {
      if (!need.listed.contains(child)) need.PartOf(child).notes.push_back(shown);
      return;
    }
    // Structure alone about a note whose children are as they were tells of
    // an alias made elsewhere of it or of one of them, which changes nothing
    // it shows but a title worked out by an expression (which may count
    // aliases); children come, gone or reordered change only what it shows
    // inside.
    if (structureAlone && !shown->IsAlias()) {
      const bool sons = !SameSons(shown);
      if ((sons || titled_.contains(child)) && !need.listed.contains(child)) {
        need.PartOf(child).sons |= sons;
      }
      return;
    }
    if (need.listed.insert(child).second) need.children.push_back(child);
  };
  reach(note);
  for (const Node* alias : note->Aliases()) reach(alias);
}

Node* MapRelayout::ChildShowing(const Node* parent, const Node* note, ChangeMask mask) {
  Node* father = note->Father();
  if (father == nullptr) return nullptr;
  if (father == parent) return const_cast<Node*>(note);
  if (father->Father() != parent || (mask & kLayoutKinds) == kChangeStructure) return nullptr;
  return father;
}

// An alias keeps only its own place and size, which no note inherits; what it
// is given besides goes to its original, which is told itself.
bool MapRelayout::IsPrototype(const Node* note) {
  if (note->IsAlias()) return false;
  if (note->CanBePrototype()) return true;
  Hypertext* document = note->GetHypertext();
  if (document == nullptr || document->Links() == nullptr) return false;
  const LinkBundle outbound = document->Links()->ListLinksFrom(note, true);
  return std::any_of(outbound.begin(), outbound.end(),
                     [](const Link* link) { return link->IsPrototype(); });
}

MapRelayout::Identified MapRelayout::Identify(const Node* parent) {
  Identified notes;
  for (const Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    notes.emplace_back(child, child->GetID().GetID());
  }
  return notes;
}

bool MapRelayout::Same(const Node* parent, const Identified& kept) {
  auto next = kept.begin();
  for (const Node* child = parent->Son(); child != nullptr; child = child->Brother(), ++next) {
    if (next == kept.end() || next->first != child || next->second != child->GetID().GetID()) {
      return false;
    }
  }
  return next == kept.end();
}

bool MapRelayout::SameChildren(const Node* parent) const {
  return parent == parent_ && Same(parent, children_);
}

void MapRelayout::RememberSons(const Node* child) {
  if (child->Son() != nullptr) {
    sons_[child] = Identify(child);
  } else {
    sons_.erase(child);
  }
}

bool MapRelayout::SameSons(const Node* child) const {
  static const Identified kNone;
  const auto found = sons_.find(child);
  return Same(child, found != sons_.end() ? found->second : kNone);
}

void MapRelayout::RememberWhole(const Node* parent, const LayoutMap& map) {
  parent_ = parent;
  children_ = Identify(parent);
  sons_.clear();
  for (const auto& [child, id] : children_) RememberSons(child);
  interiors_.clear();
  titled_.clear();
  for (const auto& [note, record] : map) {
    if (record == nullptr) continue;
    if (record->inside && note->Father() != nullptr) interiors_[note->Father()].insert(note);
    if (note->Father() == parent) {
      Title(note, note);
    } else if (record->inside) {
      Title(note->Father(), note);
    }
  }
}

void MapRelayout::Title(const Node* child, const Node* note) {
  if (ShownNames::FromExpression(*note)) {
    titled_[child].insert(note);
  } else if (const auto found = titled_.find(child); found != titled_.end()) {
    found->second.erase(note);
    if (found->second.empty()) titled_.erase(found);
  }
}

void MapRelayout::Remember(const Node* child, const LayoutMap& map) {
  RememberSons(child);
  std::unordered_set<const Node*> shown;
  for (const Node* note = child->Son(); note != nullptr; note = note->Brother()) {
    const LayoutInfo* record = map.Get(note);
    if (record != nullptr && record->inside) shown.insert(note);
  }
  titled_.erase(child);
  Title(child, child);
  for (const Node* note : shown) Title(child, note);
  if (shown.empty()) {
    interiors_.erase(child);
  } else {
    interiors_[child] = std::move(shown);
  }
}

// Only the part's notes changed what the child shows; those gone may have
// left the document, and are never read.
void MapRelayout::Remember(const Need::Part& part, const LayoutMap& map) {
  if (part.sons) RememberSons(part.child);
  std::unordered_set<const Node*>& shown = interiors_[part.child];
  const auto untitle = [this, &part](const Node* note) {
    if (const auto found = titled_.find(part.child); found != titled_.end()) found->second.erase(note);
  };
  for (const Node* note : part.gone) {
    shown.erase(note);
    untitle(note);
  }
  for (const Node* note : part.notes) {
    const LayoutInfo* record = map.Get(note);
    if (record != nullptr && record->inside && note->Father() == part.child) {
      shown.insert(note);
      Title(part.child, note);
    } else {
      shown.erase(note);
      untitle(note);
    }
  }
  if (shown.empty()) interiors_.erase(part.child);
  if (const auto found = titled_.find(part.child); found != titled_.end() && found->second.empty()) {
    titled_.erase(found);
  }
}

const std::unordered_set<const Node*>& MapRelayout::Interior(const Node* child) const {
  static const std::unordered_set<const Node*> kNone;
  const auto found = interiors_.find(child);
  return found != interiors_.end() ? found->second : kNone;
}
