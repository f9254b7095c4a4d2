// The timeline's layout of real notes: bands, columns and frames as a table,
// the range and its padding, the "Modified" fallback, renumbered bands,
// dragging, and notes whose dates or numbers make no sense.
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "platform/GuiApplication.h"
#include "support/NoteWorld.h"

namespace {

using Policy = TimelineViewLayoutPolicy;

class TimelineLayoutTest : public testing::Test {
 protected:
  // Titles are measured in the desktop's fonts.
  TimelineLayoutTest() { EnsureGuiApplication(); }
  ~TimelineLayoutTest() override { map.Clear(); }

  CNode& Dated(const std::string& name, Node* parent, STime start, STime end = STime(0), long band = 0) {
    CNode& note = world.Make(name, parent);
    if (!start.IsNever()) note.Set("StartDate", start);
    if (!end.IsNever()) note.Set("EndDate", end);
    if (band != 0) note.SetLong("TimelineBand", band);
    return note;
  }
  void Lay(Node* container, double scale = 1100) {
    policy.SetTimelineScale(scale);
    policy.Prepare(36, container, map, SRect(0, 0, 800, 600), 3);
  }
  const LayoutInfo& Record(const Node& note) {
    const LayoutInfo* info = map.Get(&note);
    EXPECT_NE(info, nullptr) << note.Name();
    static const LayoutInfo none;
    return info != nullptr ? *info : none;
  }

  NoteWorld world;
  Policy policy;
  LayoutMap map;
  Node* plans = &world.Make("Plans");
};

// A range of 22 days (20 set on the container, a day of padding each side)
// across 1,100 pixels: 50 pixels a day from x = 400, the two columns shown.
TEST_F(TimelineLayoutTest, NotesTakeTheirBandsColumnsAndFrames) {
  plans->Set("TimelineStart", STime(1, 1, 2009));
  plans->Set("TimelineEnd", STime(1, 21, 2009));
  const CNode& launch = Dated("Launch", plans, STime(1, 1, 2009), STime(1, 11, 2009));
  const CNode& review = Dated("Review", plans, STime(1, 6, 2009), STime(0), 1);
  const CNode& someday = Dated("Someday", plans, STime(0));
  const CNode& prepare = Dated("Prepare", plans, STime(1, 1, 2009), STime(1, 3, 2009));
  const CNode& later = Dated("Later", plans, STime(5, 1, 2010));
  Lay(plans);
  const LayoutMap::TimelineInfo& timeline = map.timeline;
  EXPECT_EQ(timeline.first, 0);
  EXPECT_EQ(timeline.second, 200);
  EXPECT_EQ(timeline.third, 400);
  EXPECT_EQ(timeline.fourth, 1100);
  EXPECT_EQ(timeline.rangeStart, STime(12, 31, 2008));
  EXPECT_EQ(timeline.rangeEnd, STime(1, 22, 2009));
  EXPECT_EQ(timeline.count, 0);

  const int h = Record(launch).frame.Height();
  ASSERT_GT(h, 10);
  const int band0 = 38;
  const int stacked = band0 + h + 5;
  const int band0Bottom = stacked + h + 20;
  const int band1 = band0Bottom + 28;
  struct Row {
    const Node* note;
    int kind;
    int left, top, width;
    double bar;
  };
  const std::vector<Row> rows = {
      {&launch, Policy::kSpan, 450, band0, 500, 500},
      {&prepare, Policy::kSpan, 450, stacked, -1, 100},
      {&review, Policy::kInstant, 700, band1, -1, 0},
      {&someday, Policy::kNoDate, 10, band0, 180, 0},
      {&later, Policy::kOutOfRange, 210, band0, 180, 0},
  };
  for (const Row& row : rows) {
    const LayoutInfo& info = Record(*row.note);
    EXPECT_EQ(info.band, row.kind) << row.note->Name();
    EXPECT_EQ(info.frame.Left(), row.left) << row.note->Name();
    EXPECT_EQ(info.frame.Top(), row.top) << row.note->Name();
    EXPECT_EQ(info.frame.Height(), h) << row.note->Name();
    if (row.width > 0) {
      EXPECT_EQ(info.frame.Width(), row.width) << row.note->Name();
    }
    EXPECT_DOUBLE_EQ(info.width, row.bar) << row.note->Name();
    EXPECT_EQ(info.timeline, row.kind >= 0) << row.note->Name();
  }
  // An instant is five times its text size wide at least.
  EXPECT_GE(Record(review).frame.Width(), 5 * Record(review).textSize);
  EXPECT_EQ(timeline.bands, (std::vector<double>{double(band0Bottom), double(band1 + h + 20)}));
  EXPECT_EQ(map.extraBounds, SRect(0, 0, 1, band1 + h + 20 + 30));
}

TEST_F(TimelineLayoutTest, TheRangeIsPaddedByATwentiethOfItsSpan) {
  Dated("First", plans, STime(1, 1, 2000));
  Dated("Last", plans, STime(1, 1, 2001), STime(1, 21, 2001));
  Lay(plans);
  const std::int64_t span = STime(1, 21, 2001) - STime(1, 1, 2000);
  EXPECT_EQ(map.timeline.rangeStart.GetNew(), STime(1, 1, 2000).GetNew() - span / 20);
  EXPECT_EQ(map.timeline.rangeEnd.GetNew(), STime(1, 21, 2001).GetNew() + span / 20);
  // Without dateless or out-of-range notes the dated area starts at 0.
  EXPECT_EQ(map.timeline.second, 0);
  EXPECT_EQ(map.timeline.third, 0);
}

TEST_F(TimelineLayoutTest, NotesWithoutStartDatesArePlacedByModificationAndCannotBeMoved) {
  CNode& a = world.Make("A", plans);
  CNode& b = world.Make("B", plans);
  b.SetLong("TimelineBand", 1);
  Lay(plans);
  EXPECT_EQ(policy.StartAttribute(), "Modified");
  EXPECT_EQ(map.timeline.count, 1);
  EXPECT_EQ(map.timeline.second, 0);
  EXPECT_TRUE(Record(a).spare);
  // The band is taken before the fallback: B keeps band 1.
  EXPECT_EQ(policy.Bands().All().size(), 2u);
  LayoutInfo& info = *map.Get(&a);
  policy.TrackStartDate(info, map, 500);
  EXPECT_TRUE(a.GetDate("StartDate").IsNever());
  // The next layout tries "StartDate" again.
  Dated("C", plans, STime(3, 3, 2003));
  Lay(plans);
  EXPECT_EQ(policy.StartAttribute(), "StartDate");
}

TEST_F(TimelineLayoutTest, BandsAreNumberedAgainFromZero) {
  const CNode& low = Dated("Low", plans, STime(1, 1, 2009), STime(0), -1);
  const CNode& zero = Dated("Zero", plans, STime(1, 2, 2009));
  Lay(plans);
  EXPECT_EQ(low.GetLong("TimelineBand"), 0);
  EXPECT_EQ(zero.GetLong("TimelineBand"), 1);
  EXPECT_EQ(map.timeline.bands.size(), 2u);
}

TEST_F(TimelineLayoutTest, SixBandsLeaveNoRoomAboveAndEmptyBandsAreFiftyHigh) {
  Dated("Deep", plans, STime(1, 1, 2009), STime(0), 5);
  Lay(plans);
  ASSERT_EQ(map.timeline.bands.size(), 6u);
  EXPECT_EQ(map.timeline.bands[0], 50);
  EXPECT_EQ(map.timeline.bands[1], 100);
  EXPECT_EQ(Record(*plans->Son()).frame.Top(), 0 + 0 + 50 * 5);
  Node* box = &world.Make("Box");
  Dated("Dated", box, STime(1, 1, 2009), STime(0), 1);
  const Node* only = &Dated("Undated", box, STime(0));
  Lay(box);
  ASSERT_EQ(map.timeline.bands.size(), 2u);
  EXPECT_EQ(map.timeline.bands[0], 28 + 50);
  EXPECT_EQ(Record(*only).frame.Top(), 38);
}

TEST_F(TimelineLayoutTest, DraggingAStartPastTheEndTakesTheEndAlong) {
  plans->Set("TimelineStart", STime(1, 1, 2009));
  plans->Set("TimelineEnd", STime(1, 21, 2009));
  CNode& task = Dated("Task", plans, STime(1, 5, 2009), STime(1, 7, 2009));
  Dated("Other", plans, STime(0));
  Lay(plans);
  LayoutInfo& info = *map.Get(&task);
  // 50 pixels a day from x = 200: x 850 is 13 days after 31 December.
  policy.TrackStartDate(info, map, 850);
  EXPECT_EQ(task.GetDate("StartDate"), STime(1, 13, 2009));
  EXPECT_EQ(task.GetDate("EndDate"), STime(1, 13, 2009));
  policy.TrackEndDate(info, map, 350);
  EXPECT_EQ(task.GetDate("EndDate"), STime(1, 3, 2009));
  EXPECT_EQ(task.GetDate("StartDate"), STime(1, 3, 2009));
  // Left of the dated area by more than the margin there is no date.
  EXPECT_TRUE(policy.DateFor(185).IsNever());
  EXPECT_EQ(policy.DateFor(195), STime(12, 31, 2008));
  policy.TrackBand(info, map, 5000);
  EXPECT_EQ(task.GetLong("TimelineBand"), 1);
}

// Bad input: nothing hangs, and every note still gets a finite frame.
TEST_F(TimelineLayoutTest, ExtremeAndContradictoryDatesStillLayOut) {
  const CNode& ancient = Dated("Ancient", plans, STime(1, 1, 1), STime(0), 3000000000L);
  const CNode& far = Dated("Far", plans, STime(12, 31, 9999));
  const CNode& backwards = Dated("Backwards", plans, STime(6, 1, 2000), STime(1, 1, 2000));
  Lay(plans);
  EXPECT_LT(Record(ancient).frame.Left(), Record(backwards).frame.Left());
  EXPECT_LT(Record(backwards).frame.Left(), Record(far).frame.Left());
  EXPECT_LE(Record(far).frame.Right(), 400 + 1100 + 200);
  // An end before the start is an instant without a bar.
  EXPECT_EQ(Record(backwards).band, Policy::kInstant);
  EXPECT_EQ(Record(backwards).width, 0);
  // A band number beyond any sensible count is closed up to the next band.
  EXPECT_EQ(ancient.GetLong("TimelineBand"), 1);
  EXPECT_EQ(map.timeline.bands.size(), 2u);
}

TEST_F(TimelineLayoutTest, OneUndatedInstantHasNoAxisButAPlace) {
  const CNode& alone = Dated("Alone", plans, STime(4, 4, 2004));
  Lay(plans);
  EXPECT_EQ(Record(alone).frame.Left(), 10);
  EXPECT_EQ(Record(alone).band, Policy::kInstant);
  Lay(&world.Make("Empty"));
  EXPECT_EQ(map.timeline.bands, std::vector<double>{78});
}

TEST_F(TimelineLayoutTest, TenThousandOverlappingNotesStackInOneBand) {
  for (int i = 0; i < 10000; ++i) Dated("n" + std::to_string(i), plans, STime(1, 1, 2009));
  Dated("End", plans, STime(1, 2, 2009));
  Lay(plans);
  const LayoutInfo& last = Record(*plans->YoungestSon()->ElderBrother());
  const int h = last.frame.Height();
  EXPECT_EQ(last.frame.Top(), 38 + 9999 * (h + 5));
}

}  // namespace
