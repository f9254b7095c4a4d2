/*
 * Paints treemap boxes and tells which part of a box a point hits. Both uses go through TitleRect,
 * so the strip that is drawn and the strip that is clicked follow the same rule. Its height
 * depends on drawingScale_, which DrawNode takes from the record and which stays set between
 * calls. The second class keeps this geometry and changes the fill, the shade and the line under
 * the title.
 */
#include "otherviews/TreemapDrawingPolicy.h"

#include <algorithm>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/SLine.h"
#include "map/LayoutInfo.h"
#include "model/notes/Node.h"

namespace {

// The grey over a box whose children did not fit.
constexpr unsigned long kShadeGrey = 24576;
constexpr double kShadeOpacity = 0.4;
constexpr double kOwnShadeOpacity = 0.3;
constexpr double kStandardScale = 36.0;
// Room around the name in its strip.
constexpr int kTitlePadding = 5;

}  // namespace

void TreemapDrawingPolicy::Draw(const LayoutInfo* info, const SRect& updateRect, LayoutMap& map,
                                bool selected, bool onDuty) {
  // Stored before the base class draws, so that code called from there can read it through
  // Highlighted().
  highlight_ = onDuty;
  DrawingPolicy::Draw(info, updateRect, map, selected, onDuty);
}

// The strip is the scaled text size plus padding, capped at half the inset box. Size 12 at scale
// 36 gives 17; a box 40 high allows 19 and keeps 17, while one 20 high cuts it to 9. The result is
// also stored in the record.
SRect TreemapDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& frame) const {
  SRect t = frame;
  t.Inset(1, 1);
  int textSize = GetTextSize();
  if (info != nullptr && info->note != nullptr) textSize = info->note->MapTextSize(textSize);
  const int th = int(textSize * drawingScale_ / kStandardScale + kTitlePadding);
  const int half = t.Height() > 0 ? t.Height() / 2 : 0;
  t.SetBottom(std::min(t.Top() + std::min(th, half), frame.Bottom()));
  if (info != nullptr) info->titleRect = t;
  return t;
}

SRect TreemapDrawingPolicy::BodyRect(const LayoutInfo* info, const SRect& frame) const {
  SRect body = frame;
  body.Inset(1, 1);
  body.SetTop(TitleRect(info, frame).Bottom() + 1);
  return body;
}

int TreemapDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap&, const SPoint& point) {
  if (info == nullptr) return kBackgroundPart;
  // The title lies inside the frame, so it has to be tested first.
  if (TitleRect(info, info->frame).PtInRect(point)) return kTitlePart;
  if (info->frame.PtInRect(point)) return kBodyPart;
  return kBackgroundPart;
}

void TreemapDrawingPolicy::DrawBox(const LayoutInfo* info, const SRect& frame) {
  DC* dc = GetDC();
  const PColor color = info->note->GetColor("Color");
  color.Foreground();
  color.Stroke(dc, 1.0);
  dc->PenSize(1);
  frame.Frame(dc);
}

void TreemapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& frame, bool expanded) {
  if (info == nullptr || info->note == nullptr) return;
  // Has to precede the rectangles below, which depend on the scale; a zero in the record keeps the
  // last one.
  if (info->layoutScale != 0) drawingScale_ = info->layoutScale;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  DrawBox(info, frame);
  SRect inside = frame;
  // The inset spares the frame line just drawn from the erase.
  inside.Inset(1, 1);
  inside.Erase(dc);
  if (!expanded) BodyRect(info, frame).Fill(dc, PColor(kShadeGrey, kShadeGrey, kShadeGrey), kShadeOpacity);
  if (info->note->HasText()) DrawDogEar(info, inside);
  const bool selected = info->IsSelected();
  DrawTitle(info, frame, selected);
  if (!selected) {
    const SRect t = TitleRect(info, frame);
    SLine(t.Left(), t.Bottom(), t.Right(), t.Bottom()).Draw(dc, info->note->GetColor("Color"), 1);
  }
}

void TovraTreemapDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect& frame,
                                         bool expanded) {
  if (info == nullptr || info->note == nullptr) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  StColorPenState colors;
  DrawBox(info, frame);
  const PColor color = info->note->GetColor("Color");
  SRect inside = frame;
  inside.Inset(1, 1);
  inside.Fill(dc, PColor::GetBackground(), 1.0);
  // A box is not expanded when its children found no room; the shade stands in for them.
  if (!expanded) BodyRect(info, frame).Fill(dc, color, kOwnShadeOpacity);
  if (info->note->HasText()) DrawDogEar(info, inside);
  SetDrawingScale(info->layoutScale);
  DrawTitle(info, frame, info->IsSelected());
}
