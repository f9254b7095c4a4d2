/*
 * Outlines links in a text pane and follows the mouse over them. A text link's outline comes from
 * the positions of its first and last characters. A graphic link's comes from a stored rectangle
 * that is scaled with its picture, shifted by margin and spacing, and then moved down to the
 * link's line by an offset called dy. Drawing, hit testing and dragging share ResizeHandleRect, so
 * what is drawn is also what can be grabbed. Output goes to the drawing context when there is one,
 * otherwise to the pane's port, which must have the focus first.
 */
#include "views/text/TextLinkHighlighter.h"

#include <algorithm>
#include <cmath>

#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/seams/SMouse.h"
#include "framework/panes/LPane.h"
#include "model/links/Link.h"
#include "views/TextDisplay.h"
#include "views/TextPolicy.h"
#include "views/text/LinkPainter.h"
#include "views/text/TextPanePictures.h"

namespace {

// A double, so that the 5-tick pause divided by it gives about 0.083 seconds; between integers the
// quotient would be 0.
constexpr double kTicksPerSecond = 60;

// Rounds to nearest with halves away from zero: 2.5 gives 3 and -2.5 gives -3.
std::int32_t Round(double value) {
  return std::int32_t(std::lround(value));
}

SRect ScaledBy(const SRect& r, double s) {
  return SRect(Round(r.Left() * s), Round(r.Top() * s), Round(r.Right() * s),
               Round(r.Bottom() * s));
}

// With a handle size of 6, half is 3: a centre at h 10, v 20 gives a square from 7 to 13 across
// and 17 to 23 down.
SRect Square(const SPoint& centre) {
  const int half = TextLinkHighlighter::kHandleSize / 2;
  return SRect(centre.h - half, centre.v - half, centre.h + half, centre.v + half);
}

}  // namespace

void TextLinkHighlighter::HighlightLinks(const LinkBundle& links) {
  if (LinkPainter* painter = display_->GetLinkPainter()) painter->RefreshColoredTextLinks();
  RevealLinkFrames(links);
}

SPolygon TextLinkHighlighter::LinkFrame(const Link* link) const {
  SPolygon frame;
  if (link == nullptr || !display_->CanEditContent()) return frame;
  // The anchor is cut to the text that exists now, so a stale start or end cannot ask for a
  // position outside it; if nothing remains, the outline is empty.
  const std::int32_t a = std::max(0, link->GetSourceStart());
  const std::int32_t b = std::int32_t(
      std::min<std::int64_t>(display_->GetTextLength(), link->GetSourceEnd()));
  if (a >= b) return frame;
  if (link->IsGraphicLink()) {
    const SRect r = ResizeHandleRect(link, SourceTop(link) - display_->TopMargin(), 0);
    for (const SPoint& corner : {r.TopLeft(), r.TopRight(), r.BotRight(), r.BotLeft()})
      frame.Add(corner);
    return frame;
  }
  SPoint p1, p2;
  std::int16_t h1 = 0, h2 = 0;
  display_->GetPoint(a, 0, p1, h1);
  display_->GetPoint(b, 0, p2, h2);
  if (p1.v == p2.v) {
    frame.Add(p1.h, p1.v);
    frame.Add(p2.h, p1.v);
    frame.Add(p2.h, p2.v + h1);
    frame.Add(p1.h, p2.v + h1);
    return frame;
  }
  const SRect bounds = display_->Bounds();
  frame.Add(p1.h, p1.v);
  frame.Add(bounds.Right(), p1.v);
  frame.Add(bounds.Right(), p2.v);
  frame.Add(p2.h, p2.v);
  frame.Add(p2.h, p2.v + h2);
  frame.Add(bounds.Left(), p2.v + h2);
  frame.Add(bounds.Left(), p1.v + h1);
  frame.Add(p1.h, p1.v + h1);
  return frame;
}

int TextLinkHighlighter::ResizeHandleHitBy(const Link* link, const SPoint& point) const {
  if (link == nullptr || !display_->CanEdit()) return -1;
  // The link's vertical position is taken off the point instead of being added to the rectangles,
  // which gives the same test as the dy used for drawing.
  const SPoint moved(point.h, point.v - SourceTop(link));
  // Counts down so that the small handles win over rectangle 0, which overlaps them.
  for (int n = 8; n >= 0; --n)
    if (ResizeHandleRect(link, -display_->TopMargin(), n).PtInRect(moved)) return n;
  return -1;
}

void TextLinkHighlighter::TrackResizeHandle(Link* link, int handle, const SPoint& point) {
  display_->FocusDraw(display_->GetPane());
  // The same y must serve for reading the rectangle here and for storing it after the drag, since
  // SetGraphicLinkRect subtracts it again.
  const std::int32_t y = SourceTop(link) - display_->TopMargin();
  SRect limit = ScaledPictureFrame(link->GetSourceStart());
  limit.Offset(0, y + display_->TopMargin());
  SRect r = ResizeHandleRect(link, y, 0);
  Frame(r, PColor::Black());
  SPoint where = point;
  while (SMouse::IsDown(where)) {
    ToLocal(where);
    const SRect moved = MoveResizeHandle(r, handle, limit.Pin(where));
    // Without movement nothing is redrawn, which spares the refresh on every look at a resting
    // mouse.
    if (moved == r) continue;
    r = moved;
    display_->Refresh();
    Frame(r, PColor::Black());
  }
  SetGraphicLinkRect(link, y, r);
  display_->Refresh();
}

bool TextLinkHighlighter::TrackLink(const Link* link) {
  const SPolygon frame = LinkFrame(link);
  const PColor active = display_->ActiveLinkColor(link);
  const PColor normal = display_->LinkColor(link);
  Frame(frame, active);
  SPoint where;
  // Starts true to match the active colour just drawn; from then on the frame is redrawn only when
  // the mouse crosses its edge.
  bool inside = true;
  // Between looks the mouse is waited for, not slept through: its release
  // only arrives while the events are let in.
  while (SMouse::IsDown(where, kTrackingPause / kTicksPerSecond)) {
    ToLocal(where);
    const bool now = frame.IsInside(where);
    if (now != inside) Frame(frame, now ? active : normal);
    inside = now;
  }
  // The loop converts points only while the button is down, so the release point is still in port
  // coordinates and needs its own conversion before the final test.
  ToLocal(where);
  inside = frame.IsInside(where);
  display_->Refresh();
  return inside;
}

// Gives an empty rectangle for a handle number outside 0 to 8, and for 1 to 8 when the display
// cannot edit, so those handles are neither painted nor hit.
SRect TextLinkHighlighter::ResizeHandleRect(const Link* link, std::int32_t dy, int handle) const {
  SRect r = ScaledGraphicsLinkRect(link);
  r.Offset(0, dy);
  SRect result;
  switch (handle) {
    case 0: result = r; break;
    case 1: result = Square(r.TopLeft()); break;
    case 2: result = Square(r.MidTop()); break;
    case 3: result = Square(r.TopRight()); break;
    case 4: result = Square(r.MidRight()); break;
    case 5: result = Square(r.BotRight()); break;
    case 6: result = Square(r.MidBottom()); break;
    case 7: result = Square(r.BotLeft()); break;
    case 8: result = Square(r.MidLeft()); break;
    default: return SRect();
  }
  if (handle > 0 && !display_->CanEdit()) return SRect();
  // Takes off the left margin that Scale added; SetGraphicLinkRect therefore does not subtract it.
  result.Offset(-LeftMargin(), 0);
  return result;
}

void TextLinkHighlighter::DrawGraphicLink(const Link* link) {
  DrawGraphicLink(link, SourceTop(link) - display_->TopMargin());
}

void TextLinkHighlighter::DrawTextLink(const Link* link) {
  Frame(LinkFrame(link), display_->LinkColor(link));
}

SRect TextLinkHighlighter::ScaledGraphicsLinkRect(const Link* link) const {
  ThrowIfNot(link != nullptr, "a graphic link to scale");
  SRect r = link->GetGraphicRect();
  // The rectangle of a link that is not graphic is returned as stored, without scale, margin or
  // spacing.
  if (!link->IsGraphicLink()) return r;
  r.Offset(Round(GetPictureFrame(link->GetSourceStart()).Left() * PictureScale()), 0);
  return Scale(r);
}

void TextLinkHighlighter::DrawGraphicLink(const Link* link, std::int32_t dy) {
  const PColor color = display_->LinkColor(link);
  Frame(ResizeHandleRect(link, dy, 0), color);
  if (!display_->CanEdit()) return;
  for (int n = 1; n <= 8; ++n) Paint(ResizeHandleRect(link, dy, n), color);
}

// Vertically this reverses Scale and dy. With scale 2, spacing 4 and dy 100, a stored top of 10 is
// shown at 10 * 2 + 4 + 100 = 124; here 124 - 4 - 100 = 20, and 20 / 2 is 10 again.
void TextLinkHighlighter::SetGraphicLinkRect(Link* link, std::int32_t dy, const SRect& r) const {
  ThrowIfNot(link != nullptr, "a graphic link to place");
  const double s = PictureScale();
  SRect stored = r;
  // r is in the handles' coordinates, which already leave the margin out.
  stored.Offset(-Round(GetPictureFrame(link->GetSourceStart()).Left() * s), -Spacing() - dy);
  link->SetGraphicRect(ScaledBy(stored, 1.0 / s));
}

// A corner handle moves two edges and a middle one a single edge: 1 sets top and left, 4 only the
// right. Handle 0 matches no case, so dragging the rectangle itself does not move it.
SRect TextLinkHighlighter::MoveResizeHandle(const SRect& r, int handle,
                                            const SPoint& point) const {
  SRect moved = r;
  if (handle == 1 || handle == 2 || handle == 3) moved.SetTop(point.v);
  if (handle == 5 || handle == 6 || handle == 7) moved.SetBottom(point.v);
  if (handle == 1 || handle == 7 || handle == 8) moved.SetLeft(point.h);
  if (handle == 3 || handle == 4 || handle == 5) moved.SetRight(point.h);
  moved.Fixup();
  return moved;
}

void TextLinkHighlighter::RevealLinkFrames(const LinkBundle& links) {
  display_->FocusDraw(display_->GetPane());
  for (const Link* link : links)
    if (ShowFrameFor(link)) FrameLink(link);
}

SRect TextLinkHighlighter::ScaledPictureFrame(std::int32_t offset) const {
  return Scale(GetPictureFrame(offset));
}

SRect TextLinkHighlighter::Scale(const SRect& r) const {
  SRect scaled = ScaledBy(r, PictureScale());
  scaled.Offset(LeftMargin(), Spacing());
  return scaled;
}

SRect TextLinkHighlighter::GetPictureFrame(std::int32_t offset) const {
  const TextPanePictures* pictures = display_->Pictures();
  if (pictures == nullptr) return SRect();
  // A negative index, as IndexOfPictureAt gives without pictures, is raised to 0, so the first
  // picture's frame stands in when the offset has none of its own.
  return pictures->GetPictureFrame(std::max(0, IndexOfPictureAt(offset)));
}

void TextLinkHighlighter::FrameLink(const Link* link) {
  if (!display_->CanEditContent()) return;
  // Has to be made before the stroke colour changes and lives until the link is drawn.
  const StColorPenState saved;
  if (dc_ != nullptr) dc_->SetStroke(display_->LinkColor(link));
  DrawLink(link);
}

void TextLinkHighlighter::DrawLink(const Link* link) {
  if (link->IsGraphicLink())
    DrawGraphicLink(link);
  else
    DrawTextLink(link);
}

bool TextLinkHighlighter::LinkIsValid(const Link* link) const {
  const LinkBundle links = display_->Links();
  return link != nullptr && links.IndexOf(link) < links.size();
}

// Validity is tested first because it also rules out null before the link is asked for its kind.
// Graphic links are framed whatever the policy says; text links need its consent.
bool TextLinkHighlighter::ShowFrameFor(const Link* link) const {
  const TextPolicy* policy = display_->GetTextPolicy();
  return LinkIsValid(link) &&
         (link->IsGraphicLink() || (policy != nullptr && policy->ShowLinkFrames()));
}

int TextLinkHighlighter::IndexOfPictureAt(std::int32_t offset) const {
  const TextPanePictures* pictures = display_->Pictures();
  return pictures != nullptr ? pictures->IndexOfPictureAt(offset) : -1;
}

std::int32_t TextLinkHighlighter::LeftMargin() const {
  const TextPolicy* policy = display_->GetTextPolicy();
  return policy != nullptr ? policy->LeftMargin(display_->Viewing()) : 0;
}

// 1 without pictures, which leaves sizes unchanged and keeps the division in SetGraphicLinkRect
// defined.
double TextLinkHighlighter::PictureScale() const {
  const TextPanePictures* pictures = display_->Pictures();
  return pictures != nullptr ? pictures->ScaleFactor() : 1.0;
}

std::int32_t TextLinkHighlighter::Spacing() const {
  const TextPolicy* policy = display_->GetTextPolicy();
  return policy != nullptr ? policy->Spacing(display_->Viewing()) : 0;
}

std::int32_t TextLinkHighlighter::SourceTop(const Link* link) const {
  return display_->GetPosition(std::max(0, link->GetSourceStart())).v;
}

// Converts in place, so a point must be passed only once; without a pane it stays as it was.
void TextLinkHighlighter::ToLocal(SPoint& point) const {
  if (const LPane* pane = display_->GetPane()) pane->PortToLocalPoint(point);
}

// An empty polygon, which LinkFrame returns when there is nothing to outline, draws nothing and
// leaves the focus alone.
void TextLinkHighlighter::Frame(const SPolygon& polygon, const PColor& color) {
  if (polygon.Count() == 0) return;
  if (dc_ != nullptr) {
    color.Stroke(dc_);
    polygon.Frame(dc_);
    return;
  }
  display_->FocusDraw(display_->GetPane());
  color.Foreground();
  polygon.Frame();
}

void TextLinkHighlighter::Frame(const SRect& rect, const PColor& color) {
  SPolygon polygon;
  for (const SPoint& corner : {rect.TopLeft(), rect.TopRight(), rect.BotRight(), rect.BotLeft()})
    polygon.Add(corner);
  Frame(polygon, color);
}

// Unlike Frame, this does not focus the pane. Without a context it relies on an earlier call
// having done so, as the framing that precedes it in DrawGraphicLink does.
void TextLinkHighlighter::Paint(const SRect& rect, const PColor& color) {
  if (dc_ != nullptr) {
    color.Fill(dc_);
    dc_->FillRect(rect.AsCGRect());
    return;
  }
  color.Foreground();
  rect.Paint();
}
