/*
 * Draws a note as a framed box and tells which part of it a point hits. Draw works from back to
 * front: the fill, the children clipped to the frame, then DrawNode's frame, title band and bevel,
 * and last the dog-ear of a note with text. Drawing and hit testing both take the band from
 * TitleRect, so a change there moves them together.
 */
#include "map/drawing/MapDrawingPolicy.h"

#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/SLine.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/PartCode.h"
#include "model/notes/Node.h"

namespace {

const int kShortestBand = 13;
const int kTallestBand = 15;
// The older port's blend over a grey of 0xC000.
const double kBlend = double(0xC000) / 0xFFFF;

// The rings of the body's bevel, outermost first, as weights of their blend.
const double kRingWeights[] = {double(0x4000) / 0xFFFF, double(0x2000) / 0xFFFF,
                               double(0x1000) / 0xFFFF};

}  // namespace

int MapDrawingPolicy::BackgroundPart() const { return PartCode::kBackground; }

// Divisions round down, and the half is kept even when it falls short of 13. A height of 100 gives
// 25, cut to 15; 40 gives 10, then 13; 20 gives 5, 6 and finally 10.
SRect MapDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& rect) const {
  const int height = rect.Height();
  int band = height / 4;
  if (band < kShortestBand) band = height / 3;
  if (band < kShortestBand) band = height / 2;
  if (band > kTallestBand) band = kTallestBand;
  SRect title = rect;
  title.SetBottom(rect.Top() + band);
  return title;
}

SRect MapDrawingPolicy::BodyRect(const LayoutInfo* info, const SRect& rect) const {
  SRect body = rect;
  body.Inset(1, 1);
  // The band is measured on the full rectangle, not the inset one: a box from 0 to 40 has its band
  // end at 13 and its body start at 14.
  body.SetTop(TitleRect(info, rect).Bottom() + 1);
  return body;
}

int MapDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) {
  if (info == nullptr) return BackgroundPart();
  const SRect& frame = info->frame;
  // Only a note drawn on its own has edge zones, squares lying outside the middle of each side.
  // With an arrow size of 4 the top one is 8 pixels wide and 8 high, ending at the frame.
  if (!info->inside) {
    const int a = info->arrowSize;
    const SPoint c = frame.Center();
    const SRect edges[] = {
        SRect(c.h - a, frame.Top() - 2 * a, c.h + a, frame.Top()),
        SRect(c.h - a, frame.Bottom(), c.h + a, frame.Bottom() + 2 * a),
        SRect(frame.Left() - 2 * a, c.v - a, frame.Left(), c.v + a),
        SRect(frame.Right(), c.v - a, frame.Right() + 2 * a, c.v + a),
    };
    for (const SRect& edge : edges) {
      if (edge.PtInRect(point)) return PartCode::kEdge;
    }
  }
  if (TitleRect(info, frame).PtInRect(point)) return PartCode::kTitle;
  if (frame.PtInRect(point)) return PartCode::kBody;
  return PartCode::kNothing;
}

void MapDrawingPolicy::Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                            bool selected, bool onDuty) {
  if (info == nullptr || !info->visible) return;
  const Node* note = info->note;
  if (note == nullptr) throw Failure::Code(kNilPointer, "a layout record without its note");
  DC* dc = GetDC();
  StColorPenState colors;
  StDrawingState clip(dc);
  if (info->inside) return DrawInteriorNode(info);
  SRect inner = info->frame;
  inner.Inset(1, 1);
  inner.Fill(dc, PColor::GetBackground(), 1);
  // The children's clip lives only in this block, so it does not bind what follows. They come
  // before DrawNode because the title band is blended over them.
  if (note->HasChildren()) {
    StDrawingState children(dc);
    info->frame.Clip(dc);
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      DrawInteriorNode(map.Get(child));
    }
  }
  DrawNode(info, info->frame, true);
  if (note->HasText()) DrawDogEar(info, info->frame);
}

void MapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& rect, bool expanded) {
  if (info == nullptr || info->note == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  const PColor color = info->note->GetColor();
  color.Foreground();
  color.Stroke(dc, 1);
  dc->PenSize(1);
  rect.Frame(dc);
  SRect inner = rect;
  inner.Inset(1, 1);
  // Set after the frame is stroked, so the frame keeps full strength while the title and the line
  // under it are blended.
  if (blended_) dc->Opacity(kBlend);
  DrawTitle(info, inner, info->note->IsSelected());
  // The stroke is set again so that the line has the note's colour whatever DrawTitle left behind.
  color.Stroke(dc, 1);
  const SRect title = TitleRect(info, inner);
  SLine::Draw(dc, title.Left(), title.Bottom(), title.Right() - 1, title.Bottom());
  DrawInteriorBevel(info, inner);
}

void MapDrawingPolicy::DrawInteriorBevel(const LayoutInfo* info, const SRect& rect) {
  SRect ring(rect.Left(), TitleRect(info, rect).Bottom() + 1, rect.Right() - 1,
             rect.Bottom() - 1);
  // A body this low gets no bevel at all.
  if (ring.Height() <= 2) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  dc->PenSize(1);
  for (double weight : kRingWeights) {
    dc->Opacity(weight);
    PColor::White().Stroke(dc, 1);
    SLine::Draw(dc, ring.Left(), ring.Bottom() - 1, ring.Left(), ring.Top());
    SLine::Draw(dc, ring.Left(), ring.Top(), ring.Right() - 1, ring.Top());
    PColor::Black().Stroke(dc, 1);
    SLine::Draw(dc, ring.Right() - 1, ring.Top(), ring.Right() - 1, ring.Bottom() - 1);
    SLine::Draw(dc, ring.Left(), ring.Bottom() - 1, ring.Right() - 1, ring.Bottom() - 1);
    // Each ring lies one pixel inside the last, and a low body runs out early: a ring 4 high is
    // drawn at 4 and 2, then is empty and ends the loop.
    ring.Inset(1, 1);
    if (ring.IsEmpty()) return;
  }
}

void MapDrawingPolicy::DrawInteriorNode(const LayoutInfo* info) {
  if (info == nullptr || !info->visible || info->note == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  info->note->GetColor().Stroke(dc, 1);
  dc->PenSize(1);
  const SRect& frame = info->frame;
  frame.Frame(dc);
  SLine::Draw(dc, frame.Left(), frame.Top() + 1, frame.Right() - 1, frame.Top() + 1);
}
