/*
 * Checks STime, which holds a signed 64-bit count of local wall-clock seconds from 1 January 1904,
 * through construction, normalizing, arithmetic, zone conversion and waiting. Most tests build a
 * value with MakeTime and compare either its seconds or the text DateText gives for it. The
 * expected GMT conversions and offsets hold for New York as the local zone, except where a
 * ScopedTimeZone replaces it. Tests that need a known present install a FakeClockScope, which
 * lasts until the end of its block.
 */
#include "foundation/time/STime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/time/CivilCalendar.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/ScopedTimeZone.h"

TEST(STimeTest, NowIsTruncatedToTheMinuteButCurrentTimeIsNot) {
  // The 42 seconds tell the two calls apart: STime() drops them, while CurrentTime() returns the
  // full count.
  FakeClockScope clock(MakeTime(2009, 3, 5, 14, 7, 42));
  EXPECT_EQ(DateText(STime()), "2009-03-05 14:07:00");
  EXPECT_EQ(STime::CurrentTime(), MakeTime(2009, 3, 5, 14, 7, 42).GetNew());
}

TEST(STimeTest, ReplacedClockIsPutBack) {
  // Taken before the fake goes in, so it comes from the clock that must be back afterwards.
  const int64_t before = STime::CurrentTime();
  {
    FakeClockScope clock(MakeTime(1999, 12, 31, 23, 59));
    EXPECT_EQ(STime().Year(), 1999);
  }
  // The clock may have moved on meanwhile, hence "at least"; a fake left in place would answer
  // with 1999 and fall below.
  EXPECT_GE(STime::CurrentTime(), before);
}

TEST(STimeTest, ConstructorsAndFields) {
  const STime t = MakeTime(2009, 3, 5, 14, 7, 9);
  EXPECT_EQ(t.Year(), 2009);
  EXPECT_EQ(t.Month(), 3);
  EXPECT_EQ(t.Day(), 5);
  EXPECT_EQ(t.Hour(), 14);
  EXPECT_EQ(t.Minute(), 7);
  EXPECT_EQ(t.GetDateTimeRec().second, 9);
  // Days of the week count from Sunday as 1.
  EXPECT_EQ(t.DayOfWeek(), 5);  // Thursday
  EXPECT_EQ(STime(3, 5, 2009), MakeTime(2009, 3, 5));
  // 5 March 2009 is 38,415 days after 1 January 1904, and 38,415 times 86,400 is 3,319,056,000.
  // The next check adds 14:07, which is 50,820 seconds.
  EXPECT_EQ(STime(3, 5, 2009).GetNew(), 3319056000LL);
  EXPECT_EQ(STime(int64_t{3319106820LL}), MakeTime(2009, 3, 5, 14, 7));
  LongDateRec raw;
  raw.year = 2009;
  // Month 14 of 2009 carries over into February 2010.
  raw.month = 14;
  raw.day = 1;
  EXPECT_EQ(STime(raw), MakeTime(2010, 2, 1));
  EXPECT_TRUE(STime(int64_t{0}).IsNever());
  EXPECT_TRUE(t.SameDayAs(MakeTime(2009, 3, 5, 23, 59, 59)));
  EXPECT_FALSE(t.SameDayAs(MakeTime(2009, 3, 6)));
  EXPECT_EQ(MakeTime(2000, 1, 31).MonthsSince2000(), 0);
  // Nine years of 12 months plus the 2 from January to March; months before 2000 count below zero.
  EXPECT_EQ(t.MonthsSince2000(), 110);
  EXPECT_EQ(MakeTime(1999, 12, 1).MonthsSince2000(), -1);
}

TEST(STimeTest, DatesAfter2040AreNeverNeverAndKeepTheirDifference) {
  // 2040-02-06 06:28:16 is 2^32 seconds: its low 32 bits are 0.
  const STime wrap = MakeTime(2040, 2, 6, 6, 28, 16);
  EXPECT_EQ(wrap.GetNew(), 4294967296LL);
  EXPECT_FALSE(wrap.IsNever());
  const STime later = MakeTime(2100, 1, 1);
  EXPECT_FALSE(later.IsNever());
  // 1900 lies before the epoch, so this count is negative. The span to 2100 is 73,049 days or
  // 6,311,433,600 seconds, more than 32 bits can hold.
  const STime earlier = MakeTime(1900, 1, 1);
  EXPECT_EQ(later - earlier, later.GetNew() - earlier.GetNew());
  EXPECT_GT(later - earlier, int64_t{1} << 32);
  EXPECT_DOUBLE_EQ(later.MinutesSince(earlier), double(later - earlier) / 60);
  EXPECT_DOUBLE_EQ(earlier.MinutesSince(later), -double(later - earlier) / 60);
  EXPECT_DOUBLE_EQ(MakeTime(2009, 3, 6, 12).DaysSince(MakeTime(2009, 3, 5)), 1.5);
  EXPECT_TRUE(earlier < later);
  EXPECT_TRUE(later > earlier);
}

TEST(STimeTest, Normalize) {
  // Months carry into years first, then days into months: month 14 of 2003 is February 2004, whose
  // 31st day is 2 March because that month has 29. Day 0 is the last day of the month before, so
  // day -365 of January 2009 goes back through the 366 days of 2008 to its first.
  struct Case {
    DateTimeRec in;
    int year, month, day;
  } cases[] = {
      {{2009, 3, 0, 5}, 2009, 2, 28},     {{2008, 3, 0}, 2008, 2, 29},
      {{2009, 2, 29}, 2009, 3, 1},        {{2009, 12, 32}, 2010, 1, 1},
      {{2009, 13, 5}, 2010, 1, 5},        {{2009, 1, -365}, 2008, 1, 1},
      {{2009, 25, 1}, 2011, 1, 1},        {{2003, 14, 31}, 2004, 3, 2},
      {{2009, 1, 1000000}, 4746, 11, 28},
  };
  for (const auto& c : cases) {
    const DateTimeRec out = STime::Normalize(c.in);
    EXPECT_EQ(out.year, c.year) << c.in.year << "-" << c.in.month << "-" << c.in.day;
    EXPECT_EQ(out.month, c.month) << c.in.year << "-" << c.in.month << "-" << c.in.day;
    EXPECT_EQ(out.day, c.day) << c.in.year << "-" << c.in.month << "-" << c.in.day;
    EXPECT_EQ(out.hour, c.in.hour);
  }
  // Normalize settles only the date; hours, minutes and seconds out of range come back as they
  // were.
  DateTimeRec hours{2009, 3, 5, 30, -5, 99};
  const DateTimeRec same = STime::Normalize(hours);
  EXPECT_EQ(same.hour, 30);
  EXPECT_EQ(same.minute, -5);
  EXPECT_EQ(same.second, 99);
  EXPECT_EQ(STime::daysPerMonth(2, 2000), 29);
  EXPECT_EQ(STime::daysPerMonth(2, 2100), 28);
  EXPECT_EQ(STime::daysPerMonth(13, 2009), 31);
}

TEST(STimeTest, Add) {
  // An amount without a unit counts days. Months and years change the field and let the day
  // overflow: 31 January plus a month is 31 February, which reads as 3 March in 2009 and 2 March
  // in 2008. Words after a known unit are ignored.
  struct Case {
    STime from;
    const char* interval;
    const char* expected;
  } cases[] = {
      {MakeTime(2000, 2, 28), "+1 day", "2000-02-29 00:00:00"},
      {MakeTime(2100, 2, 28), "+1 day", "2100-03-01 00:00:00"},
      {MakeTime(2009, 1, 31), "1 month", "2009-03-03 00:00:00"},
      {MakeTime(2008, 1, 31), "1 month", "2008-03-02 00:00:00"},
      {MakeTime(2003, 12, 31), "+60 days", "2004-02-29 00:00:00"},
      {MakeTime(2009, 3, 5, 14, 7, 30), "7", "2009-03-12 14:07:30"},
      {MakeTime(2009, 3, 5, 3), "-5 hours", "2009-03-04 22:00:00"},
      {MakeTime(2009, 3, 5, 3), "-48 hours", "2009-03-03 03:00:00"},
      {MakeTime(2009, 3, 5, 3), "+36 hours", "2009-03-06 15:00:00"},
      {MakeTime(2009, 3, 5), "-2 weeks", "2009-02-19 00:00:00"},
      {MakeTime(2009, 3, 5), "  +1 year and more", "2010-03-05 00:00:00"},
      {MakeTime(2008, 2, 29), "1 year", "2009-03-01 00:00:00"},
      {MakeTime(2009, 3, 5, 10, 50), "+15 minutes", "2009-03-05 11:05:00"},
      {MakeTime(2009, 3, 5, 10, 50), "-1 minute", "2009-03-05 10:49:00"},
      // Unknown words, leading letters and case differences change nothing.
      {MakeTime(2009, 3, 5), "2 fortnights", "2009-03-05 00:00:00"},
      {MakeTime(2009, 3, 5), "soon", "2009-03-05 00:00:00"},
      {MakeTime(2009, 3, 5), "+3 Days", "2009-03-05 00:00:00"},
      {MakeTime(2009, 3, 5), "", "2009-03-05 00:00:00"},
      {MakeTime(2009, 3, 5), "   ", "2009-03-05 00:00:00"},
      // Absurd amounts are clamped to the supported span.
      {MakeTime(2009, 3, 5), "+99999999999 years", "9999-12-31 23:59:59"},
      {MakeTime(2009, 3, 5), "-99999999999 hours", "1-01-01 00:00:00"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DateText(c.from.Add(c.interval)), c.expected) << c.interval;
  }
}

TEST(STimeTest, AddWorksOnWallClockAcrossDaylightSaving) {
  // Clocks in New York went forward on 8 March 2009 at 02:00.
  const STime before = MakeTime(2009, 3, 7, 12);
  // Only 23 hours really pass between these two noons. Add counts on the wall clock, so 24 hours
  // and one day agree, and just the printed offset changes.
  EXPECT_EQ(DateText(before.Add("+24 hours")), "2009-03-08 12:00:00");
  EXPECT_EQ(DateText(before.Add("+1 day")), "2009-03-08 12:00:00");
  EXPECT_EQ(before.Add("+1 day").ISO8601DateString(), "2009-03-08T12:00:00-04:00");
  EXPECT_EQ(before.ISO8601DateString(), "2009-03-07T12:00:00-05:00");
}

TEST(STimeTest, SetTimeOfDay) {
  const STime day = MakeTime(2009, 3, 5, 8, 20, 45);
  // The hour is the number right before the colon, so the 2 of "+2 weeks 10:00" is not taken for
  // it. A time found in the text also sets the seconds, to 0 if none are given; a text without one
  // leaves the value alone.
  struct Case {
    const char* text;
    const char* expected;
  } cases[] = {
      {"10:30", "2009-03-05 10:30:00"},         {"5:00 PM", "2009-03-05 17:00:00"},
      {"at 9:15:30 am", "2009-03-05 09:15:30"}, {"12:15 am", "2009-03-05 00:15:00"},
      {"12:15 pm", "2009-03-05 12:15:00"},      {"7:05 PM", "2009-03-05 19:05:00"},
      {"19:05 pm", "2009-03-05 19:05:00"},      {"+2 weeks 10:00", "2009-03-05 10:00:00"},
      {"25:00", "2009-03-06 01:00:00"},         {"noon", "2009-03-05 08:20:45"},
      {":30", "2009-03-05 08:20:45"},           {"", "2009-03-05 08:20:45"},
  };
  for (const auto& c : cases) EXPECT_EQ(DateText(day.SetTime(c.text)), c.expected) << c.text;
  // Given as numbers, the time keeps the 45 seconds, and 75 minutes carry: 23:75 is 00:15 on the
  // next day.
  EXPECT_EQ(DateText(day.SetTime(23, 75)), "2009-03-06 00:15:45");
}

TEST(STimeTest, ReplacingOneField) {
  const STime t = MakeTime(2009, 3, 17, 14, 7);
  // Day 0 of March is the last day of February, so the leap year below gives the 29th.
  EXPECT_EQ(DateText(t.ForDay(0)), "2009-02-28 14:07:00");
  EXPECT_EQ(DateText(MakeTime(2008, 3, 31).ForDay(0)), "2008-02-29 00:00:00");
  EXPECT_EQ(DateText(t.ForMonth(13)), "2010-01-17 14:07:00");
  EXPECT_EQ(DateText(t.ForYear(2012)), "2012-03-17 14:07:00");
  EXPECT_EQ(DateText(t.ForHour(25)), "2009-03-18 01:07:00");
  EXPECT_EQ(DateText(t.ForMinute(-1)), "2009-03-17 13:59:00");
}

TEST(STimeTest, FromGMTUsesTheOffsetOfThatMoment) {
  // New York is five hours behind GMT in January and four in July.
  EXPECT_EQ(DateText(MakeTime(2009, 1, 15, 12).FromGMT()), "2009-01-15 07:00:00");
  EXPECT_EQ(DateText(MakeTime(2009, 7, 15, 12).FromGMT()), "2009-07-15 08:00:00");
  // 06:59 GMT on 8 March 2009 is still winter time in New York, 07:00 is summer.
  EXPECT_EQ(DateText(MakeTime(2009, 3, 8, 6, 59).FromGMT()), "2009-03-08 01:59:00");
  EXPECT_EQ(DateText(MakeTime(2009, 3, 8, 7, 0).FromGMT()), "2009-03-08 03:00:00");
}

TEST(STimeTest, FromUnixEpoch) {
  EXPECT_EQ(DateText(STime::FromUnixEpoch(0)), "1969-12-31 19:00:00");
  // This is 14:07:00.9 GMT; the fraction is dropped and five hours come off.
  EXPECT_EQ(DateText(STime::FromUnixEpoch(1236262020.9)), "2009-03-05 09:07:00");
  EXPECT_EQ(DateText(STime::FromUnixEpoch(1247659200)), "2009-07-15 08:00:00");
  // Values beyond the supported span are clamped to its ends, and even a NaN must not turn into
  // "never".
  EXPECT_EQ(STime::FromUnixEpoch(std::numeric_limits<double>::infinity()).Year(), 9999);
  EXPECT_EQ(STime::FromUnixEpoch(-1e300).GetNew(), CivilCalendar::kEarliestSeconds);
  EXPECT_FALSE(STime::FromUnixEpoch(std::nan("")).IsNever());
}

TEST(STimeTest, HalfHourZone) {
  // An offset with minutes shows up a conversion that works in whole hours: 12:00 plus 5:30 is
  // 17:30.
  ScopedTimeZone kolkata("Asia/Kolkata");
  const STime noon = MakeTime(2009, 3, 5, 12);
  EXPECT_EQ(DateText(noon.FromGMT()), "2009-03-05 17:30:00");
  EXPECT_EQ(noon.ISO8601DateString(), "2009-03-05T12:00:00+05:30");
  EXPECT_EQ(noon.RFC822DateString(), "Thu, 5 Mar 2009 12:00:00 +0530");
}

TEST(STimeTest, TicksAndWaitingRunOnTheFakeClock) {
  FakeClockScope scope(MakeTime(2009, 3, 5));
  FakeClock& clock = scope.Clock();
  clock.SetTicks(1000);
  EXPECT_EQ(STime::Ticks(), 1000u);
  STime::SlowDown(6);
  EXPECT_EQ(STime::Ticks(), 1006u);
  // WaitFor takes a tick to reach, not a length: from 1006 to 1100 it waits 94, which with the 6
  // of SlowDown makes the 100 delayed ticks.
  STime::WaitFor(1100);
  EXPECT_EQ(STime::Ticks(), 1100u);
  EXPECT_EQ(clock.DelayedTicks(), 100u);
  // A target already reached returns at once.
  STime::WaitFor(50);
  EXPECT_EQ(clock.DelayedTicks(), 100u);
}
