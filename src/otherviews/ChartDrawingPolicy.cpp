/*
 * Draws a chart of notes as boxes joined by elbow connectors and tells which part of a box a point
 * hits. Drawing, hit testing and mouse tracking take their geometry from the same rectangle
 * methods, so a change to WidgetRect or BadgeRect moves both the picture and its hit area.
 * DrawNode paints one box, Finish adds the connectors below a parent, and TrackWidget follows a
 * press on the expand triangle. TitleRect and DrawTitle store the title's rectangle in the
 * LayoutInfo, where title editing picks it up. The Tovra variant builds on these, adding a real
 * badge area and a link handle on selected notes.
 */
#include "otherviews/ChartDrawingPolicy.h"

#include <algorithm>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/geometry/AbstractView.h"
#include "foundation/geometry/SLine.h"
#include "foundation/seams/SMouse.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/PartCode.h"
#include "map/drawing/SShape.h"
#include "model/document/Colors.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

// The areas of a box that GetPart distinguishes, beyond the codes PartCode names.
constexpr int kUpperHalf = 5;
constexpr int kLowerHalf = 6;
constexpr int kInto = 7;
constexpr int kLinkHandle = 12;
constexpr int kLargestDogEar = 24;
constexpr double kConnectorShade = 0.15;

}  // namespace

// A layout scale of 20 gives 20 / 4 + 8 = 13. A height of 0 means no widget, and the methods that
// subtract half of it rely on that for notes that are not containers.
int ChartDrawingPolicy::WidgetHeight(const LayoutInfo* info) const {
  if (info == nullptr || !info->IsContainer()) return 0;
  return int(info->layoutScale / 4 + 8);
}

SRect ChartDrawingPolicy::WidgetRect(const LayoutInfo* info, const SRect& r) const {
  const int b = WidgetHeight(info) / 2;
  if (b == 0) return SRect();
  const std::int32_t middle = r.Center().v;
  // The widget is half as wide as it is high and touches the right edge: height 13 gives b = 6, so
  // a box ending at 100 with its middle at 50 gets 94 to 100 across and 44 to 56 down.
  return SRect(r.Right() - b, middle - b, r.Right(), middle + b);
}

// Leaves a closed triangle pointing right as the current path; the caller fills it.
void ChartDrawingPolicy::WidgetPolygon(const SRect& rect) const {
  DC* dc = GetDC();
  dc->BeginPath();
  dc->MoveToPoint(rect.Left(), rect.Top());
  dc->AddLineToPoint(rect.Right(), rect.Center().v);
  dc->AddLineToPoint(rect.Left(), rect.Bottom());
  dc->ClosePath();
}

int ChartDrawingPolicy::DogEarSize(const LayoutInfo*, const SRect& r) const {
  // Text size 12 in a box 18 high gives 9. In a box 5 high it gives 2, too small to draw, so the
  // answer is 0; otherwise it is 3 to 24.
  const int size = std::min(GetTextSize(), r.Height() / 2);
  if (size <= 2) return 0;
  return std::min(size, kLargestDogEar);
}

SRect ChartDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
  SRect title = r;
  title.Inset(1, 1);
  const int dogEar = DogEarSize(info, r);
  // Keeps the title clear of the dog ear, unless the ear would take up the whole width.
  if (dogEar < title.Width()) title.SetLeft(title.Left() + dogEar);
  if (info != nullptr) info->titleRect = title;
  return title;
}

SRect ChartDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& r) const {
  const SRect& frame = info != nullptr ? info->frame : r;
  // An empty rectangle at the corner: the plain chart reserves no room for a badge.
  return SRect(frame.Left(), frame.Top(), frame.Left(), frame.Top());
}

PColor ChartDrawingPolicy::GetColor(const Node* note) const {
  return Colors::Lighter(Colors::Desaturate(note->GetColor("Color")), 0);
}

int ChartDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap&, const SPoint& point) {
  if (info == nullptr || !info->frame.PtInRect(point)) return BackgroundPart();
  const SRect& r = info->frame;
  // Tested before the thirds, because the triangle lies inside the right-hand one.
  if (info->IsContainer() && WidgetRect(info, r).PtInRect(point)) return PartCode::kExpandWidget;
  // In a box 90 wide, the last 30 mean into the note; the rest splits at the middle into upper and
  // lower half.
  if (point.h >= r.Left() + r.Width() * 2 / 3) return kInto;
  return point.v < r.Center().v ? kUpperHalf : kLowerHalf;
}

void ChartDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r, bool) {
  if (info == nullptr || info->note == nullptr) return;
  const Node* note = info->note;
  const bool selected = info->IsSelected();
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  const PColor stroke = GetColor(note);
  stroke.Foreground();
  stroke.Stroke(dc, 1.0);
  note->GetColor("Color").Fill(dc, 1.0);
  dc->PenSize(1);
  if (info->IsContainer()) {
    const SChartShape shape(r, WidgetHeight(info) / 2);
    if (selected) {
      shape.Fill(dc);
      StDrawingState clip(dc);
      // The clip keeps DrawFill inside the container's outline. It belongs to the inner drawing
      // state, which ends with this block, before the title is drawn.
      shape.Clip(dc);
      DrawFill(info, r);
    } else {
      shape.Frame(dc);
    }
  } else if (selected) {
    r.Fill(dc);
  } else {
    r.Frame(dc);
  }
  SRect title = r;
  title.SetLeft(title.Left() + 2);
  // The title comes first, so that the widget, badge and dog ear are painted over it where they
  // meet.
  DrawTitle(info, title, selected);
  DrawWidget(info, r);
  DrawBadge(info, BadgeRect(info, r), selected);
  if (note->HasText()) DrawDogEar(info, r);
}

void ChartDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect& r, bool selected) {
  const Node* note = info->note;
  const int size = info->textSize;
  // Text this small is not drawn, and the stored title rectangle is left alone.
  if (size <= 6) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  SRect t = TitleRect(info, r);
  ChooseFont(note).Use(dc, size);
  const PColor outline = note->GetOutlineColor();
  const PColor text = selected ? PColor::GetBackground() : outline;
  outline.Background();
  // Keeps the text from running under the expand triangle.
  if (info->IsContainer()) t.SetRight(t.Right() - WidgetHeight(info) / 2);
  const int measured = int(info->spare1);
  if (measured >= 1) {
    // Centres the measured text: a rectangle 40 high with text 20 high gives half = 10, and the
    // top moves down by 11. Text as tall as the rectangle stays at the top.
    const int half = (t.Height() - measured + 1) / 2;
    if (half > 0) t.SetTop(t.Top() + half + 1);
  } else {
    t.SetBottom(t.Top() + measured);
  }
  // Replaces the rectangle stored by TitleRect with the one the text is really drawn in, which
  // TitleEditingIndent measures from.
  info->titleRect = t;
  t.Clip(dc);
  std::unique_ptr<TextBoxStyle> style =
      CreateStyleFor(info, size, int(note->GetLong("NameLeading")));
  style->color = text;
  t.Draw(dc, UnicodeString(ShownNames::Of(*note), true), 0, style.get());
}

void ChartDrawingPolicy::DrawDogEar(const LayoutInfo* info, const SRect& r) {
  const int d = DogEarSize(info, r);
  // DogEarSize answers either 0 or at least 3, so this test means that there is no dog ear.
  if (d < 3 || info == nullptr || info->note == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  const SRect corner(r.Left(), r.Bottom() - d, r.Left() + d, r.Bottom());
  SRect paper = corner;
  paper.Inset(1, 1);
  // Covers the box's own fill under the folded corner; the inset spares the outer edge.
  paper.Fill(dc, PColor::GetBackground(), 1.0);
  const PColor color = GetColor(info->note);
  SLine(corner.Left(), corner.Top(), corner.Right(), corner.Top()).Draw(dc, color, 1);
  SLine(corner.Right(), corner.Top(), corner.Right(), corner.Bottom()).Draw(dc, color, 1);
  SLine(corner.Right(), corner.Bottom(), corner.Left(), corner.Top()).Draw(dc, color, 1);
}

void ChartDrawingPolicy::Finish(LayoutMap& map, const Node* parent, const SRect&) {
  if (parent == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  dc->PenSize(1);
  DrawConnectors(map, parent, PColor::Black().Mix(PColor::GetBackground(), kConnectorShade));
}

void ChartDrawingPolicy::DrawConnectors(const LayoutMap& map, const Node* note,
                                        const PColor& color) {
  const LayoutInfo* info = map.Get(note);
  // A collapsed or invisible note ends the descent, so nothing below it gets a connector.
  if (info == nullptr || !info->expanded || !info->visible) return;
  const SRect& p = info->frame;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    const LayoutInfo* childInfo = map.Get(child);
    if (childInfo == nullptr || !childInfo->visible) continue;
    const SRect& c = childInfo->frame;
    const std::int32_t yp = p.Center().v, yc = c.Center().v;
    // The bend lies halfway across the gap: a parent ending at 100 and a child starting at 140
    // turn at 120. With equal middles the line is straight.
    const std::int32_t xm = (p.Right() + c.Left()) / 2;
    SLine line;
    line.SetPoints(4);
    line[0] = SPoint(p.Right(), yp);
    line[1] = SPoint(xm, yp);
    line[2] = SPoint(xm, yc);
    line[3] = SPoint(c.Left(), yc);
    line.Draw(GetDC(), color, 1);
    if (child->HasChildren()) DrawConnectors(map, child, color);
  }
}

void ChartDrawingPolicy::FillTriangle(const SRect& rect, const PColor& color) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  color.Fill(dc, 1.0);
  WidgetPolygon(rect);
  dc->FillPath();
}

bool ChartDrawingPolicy::TrackWidget(const LayoutInfo* info) {
  if (info == nullptr) return false;
  SRect triangle = WidgetRect(info, info->frame);
  triangle.Inset(1, 1);
  const PColor foreground = PColor::GetForeground(), background = PColor::GetBackground();
  bool inside = false;
  SPoint where;
  // Repaints the triangle on every pass, highlighted only while the mouse is over its bounding
  // rectangle.
  while (SMouse::IsDown(where)) {
    const SPoint local = pane_ != nullptr ? pane_->PortToLocalPoint(where) : where;
    inside = triangle.PtInRect(local);
    FillTriangle(triangle, inside ? foreground.Mix(background) : background);
  }
  // The point of release decides, so dragging off the triangle before letting go cancels the
  // click.
  const SPoint local = pane_ != nullptr ? pane_->PortToLocalPoint(where) : where;
  return triangle.PtInRect(local);
}

// Product chart.

PColor TovraChartDrawingPolicy::GetColor(const Node* note) const {
  return note->GetOutlineColor();
}

void TovraChartDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& r, bool expanded) {
  ChartDrawingPolicy::DrawNode(info, r, expanded);
  // Drawn after the base box, so the handle lies on top of it.
  if (info != nullptr && info->IsSelected()) DrawLinkWidget(info, r);
}

SRect TovraChartDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const {
  if (info == nullptr || !info->IsSelected()) return SRect();
  // A square of at most 12, left out at 7 or less. With height 20, right edge 200 and widget
  // height 13, it spans 182 to 194, clear of the triangle.
  const int a = std::min(r.Height(), kLinkHandle);
  if (a <= 7) return SRect();
  const std::int32_t right = r.Right() - WidgetHeight(info) / 2;
  return SRect(right - a, r.Top(), right, r.Top() + a);
}

SRect TovraChartDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& r) const {
  const SRect& frame = info != nullptr ? info->frame : r;
  if (frame.Height() <= 9) return SRect();
  int side = frame.Height();
  std::int32_t top = frame.Top();
  const int small = info != nullptr ? info->textSize + 4 : side;
  // A box 30 high with text size 12 gets a badge of 16, moved down by 7 to stay centred; a low box
  // uses its full height.
  if (small < side) {
    top += (side - small) / 2;
    side = small;
  }
  return SRect(frame.Left(), top, frame.Left() + side, top + side);
}

SRect TovraChartDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
  SRect title = ChartDrawingPolicy::TitleRect(info, r);
  // Makes room for the square badge by moving the title right by its own height.
  if (info != nullptr && info->HasBadge()) title.SetLeft(title.Left() + title.Height());
  return title;
}

SRect TovraChartDrawingPolicy::TitleEditingRect(const LayoutInfo* info, const SRect& r,
                                                int) const {
  return info != nullptr ? info->frame : r;
}

int TovraChartDrawingPolicy::TitleEditingIndent(const LayoutInfo* info, const SRect&, int) const {
  if (info == nullptr) return 0;
  // Editing covers the whole frame, so this indent brings the edited text to the drawn title: a
  // title 20 from the frame's edge gives 16. It depends on the rectangle last stored in the
  // LayoutInfo.
  const int indent = info->titleRect.Left() - info->frame.Left();
  return indent > 4 ? indent - 4 : indent;
}

int TovraChartDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap& map,
                                     const SPoint& point) {
  if (info == nullptr) return BackgroundPart();
  // Badge and link handle are tested first, since the base method would claim the same points as
  // halves or into.
  if (BadgeRect(info, info->frame).PtInRect(point)) return PartCode::kBadge;
  if (info->IsSelected() && GetLinkWidgetRect(info, info->frame).PtInRect(point)) {
    return PartCode::kLinkWidget;
  }
  return ChartDrawingPolicy::GetPart(info, map, point);
}
