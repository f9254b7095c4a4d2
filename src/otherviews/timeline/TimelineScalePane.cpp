/*
 * Draws the date scale that goes with a map pane and scrolls that map when the scale is dragged.
 * Each drawing first takes over the map's width and horizontal scroll position, then paints the
 * gradient and column captions, chooses a unit from the pixels a day gets, and lets Marks step
 * through the range. Marks shares state with the map: the x of every full mark goes into the
 * layout map's timeline.extra, which is cleared and refilled at each drawing. Dragging moves only
 * the map; this pane catches up when it next draws.
 */
#include "otherviews/timeline/TimelineScalePane.h"

#include <cmath>
#include <memory>
#include <string>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/seams/SMouse.h"
#include "foundation/text/UnicodeString.h"
#include "framework/panes/PaneDrawing.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/LayoutMap.h"
#include "map/MapCursor.h"
#include "platform/QuartzDC.h"
#include "views/HypertextView.h"
#include "views/map/MapPane.h"

namespace {

const PColor kTicColor(57344, 57344, 65535);
constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 24 * kHour;
constexpr int kSunday = 1;
constexpr std::int32_t kLabelIndent = 4;
constexpr int kMonthsInYear = 12;
constexpr int kDecade = 10;
// How many pixels a day must take for each unit.
constexpr double kHourPixels = 120;
constexpr double kDayPixels = 10;
constexpr double kMonthPixels = 50;
constexpr double kYearPixels = 30;
// Nominal lengths, used only to choose the unit; the marks themselves fall on real calendar dates.
constexpr double kMonthDays = 30;
constexpr double kYearDays = 360;
constexpr double kDarkValue = 40;
constexpr double kLightValue = 75;

}  // namespace

// One drawing of the scale: the marks of the chosen unit from the range's
// start until the pane's right edge or the range's end.
class TimelineScalePane::Marks {
 public:
  Marks(DC* dc, LayoutMap& map, const SRect& rect, const PColor& label)
      : dc_(dc), map_(map), rect_(rect), label_(label), start_(map.timeline.rangeStart),
        end_(map.timeline.rangeEnd), left_(map.timeline.third), scale_(map.timeline.fourth),
        strip_(std::int32_t(left_), rect.Top(), std::int32_t(left_ + scale_), rect.Bottom()) {}

  // Linear across the dated area: with left 100, scale 500 and a range of 10 days, day 4 lies at
  // 300. The range must not be empty, which DrawTimelineScale checks before it makes a Marks.
  double X(const STime& t) const {
    return double(t - start_) / double(end_ - start_) * scale_ + left_;
  }
  // Whether a mark at t is drawn: before the range's end, the last mark left
  // of the pane's right edge.
  bool Continues(const STime& t) const { return t < end_ && last_ < rect_.Right(); }
  // Only full marks are recorded for the map; Half draws its line without adding to extra. Both
  // set last_, without which Continues could not stop at the pane's edge.
  void Full(double x) {
    Line(x, strip_.Top(), x, strip_.Bottom());
    map_.timeline.extra.push_back(x);
    last_ = x;
  }
  void Half(double x) {
    Line(x, rect_.Center().v, x, strip_.Bottom());
    last_ = x;
  }
  void Label(double x, const std::string& text) {
    // The box reaches from just right of the mark to the end of the dated area, so a mark close to
    // that end goes without a label.
    const SRect box(std::int32_t(x) + kLabelIndent, strip_.Top(), strip_.Right(), strip_.Bottom());
    if (box.Width() <= kLeastLabelWidth) return;
    StDrawingState state(dc_);
    SFont().Use(dc_, kLabelSize);
    label_.Fill(dc_, 1.0);
    box.DrawLine(dc_, UnicodeString(text, true), 0);
  }

  void Decades() {
    // Starts at the first decade after the start year's own: 1987 gives 1990, and 1990 gives 2000.
    for (int year = start_.Year() / kDecade * kDecade + kDecade;; year += kDecade) {
      const STime t(1, 1, year);
      if (!Continues(t)) return;
      Full(X(t));
      Label(X(t), std::to_string(year));
    }
  }
  void Years() {
    for (int year = start_.Year() + 1;; ++year) {
      const STime t(1, 1, year);
      if (!Continues(t)) return;
      Full(X(t));
      Label(X(t), std::to_string(year));
    }
  }
  void Months() {
    int month = start_.Month(), year = start_.Year();
    for (;;) {
      // Steps before drawing, so the start's own month is not marked; a start in December goes on
      // with January of the next year.
      if (++month > kMonthsInYear) month = 1, ++year;
      const STime t(month, 1, year);
      if (!Continues(t)) return;
      Full(X(t));
      Label(X(t), t.AsExportString("l"));
    }
  }
  // Dates count wall-clock seconds, so a day is always as long.
  void Days() {
    // The first mark is the midnight after the start. Sundays get a full line and a label, other
    // days a half line.
    for (STime t(Midnight().GetNew() + kDay); Continues(t); t = STime(t.GetNew() + kDay)) {
      if (t.DayOfWeek() != kSunday) {
        Half(X(t));
        continue;
      }
      Full(X(t));
      Label(X(t), t.AsExportString("l"));
    }
  }
  void Hours() {
    // Begins at the midnight on or before the start so that marks fall on whole hours, and skips
    // those not after it: a start at 14:30 gives a first mark at 15:00. Midnights are full and
    // labelled.
    for (STime t = Midnight(); Continues(t); t = STime(t.GetNew() + kHour)) {
      if (!(t > start_)) continue;
      if (t.Hour() != 0) {
        Half(X(t));
        continue;
      }
      Full(X(t));
      Label(X(t), t.AsExportString("l"));
    }
  }

 private:
  STime Midnight() const { return STime(start_.Month(), start_.Day(), start_.Year()); }
  void Line(double fromH, double fromV, double toH, double toV) {
    StDrawingState state(dc_);
    label_.Stroke(dc_);
    dc_->PenSize(1);
    dc_->BeginPath();
    // Half a pixel past a whole number centres a one-pixel line on a pixel column, so it does not
    // smear over two.
    dc_->MoveToPoint(std::floor(fromH) + 0.5, fromV);
    dc_->AddLineToPoint(std::floor(toH) + 0.5, toV);
    dc_->StrokePath();
  }

  DC* dc_;
  LayoutMap& map_;
  SRect rect_;
  PColor label_;
  STime start_;
  STime end_;
  double left_;
  double scale_;
  // strip_ and last_ are computed from left_ and scale_, and members are initialised in
  // declaration order, so these two must stay below them.
  SRect strip_;
  double last_ = left_;
};

TimelineScalePane::TimelineScalePane(const SPaneInfo& info) : LView(info, SViewInfo{}) {}

// Tests from the finest unit to the coarsest, and the first that fits wins. On 1000 pixels, 30
// days give 33 a day, so days; 365 days give 2.7 a day and 82 a month, so months; 3650 days give
// about 99 a year, so years.
TimelineScalePane::Unit TimelineScalePane::ChooseUnit(double pixels, double days) {
  const double perDay = pixels / days;
  if (days < 1 || perDay > kHourPixels) return Unit::kHours;
  if (perDay > kDayPixels) return Unit::kDays;
  if (kMonthDays * perDay > kMonthPixels) return Unit::kMonths;
  if (kYearDays * perDay > kYearPixels) return Unit::kYears;
  return Unit::kDecades;
}

// Judges by the brightness of the second colour alone: black above 75, yellow from 40 to 75, white
// below 40.
PColor TimelineScalePane::LabelColor(const PColor& second) {
  double hue = 0, saturation = 0, value = 0;
  second.ToHSV(hue, saturation, value);
  if (value > kLightValue) return PColor::Black();
  return value >= kDarkValue ? PColor::Yellow() : PColor::White();
}

// Takes only the width and horizontal position from the map; the scale keeps its own height and
// never scrolls vertically.
void TimelineScalePane::SynchronizeScrollPosition() {
  if (map_ == nullptr) return;
  ResizeImageTo(map_->GetImageSize().width, GetImageSize().height, false);
  ScrollImageTo(map_->GetScrollPosition().h, 0, false);
}

void TimelineScalePane::DrawSelf() {
  if (map_ == nullptr) return;
  SynchronizeScrollPosition();
  const std::unique_ptr<QuartzDC> dc = QuartzDCFor(this);
  PColor first = PColor::Black();
  PColor second = PColor::White();
  if (HypertextView* view = map_->GetViewer()) view->TimelineScaleColors(first, second);
  DrawTimelineScale(dc.get(), map_->GetLayoutMap(), LocalFrame(this), first, second);
}

void TimelineScalePane::DrawTimelineScale(DC* dc, LayoutMap& map, const SRect& rect, const PColor& first,
                                          const PColor& second) {
  if (dc == nullptr || dc->IsQuickdraw()) return;
  const LayoutMap::TimelineInfo& timeline = map.timeline;
  {
    StDrawingState state(dc);
    rect.Clip(dc);
    const double middle = timeline.third + timeline.fourth / 2;
    // Both points have the same x, so the colour changes only from top to bottom.
    dc->DrawLinearGradient(second, first, FPoint{middle, double(rect.Top())}, FPoint{middle, double(rect.Bottom())});
  }
  const PColor label = LabelColor(second);
  const auto caption = [&](double left, double right, const char* text) {
    if (!(right > left)) return;
    StDrawingState state(dc);
    SFont().Use(dc, kLabelSize);
    label.Fill(dc, 1.0);
    SRect(std::int32_t(left), rect.Top(), std::int32_t(right), rect.Bottom())
        .DrawLine(dc, UnicodeString(text, true), 1);
  };
  caption(timeline.first, timeline.second, "NO DATE");
  caption(timeline.second, timeline.third, "OUT OF RANGE");
  // The map draws its grid lines at the marks once it has them.
  if (timeline.extra.empty() && map_ != nullptr) map_->Refresh();
  // Cleared after the test for empty, which has to see the marks of the previous drawing; clearing
  // first would refresh the map every time. It also comes before the return below, so a range that
  // cannot be drawn leaves no old marks behind.
  map.timeline.extra.clear();
  if (!(timeline.rangeStart < timeline.rangeEnd) || !(timeline.fourth > 0)) return;
  Marks marks(dc, map, rect, label);
  // Whole days only: a range of 20 hours counts as 0, which ChooseUnit answers with hours.
  const double days = std::trunc(timeline.rangeEnd.DaysSince(timeline.rangeStart));
  switch (ChooseUnit(timeline.fourth, days)) {
    case Unit::kHours:
      return marks.Hours();
    case Unit::kDays:
      return marks.Days();
    case Unit::kMonths:
      return marks.Months();
    case Unit::kYears:
      return marks.Years();
    case Unit::kDecades:
      return marks.Decades();
  }
}

void TimelineScalePane::ClickSelf(const SMouseDownEvent& event) { GrabbyHand(event); }

void TimelineScalePane::AdjustMouseSelf(SPoint, const EventRecord&) { MapCursor().GrabbyHand(); }

void TimelineScalePane::GrabbyHand(const SMouseDownEvent& event) {
  MapCursor().GrabbyHand();
  const std::int32_t pressed = event.wherePort.h;
  SPoint where;
  while (SMouse::IsDown(where)) {
    // Measured from the press, which stays fixed: pressing at 200 and moving left to 180 asks for
    // a scroll of 20.
    const std::int32_t by = pressed - where.h;
    if (by != 0 && map_ != nullptr) map_->ScrollPinnedImageBy(by, 0, true);
    STime::SlowDown(1);
  }
}
