/*
 * Keeps its own copy of a link record's fields and builds a new link from them on every redo.
 * RedoSelf hands the link to the document's link manager and keeps the pointer that Add returns;
 * UndoSelf deletes that link and clears the pointer. A non-null link_ therefore marks the edit as
 * done, and both the undo and the choice of selection depend on it.
 */
#include "actions/edits/links/CreateLinkAction.h"

#include <algorithm>
#include <memory>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/changes/StChanges.h"
#include "foundation/core/Failure.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/seams/DocumentPrefs.h"

namespace {
// "AfterLinkingSelect": the destination.
constexpr long kSelectDestination = 2;
}  // namespace

CreateLinkAction::CreateLinkAction(const LinkRecord& record)
    : NodeAction(nullptr, kCreateLink),
      name_(record.name),
      guard_(record.guard),
      url_(record.url),
      target_(record.target),
      title_(record.title),
      cssClass_(record.cssClass),
      source_(record.SourceNode()),
      dest_(record.DestNode()),
      sourceStart_(record.sourceStart),
      sourceLength_(record.sourceLength),
      destStart_(record.destStart),
      destLength_(record.destLength),
      frame_(record.frame),
      style_(record.style) {
  // Without a source the model is not set here, and RedoSelf raises the failure.
  if (source_ != nullptr) SetModel(source_->GetHypertext());
}

bool CreateLinkAction::ShouldSelectDestination() const {
  // This reads link_, so RedoSelf asks after adding the link and UndoSelf asks before deleting it.
  if (dest_ == nullptr || link_ == nullptr || !canSelect_ || link_->IsWebLink()) return false;
  const DocumentPrefs* prefs = dest_->GetPreferences();
  return prefs != nullptr && prefs->GetLong("AfterLinkingSelect") == kSelectDestination;
}

void CreateLinkAction::RedoSelf() {
  ThrowIfNil(source_, "a new link needs a source note");
  Hypertext* model = ThrowIfNil(source_->GetHypertext(), "a new link needs a document");
  // A negative length counts as empty: -1 becomes 0. The starts are used as given.
  sourceLength_ = std::max<std::int32_t>(sourceLength_, 0);
  destLength_ = std::max<std::int32_t>(destLength_, 0);
  LinkRecord record;
  record.source = source_;
  record.dest = dest_;
  record.sourceStart = sourceStart_;
  record.sourceLength = sourceLength_;
  record.destStart = destStart_;
  record.destLength = destLength_;
  record.frame = frame_;
  record.name = name_;
  record.guard = guard_;
  record.url = url_;
  record.target = target_;
  record.title = title_;
  record.cssClass = cssClass_;
  record.style = style_;
  // Opened before the link is added, so the selection and the notices to both ends fall within its
  // scope.
  StChanges batch(source_);
  link_ = model->Links()->Add(model->CreateLink(record));
  if (ShouldSelectDestination()) dest_->Select();
  source_->Changed(kChangeLinks);
  // A web link does not notify the destination, even if the record named one.
  if (dest_ != nullptr && !link_->IsWebLink()) dest_->Changed(kChangeLinks);
}

void CreateLinkAction::UndoSelf() {
  if (link_ == nullptr) return;
  Hypertext* model = source_->GetHypertext();
  // The link may have left the document some other way since it was made. Then only the pointer is
  // dropped; the link itself is not touched.
  if (model == nullptr || !model->Links()->Has(link_)) {
    link_ = nullptr;
    return;
  }
  StChanges batch(source_);
  if (ShouldSelectDestination()) source_->Select();
  // Read now because the link cannot be asked once Delete has run, and the notice to the
  // destination still depends on it.
  const bool webLink = link_->IsWebLink();
  model->Links()->Delete(link_);
  link_ = nullptr;
  source_->Changed(kChangeLinks);
  if (dest_ != nullptr && !webLink) dest_->Changed(kChangeLinks);
}
