/*
 * Routes a link or stub between note frames, then draws it, its arrowhead and its label, and tests
 * clicks against the same geometry. Layout comes first: it stores the path in the record and drops
 * the stored arrowhead, which the next draw builds again from the new path. Drawing has two
 * parallel routes, one through a drawing context and one into the port, and the context versions
 * of the link and label turn to the port when given no context. Label placement rests on the path
 * points around a third of the way along, so drawing, hit testing and the visibility check must
 * agree on them.
 */
#include "map/PlainLinkPolicy.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/text/UnicodeString.h"
#include "map/Arrow.h"
#include "map/LinkInfo.h"
#include "model/links/Link.h"
#include "model/links/LinkStyle.h"
#include "model/notes/Node.h"

namespace {

// Steep values of opposite sign tell top from bottom; the left and right pads both report 0.
constexpr double kTopTangent = -1000;
constexpr double kBottomTangent = 1000;
constexpr int kSmallestHead = 6;
constexpr double kHeadMiterLimit = 20;
// Bold is 3 wide in a context but 2 in the port.
constexpr double kBoldWidth = 3;
constexpr double kPortBoldWidth = 2;
// The marching dashes of a link in the neighbourhood.
constexpr int kMarchCycle = 31;
// A label's box around its anchor, and how far each priority moves it down.
constexpr int kLabelHalfHeight = 10;
constexpr int kLabelPadding = 5;
constexpr int kLabelStep = 10;
constexpr int kPortLabelHalfHeight = 6;
constexpr int kPortLabelBaseline = 3;
// Context labels need more than 6 points; port labels at least 7.
constexpr int kContextLabelMinimum = 7;
constexpr int kPortLabelMinimum = 7;

// How near a click must come to a link's line to hit it, in pixels; how much
// wider a selected link is drawn.
constexpr double kHitSlop = 4;
constexpr double kSelectedExtraWidth = 2;

// The distance from the point to the segment from a to b.
double DistanceToSegment(SPoint point, SPoint a, SPoint b) {
  // Widened to double before subtracting, so distant coordinates cannot overflow.
  const double dx = double(b.h) - a.h, dy = double(b.v) - a.v;
  const double px = double(point.h) - a.h, py = double(point.v) - a.v;
  const double length = dx * dx + dy * dy;
  // t is the nearest spot along the segment, held to 0..1 so that points past an end measure to
  // that end. For a segment from (0,0) to (10,0), the point (5,3) is 3 away, while (14,3) is
  // clamped to the end and is 5 away. A segment of no length counts as its single point.
  const double t = length == 0 ? 0 : std::clamp((px * dx + py * dy) / length, 0.0, 1.0);
  return std::hypot(px - t * dx, py - t * dy);
}

// Coordinates far apart must not overflow when subtracted.
double Mid(std::int32_t a, std::int32_t b) {
  return (double(a) + b) / 2;
}

}  // namespace

void PlainLinkPolicy::TopPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.MidTop();
  tangent = kTopTangent;
}

void PlainLinkPolicy::BottomPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.MidBottom();
  tangent = kBottomTangent;
}

void PlainLinkPolicy::LeftPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.MidLeft();
  tangent = 0;
}

void PlainLinkPolicy::RightPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.MidRight();
  tangent = 0;
}

// Picks one pad on each note from the way the centres lie apart. The first choice is source side
// to destination top or bottom; the two later tests replace either end when the link is clearly
// steep or flat. With notes 100 by 40, an offset of (300,200) keeps the first choice, right side
// to top. An offset of (60,200) leaves from the bottom and enters at the top, and (300,20) runs
// from right side to left side.
void PlainLinkPolicy::LayoutLink(LinkInfo& record) {
  const SRect& source = record.sourceRect;
  const SRect& dest = record.destRect;
  const SPoint from = source.Center(), to = dest.Center();
  const double dx = double(to.h) - from.h, dy = double(to.v) - from.v;
  // The clear space between the facing sides, negative when the notes overlap on that axis:
  // centres 60 apart with widths of 100 give 60 - 50 - 50 = -40.
  const double hGap = std::trunc(std::abs(dx) - source.Width() / 2 - dest.Width() / 2);
  const double vGap = std::trunc(std::abs(dy) - source.Height() / 2 - dest.Height() / 2);

  SPoint start, end;
  double startTangent = 0, endTangent = 0;
  if (dx > 0) {
    RightPad(source, start, startTangent);
  } else {
    LeftPad(source, start, startTangent);
  }
  if (dy > 0) {
    TopPad(dest, end, endTangent);
  } else {
    BottomPad(dest, end, endTangent);
  }
  // A mostly vertical link leaves from the top or bottom.
  if (hGap < source.Width() && std::abs(dx) < 1.05 * std::abs(dy)) {
    if (dy > 0) {
      BottomPad(source, start, startTangent);
    } else {
      TopPad(source, start, startTangent);
    }
  }
  // A mostly horizontal link enters from the side.
  if (vGap < 1 || std::abs(dx) > 2.1 * std::abs(dy)) {
    if (dx > 0) {
      LeftPad(dest, end, endTangent);
    } else {
      RightPad(dest, end, endTangent);
    }
  }
  record.path.Set(start, end);
  record.sourceTangent = startTangent;
  record.destTangent = endTangent;
  // DrawArrow reuses a stored head without looking at the tip, so one kept from the old route
  // would be drawn in the old place.
  record.arrow.reset();
}

// The stub comes down onto the middle of the note's top edge. Its second point is the arrow's tip,
// so the order of the points matters.
void PlainLinkPolicy::LayoutInStub(LinkInfo& record) {
  const SRect& dest = record.destRect;
  const std::int32_t h = dest.MidTop().h;
  record.path.Set(SPoint(h, Coordinates::Wrap(std::int64_t(dest.Top()) - kStubLength)),
                  SPoint(h, dest.Top()));
  record.arrow.reset();
}

void PlainLinkPolicy::LayoutOutStub(LinkInfo& record) {
  const SRect& source = record.sourceRect;
  const std::int32_t h = source.MidBottom().h;
  // This one also runs downwards, starting at the note's bottom edge, which lets DrawInStub draw
  // both kinds.
  record.path.Set(SPoint(h, source.Bottom()),
                  SPoint(h, Coordinates::Wrap(std::int64_t(source.Bottom()) + kStubLength)));
  record.arrow.reset();
}

PColor PlainLinkPolicy::LinkColor(const LinkInfo& record) const {
  if (record.link == nullptr) return PColor::Black();
  const std::string name = record.link->GetColorString();
  const Node* source = record.link->SourceNode();
  // The source note resolves the colour name; without a source the name is read directly, and a
  // record with no link is black.
  return source != nullptr ? source->TranslateColor(name) : PColor(name);
}

// Sets the stroke and fill colour that the context versions of DrawLink and DrawInStub rely on,
// since neither sets one itself.
void PlainLinkPolicy::Draw(DC* dc, LinkInfo& record) {
  StDrawingState state(dc);
  const PColor color = LinkColor(record);
  if (dc != nullptr) {
    color.Stroke(dc);
    color.Fill(dc);
  }
  switch (record.kind) {
    case LinkInfo::kLink:
      DrawLink(dc, record);
      break;
    case LinkInfo::kInStub:
      DrawInStub(dc, record);
      break;
    case LinkInfo::kOutStub:
      DrawOutStub(dc, record);
      break;
    default:
      break;
  }
}

void PlainLinkPolicy::Draw(LinkInfo& record) {
  switch (record.kind) {
    case LinkInfo::kLink:
      DrawLink(record);
      break;
    case LinkInfo::kInStub:
      DrawInStub(record);
      break;
    case LinkInfo::kOutStub:
      DrawOutStub(record);
      break;
    default:
      break;
  }
}

void PlainLinkPolicy::ChooseLineStyle(DC* dc, LinkInfo& record) {
  const LinkStyle style = record.link != nullptr ? record.link->GetStyle() : LinkStyle(0);
  // Selection adds to the style's width, so a selected bold link is 3 + 2 = 5 wide.
  dc->PenSize((style.IsBold() ? kBoldWidth : 1) + (record.selected ? kSelectedExtraWidth : 0));
  if (record.Neighborhood()) {
    // The dashes 27 and 4 add up to the cycle of 31, so the pattern meets itself when the phase
    // wraps. Marching takes precedence over the link's own dotted or dashed style.
    dc->LineDash(kMarchCycle - record.AnimationState(), {27, 4});
    record.AnimationCycle(kMarchCycle);
  } else if (style.IsDotted()) {
    if (style.IsDashed()) {
      DotDashed(dc);
    } else {
      Dotted(dc);
    }
  } else if (style.IsDashed()) {
    Dashed(dc);
  } else {
    Solid(dc);
  }
}

void PlainLinkPolicy::Dotted(DC* dc) {
  dc->LineDash(0, {2, 2});
}

void PlainLinkPolicy::Dashed(DC* dc) {
  dc->LineDash(0, {11, 6});
}

void PlainLinkPolicy::DotDashed(DC* dc) {
  dc->LineDash(0, {17, 4, 4, 4});
}

void PlainLinkPolicy::Solid(DC* dc) {
  dc->LineDash(0, {});
}

// Links outside the neighbourhood fade to the policy's opacity unless they are selected.
void PlainLinkPolicy::ChooseOpacity(DC* dc, LinkInfo& record) {
  dc->Opacity(record.Neighborhood() || record.selected ? 1.0 : NeighborhoodOpacity());
}

void PlainLinkPolicy::DoDrawLink(DC* dc, LinkInfo& record) {
  record.path.Draw(dc);
}

// Gives DrawArrow the point from which the head takes its direction. The path needs at least two
// points, which callers check first; with two or three, the point before the tip serves.
SPoint PlainLinkPolicy::ArrowBase(const LinkInfo& record) {
  const SLine& path = record.path;
  const int n = path.Count();
  if (n <= 3) return path[n - 2];
  const SPoint& tip = path[n - 1];
  // Distances are compared squared, which saves a root. For size 10 the reach is 100: a point 6
  // from the tip gives 36 and is passed over, one 20 away gives 400 and is taken. If none is far
  // enough, the first point is used.
  const double reach = double(record.arrowSize) * record.arrowSize;
  for (int i = n - 4; i >= 0; --i) {
    const double dh = double(path[i].h) - tip.h, dv = double(path[i].v) - tip.v;
    if (dh * dh + dv * dv > reach) return path[i];
  }
  return path[0];
}

void PlainLinkPolicy::DrawLink(DC* dc, LinkInfo& record) {
  if (dc == nullptr) {
    DrawLink(record);
    return;
  }
  if (!record.IsVisible() || record.path.Count() < 2) return;
  {
    // The inner block ends this state before the label is drawn, so the link's dashes, width and
    // opacity do not carry over to the text.
    StDrawingState state(dc);
    ChooseLineStyle(dc, record);
    ChooseOpacity(dc, record);
    DoDrawLink(dc, record);
    const SPoint tip = record.path[record.path.Count() - 1];
    DrawArrow(dc, record, tip, ArrowBase(record), record.arrowSize);
  }
  DrawPathname(dc, record);
}

// The port version draws a solid line: dashes, opacity and the extra width of a selected link are
// applied only in a context.
void PlainLinkPolicy::DrawLink(LinkInfo& record) {
  if (!record.IsVisible() || record.path.Count() < 2) return;
  const bool bold = record.link->GetStyle().IsBold();
  record.path.Draw(LinkColor(record), bold ? int(kPortBoldWidth) : 1);
  const SPoint tip = record.path[record.path.Count() - 1];
  DrawArrow(nullptr, record, tip, ArrowBase(record), record.arrowSize);
  DrawPathname(record);
}

void PlainLinkPolicy::DrawArrow(DC* dc, LinkInfo& record, const SPoint& tip, const SPoint& from,
                                int size) {
  if (size == 0) return;
  // The head is built once per layout and kept in the record. While one is stored, the tip, origin
  // and a nonzero size passed in have no effect.
  if (!record.arrow) {
    if (size < kSmallestHead) return;
    const double direction = std::atan2(double(tip.v) - from.v, double(tip.h) - from.h);
    record.arrow = std::make_unique<Arrow>(direction, tip, size);
  }
  if (dc != nullptr) {
    dc->MiterLimit(kHeadMiterLimit);
    record.arrow->Draw(dc);
  } else {
    record.arrow->Draw();
  }
}

void PlainLinkPolicy::DrawInStub(DC* dc, LinkInfo& record) {
  if (!record.IsVisible() || record.path.Count() < 2) return;
  record.path.Draw(dc);
  DrawArrow(dc, record, record.path[1], record.path[0], record.arrowSize);
}

void PlainLinkPolicy::DrawOutStub(DC* dc, LinkInfo& record) {
  DrawInStub(dc, record);
}

void PlainLinkPolicy::DrawInStub(LinkInfo& record) {
  if (!record.IsVisible() || record.path.Count() < 2) return;
  record.path.Draw(LinkColor(record), 1);
  DrawArrow(nullptr, record, record.path[1], record.path[0], record.arrowSize);
}

void PlainLinkPolicy::DrawOutStub(LinkInfo& record) {
  DrawInStub(record);
}

// Both drawing and HitBy ask here, so a label that is hidden by its link or too small to draw
// cannot be clicked either.
std::string PlainLinkPolicy::LabelToDraw(const LinkInfo& record, int minimumSize) const {
  // Cheapest first: most links show no label, and visibility asks the ends.
  if (TextSize() < minimumSize || record.path.Count() < 2) return {};
  if (record.link == nullptr || !record.link->ShowLabel() || !record.IsVisible()) return {};
  return record.link->Label();
}

// The anchor lies a third of the way from point n/3 to the next one. For a path from (0,0) to
// (90,60) that is (30,20); a label 40 wide then gets a box from 5 to 55 across and 10 to 30 down,
// and priority 2 moves it down by 20. The path must have at least one point.
SRect PlainLinkPolicy::LabelBox(const LinkInfo& record, int labelWidth) {
  const SLine& path = record.path;
  const int n = path.Count();
  const int i = n / 3;
  const int j = std::min(i + 1, n - 1);
  const std::int32_t h = Coordinates::Truncate((2.0 * path[i].h + path[j].h) / 3);
  const std::int32_t v = Coordinates::Truncate((2.0 * path[i].v + path[j].v) / 3);
  SRect box(h, v, h, v);
  box.Inflate(labelWidth / 2 + kLabelPadding, kLabelHalfHeight);
  box.Offset(0, kLabelStep * record.priority);
  return box;
}

bool PlainLinkPolicy::HitBy(const LinkInfo& record, SPoint point) const {
  if (!record.IsVisible() || record.path.Count() < 2) return false;
  for (int i = 1; i < record.path.Count(); ++i) {
    if (DistanceToSegment(point, record.path[i - 1], record.path[i]) <= kHitSlop) return true;
  }
  const std::string label = LabelToDraw(record, kContextLabelMinimum);
  if (label.empty()) return false;
  // Measured at the same text size as DrawPathname uses, so the clickable box matches the drawn
  // one.
  SFont font;
  font.Size(TextSize());
  return LabelBox(record, font.NeededWidth(UnicodeString(label, true))).PtInRect(point);
}

// A label is centred on its route between the points a third of the way
// along, moved down by its priority, and is no taller than twice its text
// size around that: a label whose rows all lie above or below the bounds
// paints nothing there, however wide it is. A large map's labels are mostly
// such, and measuring each one costs more than drawing the few shown.
bool PlainLinkPolicy::LabelMayShowIn(const LinkInfo& record, const SRect& bounds) const {
  const SLine& path = record.path;
  if (path.Count() < 2) return true;
  const int i = path.Count() / 3;
  const int j = std::min(i + 1, path.Count() - 1);
  const std::int64_t shift = std::int64_t(kLabelStep) * record.priority;
  // The larger half height covers both the context and the port box. At text size 12 the reach is
  // 10 + 24 = 34, so points at heights 100 and 160 with priority 1 span 76 to 204, and bounds
  // starting at 210 rule the label out.
  const std::int64_t reach = std::max(kLabelHalfHeight, kPortLabelHalfHeight) + 2 * std::int64_t(TextSize());
  const std::int64_t top = std::int64_t(std::min(path[i].v, path[j].v)) + shift - reach;
  const std::int64_t bottom = std::int64_t(std::max(path[i].v, path[j].v)) + shift + reach;
  return bottom >= bounds.Top() && top <= bounds.Bottom();
}

void PlainLinkPolicy::DrawPathname(DC* dc, LinkInfo& record) {
  // Contexts that report themselves as Quickdraw take the port version too.
  if (dc == nullptr || dc->IsQuickdraw()) {
    DrawPathname(record);
    return;
  }
  const std::string label = LabelToDraw(record, kContextLabelMinimum);
  if (label.empty()) return;
  StDrawingState state(dc);
  // In the label's own size, as HitBy measures it: the context's font is
  // the device's, far larger on a printer's page than on the screen.
  SFont font;
  font.Use(dc, TextSize());
  const PColor color = LinkColor(record);
  color.Stroke(dc);
  color.Fill(dc);
  const UnicodeString text(label, true);
  const SRect box = LabelBox(record, SRect().Measure(dc, text));
  box.DrawLine(dc, text, 1);
}

void PlainLinkPolicy::DrawPathname(LinkInfo& record) {
  const std::string label = LabelToDraw(record, kPortLabelMinimum);
  if (label.empty()) return;
  SFont font;
  font.Size(TextSize());
  font.Use();
  const UnicodeString text(label, true);
  const SLine& path = record.path;
  const int i = path.Count() / 3;
  const int j = std::min(i + 1, path.Count() - 1);
  // The port label is anchored midway between the two points, unlike LabelBox: a path from (0,0)
  // to (90,60) gives (45,30). LabelMayShowIn still holds, as it spans both points' heights.
  const std::int32_t h = Coordinates::Truncate(Mid(path[i].h, path[j].h));
  const std::int32_t v = Coordinates::Truncate(Mid(path[i].v, path[j].v));
  SRect box(h, v, h, v);
  box.Inflate(font.NeededWidth(text) / 2 + kLabelPadding, kPortLabelHalfHeight);
  box.Offset(0, kLabelStep * record.priority);
  // The veil goes down before the text, which it would otherwise cover.
  Lighten(box);
  SRect line = box;
  line.Inset(kLabelPadding, 0);
  // Lifts the line's bottom 3 pixels above that of the box, which is 12 high.
  line.SetBottom(box.Bottom() - kPortLabelBaseline);
  line.DrawLine(label, 0);
}

void PlainLinkPolicy::Lighten(const SRect& rect) {
  // White over a grey of 0x3000: a light veil under the label.
  PColor veil(0xFFFF - 0x3000 / 4, 0xFFFF - 0x3000 / 4, 0xFFFF - 0x3000 / 4);
  rect.Fill(veil);
  SRect inner = rect;
  inner.Inset(2, 2);
  inner.Fill(veil);
}
