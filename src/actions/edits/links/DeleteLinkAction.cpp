/*
 * Takes a link out of the document and can build it again from a record made at construction.
 * link_ tells the two states apart: RedoSelf deletes the link and clears it, and UndoSelf runs
 * only while it is null. Undo stores the newly made link there, so the next redo deletes that one
 * and not the first.
 */
#include "actions/edits/links/DeleteLinkAction.h"

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/records/QnsLink.h"

namespace {
void LinksChanged(Node* note) {
  if (note != nullptr) note->Changed(kChangeLinks);
}
}  // namespace

DeleteLinkAction::DeleteLinkAction(Link* link)
    : NodeAction(link != nullptr ? link->SourceNode() : nullptr, kDeleteLink),
      link_(link),
      record_(link != nullptr ? std::make_unique<LinkRecord>(link) : nullptr),
      earlierKind_(dynamic_cast<QnsLink*>(link) != nullptr),
      priority_(0) {
  // The link's own style, not the one its type lends it.
  if (record_ != nullptr) record_->style = link->GetStyleImmediate();
  Hypertext* model = link != nullptr ? link->GetHypertext() : nullptr;
  SetModel(model);
  // Read while the link is still in the order; it stays 0 when there is no document.
  if (model != nullptr) priority_ = model->Links()->PriorityOf(link);
}

DeleteLinkAction::~DeleteLinkAction() = default;

void DeleteLinkAction::RedoSelf() {
  Hypertext* model = Model();
  if (link_ == nullptr || model == nullptr || !model->Links()->Has(link_)) return;
  StChanges batch(model);
  // Both ends are notified before the deletion, since they are found through the link.
  LinksChanged(link_->SourceNode());
  LinksChanged(link_->DestNode());
  model->Links()->Delete(link_);
  link_ = nullptr;
}

void DeleteLinkAction::UndoSelf() {
  ThrowIfNil(record_.get(), "a deleted link without its record");
  Hypertext* model = Model();
  if (link_ != nullptr || model == nullptr) return;
  StChanges batch(model);
  link_ = model->Links()->Add(earlierKind_ ? std::make_unique<QnsLink>(*record_)
                                           : model->CreateLink(*record_));
  // Priorities count from 1 and positions from 0, so a link that had priority 3 goes back to
  // position 2. With priority 0 it stays where Add put it.
  if (priority_ > 0) model->Links()->Insert(link_, priority_ - 1, false);
  LinksChanged(link_->SourceNode());
  LinksChanged(link_->DestNode());
}
