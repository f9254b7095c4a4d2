// The timeline's scale units and label colours, the marks it lists for the
// grid lines, and the parts a click meets on a timeline note or band label.
#include "otherviews/timeline/TimelineDrawingPolicy.h"

#include <gtest/gtest.h>

#include <QImage>

#include "foundation/drawing/QuickdrawDC.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/timeline/TimelineScalePane.h"
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"
#include "platform/GuiApplication.h"
#include "platform/QuartzDC.h"
#include "support/NoteWorld.h"

namespace {

using Unit = TimelineScalePane::Unit;

TEST(TimelineScale, TheUnitFollowsThePixelsADayTakes) {
  const struct {
    double days;
    Unit unit;
  } cases[] = {
      {0.5, Unit::kHours},    // less than a day
      {2, Unit::kHours},      // 500 pixels a day
      {30, Unit::kDays},      // 33 a day
      {365, Unit::kMonths},   // 2.7 a day: 82 a month
      {3650, Unit::kYears},   // 0.27 a day: 8.2 a month, 98.6 a year
      {36500, Unit::kDecades},
  };
  for (const auto& c : cases) EXPECT_EQ(TimelineScalePane::ChooseUnit(1000, c.days), c.unit) << c.days;
}

TEST(TimelineScale, LabelsReadOnTheSecondColour) {
  EXPECT_EQ(TimelineScalePane::LabelColor(PColor(0x3000, 0x3000, 0x3000)), PColor::White());
  EXPECT_EQ(TimelineScalePane::LabelColor(PColor(0x9000, 0x9000, 0x9000)), PColor::Yellow());
  EXPECT_EQ(TimelineScalePane::LabelColor(PColor::White()), PColor::Black());
}

class TimelineDrawingTest : public testing::Test {
 protected:
  TimelineDrawingTest() {
    EnsureGuiApplication();
    plans.Set("TimelineStart", STime(1, 1, 2009));
    plans.Set("TimelineEnd", STime(1, 21, 2009));
    plans.Set("TimelineBandLabels", "Work;Home");
    task.Set("StartDate", STime(1, 5, 2009));
    task.Set("EndDate", STime(1, 9, 2009));
    other.Set("StartDate", STime(1, 15, 2009));
    other.SetLong("TimelineBand", 1);
    policy.SetTimelineScale(1100);
    policy.Prepare(36, &plans, map, SRect(0, 0, 1200, 600), 3);
  }
  ~TimelineDrawingTest() override { map.Clear(); }

  NoteWorld world;
  CNode& plans = world.Make("Plans");
  CNode& task = world.Make("Task", &plans);
  CNode& other = world.Make("Other", &plans);
  TimelineViewLayoutPolicy policy;
  LayoutMap map;
  TimelineDrawingPolicy drawing;
};

TEST_F(TimelineDrawingTest, ClicksMeetHandlesOfSelectedNotesTitlesBodiesAndBandLabels) {
  const LayoutInfo* info = map.Get(&task);
  ASSERT_NE(info, nullptr);
  const SRect& frame = info->frame;
  const SPoint middle(frame.Left() + frame.Width() / 2, frame.Center().v);
  const SPoint start(frame.Left() - 3, frame.Center().v);
  const SPoint end(frame.Right() + 3, frame.Center().v);
  EXPECT_EQ(drawing.GetPart(info, map, start), TimelineDrawingPolicy::kBackground);
  EXPECT_EQ(drawing.GetPart(info, map, middle), 1);
  EXPECT_EQ(drawing.GetPart(info, map, SPoint(frame.Left() + 1, frame.Top() + 1)), 2);
  world.model.Selection()->SetSelection(&task, false);
  EXPECT_EQ(drawing.GetPart(info, map, start), TimelineDrawingPolicy::kStartHandle);
  EXPECT_EQ(drawing.GetPart(info, map, end), TimelineDrawingPolicy::kEndHandle);
  EXPECT_EQ(drawing.GetPart(info, map, SPoint(frame.Right() - 4, frame.Top() + 4)), 9);
  // The second band's label, right of the dated area's left edge.
  const std::int32_t left = std::int32_t(map.timeline.third);
  EXPECT_EQ(drawing.GetPart(nullptr, map, SPoint(left + 20, std::int32_t(map.timeline.bands[0]) + 5)),
            TimelineDrawingPolicy::kFirstBandLabel + 1);
  EXPECT_EQ(drawing.GetPart(nullptr, map, SPoint(left + 900, 5)), TimelineDrawingPolicy::kBackground);
}

// The bands and the dated area below them are painted whole, over whatever
// the image held, in alternating colours.
TEST_F(TimelineDrawingTest, TheBackgroundCoversTheDatedAreaInBandsAndBelowThem) {
  QImage image(1200, 600, QImage::Format_ARGB32_Premultiplied);
  const QRgb stale = qRgb(255, 0, 0);
  image.fill(stale);
  {
    QuartzDC dc(&image);
    drawing.UseDC(&dc);
    drawing.DrawBackground(map, &plans, SRect(0, 0, 1200, 600), false);
    drawing.SetDC(new QuickdrawDC);
  }
  ASSERT_EQ(map.timeline.bands.size(), 2U);
  const int x = 1000;
  const int secondBand = int(map.timeline.bands[0]);
  const int belowBands = int(map.timeline.bands[1]);
  const QRgb base = image.pixel(x, 1);
  for (const int y : {1, secondBand - 12, secondBand, belowBands - 12, belowBands, 599}) {
    EXPECT_NE(image.pixel(x, y), stale) << y;
  }
  for (const int y : {secondBand - 12, belowBands, 599}) EXPECT_EQ(image.pixel(x, y), base) << y;
  EXPECT_NE(image.pixel(x, secondBand), base);
  EXPECT_EQ(image.pixel(x, secondBand), image.pixel(x, belowBands - 12));
}

TEST_F(TimelineDrawingTest, TheScaleListsItsMarksForTheGridExceptInAPortsContext) {
  TimelineScalePane pane(SPaneInfo{});
  QuickdrawDC port;
  map.timeline.extra = {1, 2};
  pane.DrawTimelineScale(&port, map, SRect(0, 0, 1600, 40), PColor::Black(), PColor::White());
  EXPECT_EQ(map.timeline.extra, (std::vector<double>{1, 2}));
  QImage image(1600, 40, QImage::Format_ARGB32_Premultiplied);
  QuartzDC dc(&image);
  pane.DrawTimelineScale(&dc, map, SRect(0, 0, 1600, 40), PColor::Black(), PColor::White());
  // 22 days at 50 pixels: a half line every day, a full line and a label on
  // Sundays (4, 11 and 18 January 2009), whose x the grid takes.
  EXPECT_EQ(map.timeline.extra, (std::vector<double>{4 * 50, 11 * 50, 18 * 50}));
}

}  // namespace
