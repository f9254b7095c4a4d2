// The link of the earlier product's documents, which the base document model
// makes for every new or loaded link: its anchors are two text spans (a source
// anchor starting at 0 or more makes a text link) and a picture frame (a text
// link whose frame has a right edge of 0 or more is a graphic link).
#pragma once

#include "foundation/geometry/SRect.h"
#include "model/links/Link.h"
#include "model/links/LinkAnchor.h"

class LinkRecord;

class QnsLink : public Link {
 public:
  // The document is that of the record's source, which must be given ('asrt'
  // otherwise). Negative anchor lengths become 0.
  explicit QnsLink(const LinkRecord& record);

  // A new link from this one's record; null for a link without a source. The
  // note is not used.
  std::unique_ptr<Link> Clone(Node* note) const override;

  // Evaluates the guard (see GuardField).
  bool GuardSatisfied(const char* context) const override;
  using Link::GuardSatisfied;

  bool IsTextLink() const override { return sourceAnchor_.Start() >= 0; }
  bool IsGraphicLink() const override { return IsTextLink() && frame_.Right() >= 0; }
  bool IsPlainLink() const override { return sourceAnchor_.IsEmpty(); }

  std::int32_t GetSourceStart() const override { return sourceAnchor_.Start(); }
  std::int32_t GetSourceLength() const override { return sourceAnchor_.Length(); }
  std::int32_t GetDestStart() const override { return destAnchor_.Start(); }
  std::int32_t GetDestLength() const override { return destAnchor_.Length(); }
  void SetSourceStart(std::int32_t start) override;
  void SetSourceLength(std::int32_t length) override;
  void SetSourceEnd(std::int64_t end) override;
  void SetDestStart(std::int32_t start) override;
  void SetDestEnd(std::int64_t end) override;
  void SetDestLength(std::int32_t length) override;
  SRect GetGraphicRect() const override { return frame_; }
  void SetGraphicRect(const SRect& frame) override { frame_ = frame; }

 private:
  LinkAnchor sourceAnchor_;
  LinkAnchor destAnchor_;
  SRect frame_;
};
