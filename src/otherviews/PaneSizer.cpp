/*
 * Runs and paints a draggable splitter bar. A click on the enabled control enters a tracking loop
 * that moves just the bar, and the control's value changes once, after the button goes up. PlaceAt
 * turns a split position into the bar's place, so value and bar are tied together by the bar's
 * width.
 */
#include "otherviews/PaneSizer.h"

#include <algorithm>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/geometry/FPoint.h"
#include "foundation/seams/SMouse.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "platform/QuartzDC.h"

namespace {
// The fixed greys of the bar: its face when it can be dragged and when not,
// its lower edges and the two lines of its grip.
constexpr int kActiveFace = 2;
constexpr int kInactiveFace = 1;
constexpr int kShadow = 5;
constexpr int kGripDark = 9;
constexpr int kGripLight = 1;
constexpr int kInactiveFrame = 10;

void Line(DC& dc, double x1, double y1, double x2, double y2) {
  dc.BeginPath();
  dc.MoveToPoint(x1, y1);
  dc.AddLineToPoint(x2, y2);
  dc.StrokePath();
}

}  // namespace

PaneSizer::PaneSizer(const SPaneInfo& info, MessageT valueMessage)
    : LControl(info, nullptr, valueMessage, kFirstValue, kFirstMinimum, kFirstMaximum) {}

void PaneSizer::ClickSelf(const SMouseDownEvent& event) {
  if (IsEnabled()) TrackHotSpot(event);
}

void PaneSizer::TrackHotSpot(const SMouseDownEvent& event) {
  if (GetContainingWindow() == nullptr) return;
  // Keeps the distance between press and split, so the bar does not jump. With the value at 200
  // and a press at 195, the offset is 5; a mouse at 260 gives 265, and one at 500 is held at a
  // maximum of 400.
  const std::int32_t offset = GetValue() - event.wherePort.h;
  const auto splitAt = [&](const SPoint& port) {
    return std::clamp(port.h + offset, GetMinValue(), GetMaxValue());
  };
  SPoint where = event.wherePort;
  std::int32_t x = splitAt(where);
  while (SMouse::IsDown(where)) {
    if (splitAt(where) == x) continue;
    x = splitAt(where);
    PlaceAt(x);
  }
  x = splitAt(where);
  // Puts the bar back at the old split, so that bar and value still agree when SetValue announces
  // the new one.
  PlaceAt(GetValue());
  SetValue(x);
}

void PaneSizer::PlaceAt(std::int32_t x) {
  // The split is the bar's right edge: a split at 200 puts the left edge at 190.
  PlaceInSuperImageAt(x - kWidth, GetFrame().Top(), true);
}

void PaneSizer::DrawSelf() {
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  if (dc == nullptr) return;
  SRect frame;
  CalcLocalFrameRect(frame);
  const double left = frame.Left(), top = frame.Top();
  const double right = frame.Right(), bottom = frame.Bottom();
  const bool live = IsEnabled() && IsActive();
  dc->Save();
  PColor::Gray(live ? kActiveFace : kInactiveFace).Fill(dc.get());
  dc->FillRect(FRect{left, top, right - left, bottom - top});
  if (live) {
    PColor::White().Stroke(dc.get());
    // The half units centre a one-unit line on a pixel: x = 1.5 covers 1 to 2, where a whole
    // number would smear it over two columns.
    Line(*dc, left + 1.5, top + 1.5, left + 1.5, bottom - 1.5);
    Line(*dc, left + 1.5, top + 1.5, right - 1.5, top + 1.5);
    PColor::Gray(kShadow).Stroke(dc.get());
    Line(*dc, right - 1.5, top + 1.5, right - 1.5, bottom - 1.5);
    Line(*dc, left + 1.5, bottom - 1.5, right - 1.5, bottom - 1.5);
  }
  (live ? PColor::Black() : PColor::Gray(kInactiveFrame)).Stroke(dc.get());
  dc->StrokeRect(FRect{left + 0.5, top + 0.5, right - left - 1, bottom - top - 1});
  const double grip = left + (right - left) / 2;
  PColor::Gray(kGripDark).Stroke(dc.get());
  Line(*dc, grip - 0.5, top + 1, grip - 0.5, bottom - 2);
  PColor::Gray(kGripLight).Stroke(dc.get());
  Line(*dc, grip + 0.5, top + 1, grip + 0.5, bottom - 2);
  dc->Restore();
}
