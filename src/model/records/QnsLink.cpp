#include "model/records/QnsLink.h"

#include "model/links/GuardField.h"

#include <algorithm>
#include <limits>

#include "foundation/core/Failure.h"
#include "model/links/LinkRecord.h"
#include "model/links/Linked.h"

namespace {

Hypertext* DocumentOf(const LinkRecord& record) {
  ThrowIfNot(record.source != nullptr, "a link needs a source");
  return record.source->GetHypertext();
}

// An anchor with its flag cleared; a negative length is none.
TextSpan Anchor(std::int32_t start, std::int64_t length) {
  return TextSpan(start, static_cast<std::uint32_t>(std::clamp<std::int64_t>(
                             length, 0, std::numeric_limits<std::uint32_t>::max())));
}

}  // namespace

QnsLink::QnsLink(const LinkRecord& record)
    : Link(DocumentOf(record), record.name, record.guard, record.source, record.dest),
      sourceAnchor_(Anchor(record.sourceStart, record.sourceLength)),
      destAnchor_(Anchor(record.destStart, record.destLength)),
      frame_(record.frame) {
  Register();
}

Link* QnsLink::Clone(Node* note) const {
  if (Source() == nullptr) return nullptr;
  return new QnsLink(LinkRecord(this));
}

std::int32_t QnsLink::LengthOf(const TextSpan& anchor) {
  return static_cast<std::int32_t>(
      std::min<std::uint32_t>(anchor.Length(), std::numeric_limits<std::int32_t>::max()));
}

void QnsLink::SetSourceStart(std::int32_t start) {
  sourceAnchor_ = Anchor(start, sourceAnchor_.Length());
}

void QnsLink::SetSourceLength(std::int32_t length) {
  sourceAnchor_ = Anchor(sourceAnchor_.Start(), length);
}

void QnsLink::SetSourceEnd(std::int64_t end) {
  sourceAnchor_ = TextSpan(sourceAnchor_.Start(), 0);
  sourceAnchor_.SetEnd(end);
}

void QnsLink::SetDestStart(std::int32_t start) {
  destAnchor_ = Anchor(start, destAnchor_.Length());
}

void QnsLink::SetDestEnd(std::int64_t end) {
  destAnchor_ = TextSpan(destAnchor_.Start(), 0);
  destAnchor_.SetEnd(end);
}

void QnsLink::SetDestLength(std::int32_t length) {
  destAnchor_ = Anchor(destAnchor_.Start(), length);
}

bool QnsLink::GuardSatisfied(const char* context) const {
  return GuardField(Guard(), GetHypertext()).Satisfied(context);
}
