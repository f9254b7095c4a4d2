/*
 * Builds a link from a record and keeps its two text anchors and picture frame, which the setters
 * then change one part at a time. The base class needs a document before the link exists, and that
 * document is taken from the record's source.
 */
#include "model/records/QnsLink.h"

#include "model/links/GuardField.h"

#include "foundation/core/Failure.h"
#include "model/links/LinkRecord.h"
#include "model/links/Linked.h"

namespace {

// Runs while the base class's arguments are evaluated, so a record without a source fails before
// any part of the link is built.
Hypertext* DocumentOf(const LinkRecord& record) {
  ThrowIfNot(record.source != nullptr, "a link needs a source");
  return record.source->GetHypertext();
}

}  // namespace

QnsLink::QnsLink(const LinkRecord& record)
    : Link(DocumentOf(record), record.name, record.guard, record.source, record.dest),
      sourceAnchor_(record.sourceStart, record.sourceLength),
      destAnchor_(record.destStart, record.destLength),
      frame_(record.frame) {}

std::unique_ptr<Link> QnsLink::Clone(Node* note) const {
  // The constructor throws for a record without a source, so such a link answers null before a
  // copy is tried.
  if (Source() == nullptr) return nullptr;
  return std::make_unique<QnsLink>(LinkRecord(this));
}

void QnsLink::SetSourceStart(std::int32_t start) {
  sourceAnchor_.SetStart(start);
}

void QnsLink::SetSourceLength(std::int32_t length) {
  sourceAnchor_.SetLength(length);
}

void QnsLink::SetSourceEnd(std::int64_t end) {
  sourceAnchor_.SetEnd(end);
}

void QnsLink::SetDestStart(std::int32_t start) {
  destAnchor_.SetStart(start);
}

void QnsLink::SetDestEnd(std::int64_t end) {
  destAnchor_.SetEnd(end);
}

void QnsLink::SetDestLength(std::int32_t length) {
  destAnchor_.SetLength(length);
}

bool QnsLink::GuardSatisfied(const char* context) const {
  return GuardField(Guard(), GetHypertext()).Satisfied(context);
}
