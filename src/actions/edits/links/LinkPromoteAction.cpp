/*
 * Reorders a link in the document's link manager relative to a target, and remembers the preceding
 * link so that undo can find the old place. Both directions first check that the link is still in
 * the document.
 */
#include "actions/edits/links/LinkPromoteAction.h"

#include "foundation/changes/StChanges.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"

LinkPromoteAction::LinkPromoteAction(Link* link, Link* target, bool after)
    : NodeAction(link != nullptr ? link->SourceNode() : nullptr, kLinkPromote),
      link_(link),
      target_(target),
      after_(after) {
  Hypertext* model = link != nullptr ? link->GetHypertext() : nullptr;
  SetModel(model);
  if (model == nullptr) return;
  const std::size_t priority = model->Links()->PriorityOf(link);
  // Priority counts from 1 and Get from 0, so the link before priority 3 is at position 1.
  // Priority 1 has none before it and leaves previous_ null.
  if (priority > 1) previous_ = model->Links()->Get(priority - 2);
}

void LinkPromoteAction::RedoSelf() {
  Hypertext* model = Model();
  if (model == nullptr || !model->Links()->Has(link_)) return;
  StChanges batch(model);
  // A target no longer in the document is passed on as null, not as a stale pointer.
  const Link* target = model->Links()->Has(target_) ? target_ : nullptr;
  if (after_) {
    model->Links()->Insert(link_, target, true);
  } else {
    model->Links()->InsertBefore(link_, target);
  }
}

void LinkPromoteAction::UndoSelf() {
  Hypertext* model = Model();
  if (model == nullptr || !model->Links()->Has(link_)) return;
  StChanges batch(model);
  if (previous_ != nullptr && model->Links()->Has(previous_)) {
    model->Links()->Insert(link_, previous_, true);
  } else {
    model->Links()->Insert(link_, std::size_t{0}, false);
  }
}
