// The outbound text and graphic links of the note a text pane shows, with the
// hit tests a click needs: the text link at an offset, the graphic links and
// resize handles under a point. Links no longer in the document are skipped.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/geometry/SPoint.h"
#include "model/content/TextSpan.h"
#include "model/links/LinkBundle.h"
#include "views/text/LinkHit.h"

class Link;
class Node;
class TextDisplay;

class TextPaneLinks {
 public:
  // Works through the display (not owned).
  explicit TextPaneLinks(TextDisplay* display) : display_(display) {}
  virtual ~TextPaneLinks() = default;
  TextPaneLinks(const TextPaneLinks&) = delete;
  TextPaneLinks& operator=(const TextPaneLinks&) = delete;

  // Not null and in the document's list of links.
  virtual bool IsValid(const Link* link) const;
  // The first link anchored at the point's offset that is no graphic link or
  // whose rectangle the point hits; handle 0.
  virtual LinkHit LinkAt(const SPoint& point) const;
  virtual Link* FindTextLinkAt(std::int32_t offset) const;
  // The graphic links of the bundle at the point's offset whose rectangle or
  // handles the point hits, in bundle order.
  virtual LinkBundle GraphicLinksAt(const SPoint& point, const LinkBundle& links) const;
  // The last of the pane's graphic links under the point, with its handle.
  virtual LinkHit GraphicLinkAt(const SPoint& point) const;
  // The last of the pane's graphic links with a resize handle under the point.
  virtual LinkHit ResizeHandleAt(const SPoint& point) const;
  virtual bool GraphicLinkHitBy(const Link* link, const SPoint& point) const;
  // A link under the point that is not a resize handle.
  virtual bool LinkHitBy(const SPoint& point) const;
  // One span per valid text link, flagged when its destination was read.
  virtual std::vector<TextSpan> TextLinkSpans() const;
  virtual void AddLink(Link* link) { links_.push_back(link); }
  virtual void ClearLinks() { links_ = LinkBundle(); }
  // Gathers the shown outbound text and graphic links of the note (of its
  // original for an alias) and colours them when the policy always does.
  virtual void UpdateLinks(const Node* note);

  // The links without hidden ones.
  LinkBundle GetLinks() const { return links_.OmitHidden(); }

 private:
  std::int32_t OffsetAt(const SPoint& point) const;

  TextDisplay* display_;
  LinkBundle links_;
};
