/*
 * Shows ten shades of one named colour and lets a press that moves away drag a shade's name. A
 * swatch number becomes a name, shade word plus base name, and the document's colour table
 * resolves that name each time it is needed, so no colour is kept here. Drawing, hit testing and
 * dragging take their squares from GetSwatchRect, which works from the current frame. For sets the
 * name and the document; the document is held by plain pointer and must outlive its use here.
 */
#include "palettes/attributes/ColorSwatchPane.h"

#include <algorithm>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"
#include "platform/QuartzDC.h"
#include "prefs/desktop/ContextualMenu.h"
#include "textwindow/ColorDragTask.h"

namespace {
// The position is the swatch number, so the empty word must stay at kBase (3). Each word ends in a
// blank because GetColorName joins it straight to the name: swatch 1 of "red" gives "darker red".
constexpr const char* kPrefixes[ColorSwatchPane::kSwatches] = {
    "darkest ", "darker ", "dark ", "", "light ", "lighter ", "lightest ", "warmer ", "cooler ", "muted "};
// What a swatch shows without a colour table.
constexpr int kNoTableGray = 2;
// How long, in ticks, a press may wait before it moves away to drag.
constexpr int kDragTicks = 30;
}  // namespace

ColorSwatchPane::ColorSwatchPane(const SPaneInfo& info) : LPane(info) {}

void ColorSwatchPane::For(const std::string& name, Hypertext* document) {
  name_ = name;
  document_ = document;
  Refresh();
}

void ColorSwatchPane::ClickSelf(const SMouseDownEvent& event) {
  const int swatch = HasValue() ? FindSwatch(event.whereLocal) : -1;
  // The swatch is tested first, so a press beside the swatches or without a value never starts the
  // wait for a drag.
  if (swatch < 0 || !ContextualMenu::CheckMouseMoved(event, kDragTicks)) return;
  ColorDragTask drag(event.record, GetColorName(swatch), GetColor(swatch), GetSwatchRect(swatch));
  drag.DoDrag(GetWidget());
}

bool ColorSwatchPane::HasValue() const { return document_ != nullptr && !name_.empty(); }

std::string ColorSwatchPane::GetPrefix(int swatch) {
  return swatch >= 0 && swatch < kSwatches ? kPrefixes[swatch] : "";
}

std::string ColorSwatchPane::GetColorName(int swatch) const { return GetPrefix(swatch) + name_; }

PColor ColorSwatchPane::GetColor(int swatch) const {
  const Colors* colors = document_ != nullptr ? document_->GetColors() : nullptr;
  return colors != nullptr ? colors->Get(GetColorName(swatch)) : PColor::Gray(kNoTableGray);
}

std::int32_t ColorSwatchPane::Side(std::int32_t width) { return (width - 8 * kGap) / kSwatches; }

SRect ColorSwatchPane::LocalFrame() const {
  SRect frame;
  CalcLocalFrameRect(frame);
  return frame;
}

SRect ColorSwatchPane::GetSwatchRect(int swatch) const {
  const SRect frame = LocalFrame();
  const std::int32_t side = Side(frame.Width());
  const std::int32_t left = frame.Left() + kGap * (swatch + 1) + side * swatch;
  // Centres the row: a height of 40 and a side of 20 leave 10 above. In a frame lower than the
  // side the row starts at the top edge instead of above it.
  const std::int32_t top = frame.Top() + std::max<std::int32_t>(0, (frame.Height() - side) / 2);
  return SRect(left, top, left + side, top + side);
}

int ColorSwatchPane::FindSwatch(SPoint point) const {
  for (int swatch = 0; swatch < kSwatches; ++swatch) {
    if (GetSwatchRect(swatch).PtInRect(point)) return swatch;
  }
  return -1;
}

void ColorSwatchPane::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc == nullptr) return;
  StDrawingState state(dc.get());
  SRect area = LocalFrame();
  const std::int32_t side = Side(area.Width());
  area.Frame(dc.get());
  area.Inset(1, 1);
  area.Erase(dc.get());
  if (!HasValue() || document_->GetColors() == nullptr) return;
  // Too narrow for squares: a width of 33 gives (33 - 24) / 10 = 0. The base colour then fills the
  // whole area.
  if (side <= 0) {
    area.Fill(dc.get(), GetColor(kBase), 1.0);
    return;
  }
  SRect lower = area;
  lower.SetTop(area.Top() + (area.Bottom() - area.Top()) / 2);
  lower.Fill(dc.get(), PColor::GetForeground(), 1.0);
  for (int swatch = 0; swatch < kSwatches; ++swatch) GetSwatchRect(swatch).Fill(dc.get(), GetColor(swatch), 1.0);
}
