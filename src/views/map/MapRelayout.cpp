#include "views/map/MapRelayout.h"

#include <algorithm>

#include "foundation/changes/NoEditNotices.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

namespace {

// The kinds of change a map's records and links read.
constexpr ChangeMask kLayoutKinds =
    kChangeDisplay | kChangeStructure | kChangeLinks | kChangeAdornment | kChangeTitle;

}  // namespace

MapRelayout::Need MapRelayout::Of(const Node* parent,
                                  const std::vector<Changeable::Notice>& notices) const {
  Need need;
  for (const auto& [note, mask] : notices) {
    Add(parent, note, mask, need);
    if (need.whole) break;
  }
  if (need.whole) need.children.clear();
  return need;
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
  if (note == parent && structureAlone && SameChildren(parent)) return;
  // Notes read a prototype's values, never its children nor its aliases.
  if (note == parent || (!structureAlone && IsPrototype(note))) {
    need.whole = true;
    return;
  }
  const auto reach = [&](const Node* shown) {
    Node* child = ChildShowing(parent, shown, mask);
    if (child == nullptr) return;
    // Structure alone about a note whose children are as they were tells of
    // an alias made elsewhere, which changes nothing the note shows.
    if (structureAlone && child == shown && !shown->IsAlias() && SameSons(shown)) return;
    if ((mask & kChangeLinks) != 0) need.links = true;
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
  for (const auto& [note, record] : map) {
    if (record != nullptr && record->inside && note->Father() != nullptr) {
      interiors_[note->Father()].push_back(note);
    }
  }
}

void MapRelayout::Remember(const Node* child, const LayoutMap& map) {
  RememberSons(child);
  std::vector<const Node*> shown;
  for (const Node* note = child->Son(); note != nullptr; note = note->Brother()) {
    const LayoutInfo* record = map.Get(note);
    if (record != nullptr && record->inside) shown.push_back(note);
  }
  if (shown.empty()) {
    interiors_.erase(child);
  } else {
    interiors_[child] = std::move(shown);
  }
}

const std::vector<const Node*>& MapRelayout::Interior(const Node* child) const {
  static const std::vector<const Node*> kNone;
  const auto found = interiors_.find(child);
  return found != interiors_.end() ? found->second : kNone;
}
