/*
 * Swaps a link between two complete sets of values, the ones read at construction and the new
 * ones. RedoSelf and UndoSelf both go through Change with the sets in opposite order, so a value
 * added to one direction is covered in the other. The link object stays the same throughout; only
 * its values and its destination's prototype cache change.
 */
#include "actions/edits/links/LinkEditAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"

namespace {
constexpr const char* kPrototype = "prototype";

LinkEditAction::Values ValuesOf(const Link* link) {
  LinkEditAction::Values values;
  if (link == nullptr) return values;
  // Filled by position, so this order must match the order of the fields in Values; most are
  // strings, and the compiler would not notice two of them exchanged. A null link gives empty
  // values.
  values = {link->Name(),  link->Guard(), link->URL(), link->Target(),
            link->Title(), link->GetCSSClass(), link->GetStyleImmediate()};
  return values;
}
}  // namespace

LinkEditAction::LinkEditAction(Link* link, const std::string& name, const std::string& guard,
                               const LinkStyle& style)
    : NodeAction(link != nullptr ? link->SourceNode() : nullptr, kLinkEdit),
      link_(link),
      old_(ValuesOf(link)) {
  // Starts from the old values so that the four fields not given here are written back unchanged.
  new_ = old_;
  new_.name = name;
  new_.guard = guard;
  new_.style = style;
  if (link != nullptr) SetModel(link->GetHypertext());
}

LinkEditAction::LinkEditAction(Link* link, const Values& values)
    : NodeAction(link != nullptr ? link->SourceNode() : nullptr, kLinkEdit),
      link_(link),
      old_(ValuesOf(link)),
      new_(values) {
  if (link != nullptr) SetModel(link->GetHypertext());
}

void LinkEditAction::RedoSelf() {
  Change(old_, new_);
}

void LinkEditAction::UndoSelf() {
  Change(new_, old_);
}

void LinkEditAction::Change(const Values& from, const Values& to) {
  Hypertext* model = Model();
  // The link is looked up in the document before it is used, as it may have been deleted since the
  // edit.
  if (link_ == nullptr || model == nullptr || !model->Links()->Has(link_)) return;
  StChanges batch(model);
  Node* dest = link_->DestNode();
  // Clearing comes before setting. From "prototype" to another name the cache ends up null; if
  // both names are "prototype" it is cleared and then set to this link again, so the reverse order
  // would lose it.
  if (dest != nullptr && from.name == kPrototype) dest->SetPrototypeCache(nullptr);
  if (dest != nullptr && to.name == kPrototype) dest->SetPrototypeCache(link_);
  link_->SetName(to.name);
  link_->SetGuard(to.guard);
  link_->SetURL(to.url);
  link_->SetTarget(to.target);
  link_->SetTitle(to.title);
  link_->SetCSSClass(to.cssClass);
  link_->SetStyle(to.style);
  if (Node* note = GetNode()) note->Changed(kChangeLinks);
}
