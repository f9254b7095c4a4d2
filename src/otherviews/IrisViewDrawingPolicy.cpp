/*
 * Paints the notes, family curves and links of the ring view, and tells which part of a note a
 * point hits. Start picks the note to begin from, and DrawFamily walks down the tree from there,
 * joining title to title. DrawNode paints a single note from the same badge, title and widget
 * rectangles that GetPart tests, so a change to one of them moves both the picture and the hit
 * area. The link policy puts all four pads at the rectangle's centre and varies the tangent.
 */
#include "otherviews/IrisViewDrawingPolicy.h"

#include <algorithm>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/geometry/SLine.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"

namespace {

constexpr int kWidget = 16;
constexpr int kSmallestText = 8;
constexpr double kFamilyShade = 0.15;
constexpr double kUpward = -1000;
constexpr double kDownward = 1000;
// Justifications of a text box.
constexpr int kFlushLeft = 0;
constexpr int kCentred = 1;
constexpr int kFlushRight = -1;

const PColor& Blue() {
  static const PColor blue(0, 12288, 24576);
  return blue;
}

const PColor& Brown() {
  static const PColor brown(24576, 12288, 0);
  return brown;
}

SPoint MidLeft(const SRect& r) {
  return SPoint(r.Left(), r.Top() + r.Height() / 2);
}

SPoint MidRight(const SRect& r) {
  return SPoint(r.Right(), r.Top() + r.Height() / 2);
}

}  // namespace

SRect IrisViewDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& frame) const {
  return info != nullptr ? info->titleRect : frame;
}

// Without a badge the rectangle has no width; with one, a frame whose left edge is at 100 gives a
// badge from 100 to 116.
SRect IrisViewDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& frame) const {
  const int width = info != nullptr && info->HasBadge() ? kWidget : 0;
  return SRect(frame.Left(), frame.Top(), frame.Left() + width, frame.Top() + kWidget);
}

SRect IrisViewDrawingPolicy::GetLinkWidgetRect(const LayoutInfo*, const SRect& frame) const {
  return SRect(frame.Right() - kWidget, frame.Top(), frame.Right(), frame.Top() + kWidget);
}

// The order settles overlaps: the badge wins over the title, and the title over the link widget.
// The frame comes last because badge and widget sit in its upper corners and would otherwise be
// reported as body. The widget counts only on a selected note, as DrawNode draws it only there.
int IrisViewDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap&, const SPoint& point) {
  if (info == nullptr) return kBackgroundPart;
  const SRect& frame = info->frame;
  if (BadgeRect(info, frame).PtInRect(point)) return kBadgePart;
  if (info->titleRect.PtInRect(point)) return kTitlePart;
  if (info->IsSelected() && GetLinkWidgetRect(info, frame).PtInRect(point)) return kLinkWidgetPart;
  if (frame.PtInRect(point)) return kBodyPart;
  return kBackgroundPart;
}

void IrisViewDrawingPolicy::HighlightRect(const SRect& rect, bool active) {
  DC* dc = GetDC();
  const PColor foreground = PColor::GetForeground();
  if (active) {
    rect.Fill(dc, foreground, 1.0);
  } else {
    foreground.Stroke(dc, 1.0);
    rect.Frame(dc);
  }
}

void IrisViewDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect&, bool selected) {
  const Node* note = info->note;
  const SRect& t = info->titleRect;
  DC* dc = GetDC();
  StDrawingState state(dc);
  if (selected) HighlightRect(t, OnDuty());
  // A title 8 units high or less still gets its highlight, but no text.
  if (t.Height() <= kSmallestText) return;
  const int size = std::max(info->textSize, kSmallestText);
  ChooseFont(note).Use(dc, size);
  // On duty the highlight is a solid fill in the foreground colour, so the text switches to the
  // background colour to stay readable; off duty it is just an outline and the note's own colour
  // serves.
  const PColor text = selected && OnDuty() ? PColor::GetBackground() : note->GetOutlineTextColor();
  text.Fill(dc, 1.0);
  // alignTop is asked first, so a record with both flags is centred; alignLeft alone sets the text
  // against the right edge.
  const int just = info->alignTop ? kCentred : info->alignLeft ? kFlushRight : kFlushLeft;
  const std::unique_ptr<TextBoxStyle> style = CreateStyleFor(info, size, 0);
  if (style != nullptr) style->color = text;
  t.DrawLine(dc, UnicodeString(ShownNames::Of(*note), true), just, style.get());
}

void IrisViewDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& frame, bool) {
  if (info == nullptr || info->note == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  info->note->GetColor("Color").Fill(dc, 1.0);
  const bool selected = info->IsSelected();
  DrawBadge(info, BadgeRect(info, frame), selected);
  DrawTitle(info, frame, selected);
  if (selected) DrawLinkWidget(info, frame);
}

void IrisViewDrawingPolicy::Start(LayoutMap& map, const Node* parent, const SRect&, bool top) {
  const Node* from = parent;
  if (top) {
    // The climb does not stop at an ancestor missing from the map: if the father has no record but
    // the grandfather has, drawing starts at the grandfather.
    for (const Node* up = parent; up != nullptr; up = up->Father()) {
      if (map.Get(up) != nullptr) from = up;
    }
  }
  DrawFamily(map, from, parent);
}

// A child is brown when it is the start note or lies outside its descendants, otherwise blue. The
// recursion passes each child as its own start, so brown can arise only in the first call, when
// Start began above the parent. A note that is hidden or not expanded ends its branch.
void IrisViewDrawingPolicy::DrawFamily(const LayoutMap& map, const Node* note, const Node* start) {
  const LayoutInfo* record = note != nullptr ? map.Get(note) : nullptr;
  if (record == nullptr || !record->visible || !record->expanded) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  const PColor background = PColor::GetBackground();
  const PColor blue = Blue().Mix(background, kFamilyShade);
  const PColor brown = Brown().Mix(background, kFamilyShade);
  dc->PenSize(1);
  const SRect& p = record->titleRect;
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    const LayoutInfo* c = map.Get(child);
    if (c == nullptr || !c->visible) continue;
    // A parent title ending at 100 and a child title starting at 140 are joined right middle to
    // left middle; a child starting at 90 is joined from the parent's left to its own right.
    const bool leftToRight = p.Right() <= c->titleRect.Left();
    const SLine curve = leftToRight ? SLine(MidRight(p), MidLeft(c->titleRect))
                                    : SLine(MidLeft(p), MidRight(c->titleRect));
    (child == start || !child->IsDescendedFrom(start) ? brown : blue).Stroke(dc, 1.0);
    curve.DrawBezier(dc, 0, 0, curvature_);
  }
  // A second pass, so that all curves of this level are stroked before those of the levels below.
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (child->Son() != nullptr) DrawFamily(map, child, child);
  }
}

void IrisViewLinkPolicy::Draw(DC* dc, LinkInfo& record) {
  if (record.kind != LinkInfo::kLink) return;
  StDrawingState state(dc);
  const PColor color = LinkColor(record);
  if (dc != nullptr) {
    color.Stroke(dc);
    color.Fill(dc);
  }
  SetNeighborhoodOpacity(kLinkOpacity);
  DrawLink(dc, record);
}

void IrisViewLinkPolicy::TopPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.Center();
  tangent = kUpward;
}

void IrisViewLinkPolicy::BottomPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.Center();
  tangent = kDownward;
}

// Left and right pads come out alike, with the same centre and a tangent of 0, unlike the top and
// bottom pads, whose tangents are opposite.
void IrisViewLinkPolicy::LeftPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.Center();
  tangent = 0;
}

void IrisViewLinkPolicy::RightPad(const SRect& rect, SPoint& point, double& tangent) const {
  point = rect.Center();
  tangent = 0;
}
