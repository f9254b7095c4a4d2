/*
 * Turns a point into a text offset and walks the pane's links to find which text link, graphic
 * link or resize handle lies there. UpdateLinks fills the list from a note, and the hit tests read
 * it until the next update. The list holds bare pointers to links that may have left the document,
 * so each walk asks IsValid before it reads anything from a link. LinkAt and FindTextLinkAt take
 * the first match, GraphicLinkAt and ResizeHandleAt the last.
 */
#include "views/text/TextPaneLinks.h"

#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/notes/Node.h"
#include "views/TextDisplay.h"
#include "views/TextPolicy.h"
#include "views/text/LinkPainter.h"
#include "views/text/TextLinkHighlighter.h"

// Without a document no link is valid, so the hit tests find nothing.
bool TextPaneLinks::IsValid(const Link* link) const {
  const Hypertext* document = display_->GetHypertext();
  return link != nullptr && document != nullptr && document->HasLink(link);
}

LinkHit TextPaneLinks::LinkAt(const SPoint& point) const {
  const std::int32_t offset = OffsetAt(point);
  for (Link* link : links_)
    if (IsValid(link) && link->IsTextLinkFor(offset) &&
        (!link->IsGraphicLink() || GraphicLinkHitBy(link, point)))
      return {link, 0};
  return {};
}

Link* TextPaneLinks::FindTextLinkAt(std::int32_t offset) const {
  for (Link* link : links_)
    if (IsValid(link) && link->IsTextLinkFor(offset) && !link->IsGraphicLink()) return link;
  return nullptr;
}

LinkBundle TextPaneLinks::GraphicLinksAt(const SPoint& point, const LinkBundle& links) const {
  const std::int32_t offset = OffsetAt(point);
  LinkBundle hit;
  for (Link* link : links)
    if (IsValid(link) && link->IsGraphicLinkFor(offset) && GraphicLinkHitBy(link, point))
      hit.push_back(link);
  return hit;
}

LinkHit TextPaneLinks::GraphicLinkAt(const SPoint& point) const {
  const LinkBundle hit = GraphicLinksAt(point, links_);
  if (hit.empty()) return {};
  Link* link = hit[hit.size() - 1];
  // Only the last link hit is tried. Handle 0 counts here, while ResizeHandleAt wants one above 0.
  const int handle = TextLinkHighlighter(display_).ResizeHandleHitBy(link, point);
  return handle < 0 ? LinkHit() : LinkHit{link, handle};
}

LinkHit TextPaneLinks::ResizeHandleAt(const SPoint& point) const {
  const std::int32_t offset = OffsetAt(point);
  const TextLinkHighlighter highlighter(display_);
  for (std::size_t i = links_.size(); i-- > 0;) {
    Link* link = links_[i];
    if (!IsValid(link) || !link->IsGraphicLinkFor(offset)) continue;
    const int handle = highlighter.ResizeHandleHitBy(link, point);
    if (handle > 0) return {link, handle};
  }
  return {};
}

bool TextPaneLinks::GraphicLinkHitBy(const Link* link, const SPoint& point) const {
  const TextLinkHighlighter highlighter(display_);
  // The rectangles are asked for with a top of minus the top margin, not at the anchor's place, so
  // the point is moved up by the anchor's position: with the anchor at 300, a point at 320 is
  // tested as 20.
  const SPoint moved(point.h, point.v - display_->GetPosition(link->GetSourceStart()).v);
  for (int n = 0; n <= 8; ++n)
    if (highlighter.ResizeHandleRect(link, -display_->TopMargin(), n).PtInRect(moved)) return true;
  return false;
}

bool TextPaneLinks::LinkHitBy(const SPoint& point) const {
  return ResizeHandleAt(point).IsEmpty() && !LinkAt(point).IsEmpty();
}

std::vector<TextSpan> TextPaneLinks::TextLinkSpans() const {
  std::vector<TextSpan> spans;
  // A negative length is raised to 0 before the cast, which would turn -1 into 4,294,967,295
  // units.
  for (const Link* link : links_)
    if (IsValid(link) && link->IsTextLink())
      spans.emplace_back(link->GetSourceStart(), std::uint32_t(std::max(0, link->GetSourceLength())),
                         display_->HasRead(link->DestNode()));
  return spans;
}

void TextPaneLinks::UpdateLinks(const Node* note) {
  // Clearing first leaves a null note with no links instead of those of the note before.
  ClearLinks();
  if (note == nullptr) return;
  for (Link* link : note->GetOriginal()->OutboundLinks())
    if (IsValid(link) && !link->IsHidden() && (link->IsTextLink() || link->IsGraphicLink()))
      AddLink(link);
  const TextPolicy* policy = display_->GetTextPolicy();
  LinkPainter* painter = display_->GetLinkPainter();
  if (policy != nullptr && policy->AlwaysShowColoredTextLinks() && painter != nullptr &&
      !painter->LinkColorsAreHidden())
    painter->ShowColoredTextLinks();
}

std::int32_t TextPaneLinks::OffsetAt(const SPoint& point) const {
  return display_->TextOffset(point);
}
