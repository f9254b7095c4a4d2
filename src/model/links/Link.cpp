/*
 * Holds each end of a link twice, as a Linked and as the Node it may be, and changes both together
 * while the link manager is told. Visibility, anchor tests and anchor text are worked out on
 * demand from the ends and from the anchor getters of the subclasses. Editing runs on a
 * LinkRecord: the dialog fills it, and the installed EditingActions then post the change.
 */
#include "model/links/Link.h"

#include <algorithm>
#include <utility>

#include "foundation/core/Failure.h"
#include "foundation/seams/Questions.h"
#include "foundation/text/UnicodeString.h"
#include "model/content/Content.h"
#include "model/seams/EditingActions.h"
#include "model/document/Hypertext.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/links/Linked.h"
#include "model/notes/Node.h"
#include "model/records/QnsLinkStruct.h"

namespace {

// The cast gives null both for a missing end and for an end that is no note.
Node* NoteOf(Linked* end) {
  return dynamic_cast<Node*>(end);
}

std::string NameOf(const Linked* end) {
  return end != nullptr ? end->Name() : std::string();
}

EditingActions& Editing() {
  return *ThrowIfNil(EditingActions::Installed(), "no editing actions to post a link edit");
}

// A missing end is written as ID 0 with an empty creator, but its anchor is still written.
void FillEnd(QnsLinkStruct& record, std::size_t offset, const Linked* end, std::int64_t start,
             std::int64_t length) {
  record.SetEnd(offset, end != nullptr ? end->GetQuennscapeID() : 0,
                end != nullptr ? end->Creator() : std::string(), start, length);
}

}  // namespace

Link::Link(Hypertext* document, std::string name, std::string guard, Linked* source, Linked* dest)
    : document_(document),
      name_(std::move(name)),
      guard_(std::move(guard)),
      sourceNode_(NoteOf(source)),
      destNode_(NoteOf(dest)),
      source_(source),
      dest_(dest) {}

void Link::GetQuennscapeLinkData(QnsLinkStruct& record) const {
  record.SetU32(0, 0);
  record.SetU8(4, 0);
  FillEnd(record, QnsLinkStruct::kSourceEnd, source_, GetSourceStart(), GetSourceLength());
  FillEnd(record, QnsLinkStruct::kDestEnd, dest_, GetDestStart(), GetDestLength());
  record.SetU32(44, 0);
  record.SetFrame(GetGraphicRect());
  record.SetU32(56, 0);
}

bool Link::StartsAt(const Linked* end) const {
  return end != nullptr && Source() != nullptr && !IsHidden() && end == Source();
}

bool Link::EndsAt(const Linked* end) const {
  return end != nullptr && Dest() != nullptr && !IsHidden() && end == Dest();
}

// The manager is called on both sides of the change: the first call still sees the old source, the
// second the new one. Dropping either would leave one end's lists out of step. A link without a
// document skips both.
void Link::SetSource(Linked* end) {
  LinkManager* manager = document_ != nullptr ? document_->Links() : nullptr;
  if (manager != nullptr) manager->InvalidateCaches(this);
  source_ = end;
  sourceNode_ = NoteOf(end);
  if (manager != nullptr) manager->InvalidateCaches(this);
  // Told last, so that the destination note already finds the new source in the link.
  if (destNode_ != nullptr) destNode_->PrototypeLinkMoved(this);
}

void Link::SetDest(Linked* end) {
  LinkManager* manager = document_ != nullptr ? document_->Links() : nullptr;
  if (manager != nullptr) manager->InvalidateCaches(this);
  dest_ = end;
  destNode_ = NoteOf(end);
  if (manager != nullptr) manager->InvalidateCaches(this);
}

bool Link::IsTextLinkFor(std::int64_t offset) const {
  return IsTextLink() && GetSourceStart() <= offset && offset <= GetSourceEnd();
}

// The offset is moved up by one before the inclusive text test, so an anchor at 5 with length 1
// answers for offsets 4 and 5.
bool Link::IsGraphicLinkFor(std::int64_t offset) const {
  return IsGraphicLink() && IsTextLinkFor(offset + 1);
}

// The order matters: a hidden source hides a web link too, but the web test must come before the
// destination test, because a web link counts as visible without a destination.
bool Link::IsHidden() const {
  const Linked* source = Source();
  if (source == nullptr) return false;
  if (source->IsHidden()) return true;
  if (IsWebLink()) return false;
  const Linked* dest = Dest();
  return dest == nullptr || dest->IsHidden();
}

bool Link::GuardSatisfied(const char* context) const {
  return true;
}

// c_str() is never null, so this form cannot ask for the text anchor case; an empty string asks
// for the default following.
bool Link::GuardSatisfied(const std::string& context) const {
  return GuardSatisfied(context.c_str());
}

std::string Link::AnchorText() const {
  if (!IsTextLink()) return {};
  const Node* note = SourceNode();
  const UnicodeString text(note != nullptr ? note->GetContent().GetText() : std::string(), true);
  const std::int64_t start = GetSourceStart();
  // The length is cut to what the text still holds: in a text of 10, an anchor at 8 with length 5
  // gives 2 characters, and one at 10 gives none and so "(web)". A missing source note counts as
  // an empty text.
  const std::int64_t count = std::min<std::int64_t>(GetSourceLength(), text.size() - start);
  if (start < 0 || count <= 0) return "(web)";
  return text.substr(static_cast<long>(start), static_cast<long>(count)).UTF8();
}

std::string Link::FullName() const {
  const std::string name = Name();
  return name.empty() ? "---" : name;
}

void Link::BeTextLink(std::int32_t sourceStart, std::int32_t sourceLength, std::int32_t destStart,
                      std::int32_t destLength) {
  SetSourceStart(sourceStart);
  SetSourceLength(sourceLength);
  SetDestStart(destStart);
  SetDestLength(destLength);
}

void Link::BeGraphicLink(std::int32_t sourceStart, std::int32_t sourceLength,
                         std::int32_t destStart, std::int32_t destLength, const SRect& frame) {
  BeTextLink(sourceStart, sourceLength, destStart, destLength);
  SetGraphicRect(frame);
}

// The link itself stays untouched while the dialog runs. A cancelled or deleting dialog answers
// false, so no edit is posted for a link whose deletion was just posted.
bool Link::Edit() {
  LinkRecord record(this);
  if (!Edit(record)) return false;
  Editing().EditLink(this, record);
  return true;
}

bool Link::Edit(LinkRecord& record) {
  return DoEdit(this, record);
}

bool Link::DoEdit(Link* link, LinkRecord& record) {
  // A link being made is null and so never offers Delete; the same flag is tested again before the
  // deletion is posted.
  const bool canDelete = link != nullptr && record.source != nullptr && record.source->CanEdit();
  Questions::LinkTexts texts{record.name, record.guard};
  switch (
      Questions::Current().EditLink(texts, NameOf(record.source), NameOf(record.dest), canDelete)) {
    case Questions::LinkChoice::kOK:
      record.guard = texts.guard;
      record.name = texts.name;
      return true;
    case Questions::LinkChoice::kDelete:
      if (canDelete) Editing().DeleteLink(link);
      return false;
    case Questions::LinkChoice::kCancel:
      break;
  }
  return false;
}
