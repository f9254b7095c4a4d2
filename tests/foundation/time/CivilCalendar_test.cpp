/*
 * These tests check the arithmetic between calendar fields and seconds counted from the start of
 * 1904, on Gregorian rules carried back to year 1. LongDateToSeconds carries fields that are out
 * of range into their neighbours, and both directions clamp to years 1 through 9999. The expected
 * values are written out as constants, so an error shared by both directions still shows.
 */
#include "foundation/time/CivilCalendar.h"

#include <gtest/gtest.h>

#include <climits>

namespace {
// Leaves dayOfWeek alone: the tests compare it on what SecondsToDate returns, counting from Sunday
// as 1.
LongDateRec Fields(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  LongDateRec date;
  date.year = year;
  date.month = month;
  date.day = day;
  date.hour = hour;
  date.minute = minute;
  date.second = second;
  return date;
}
}  // namespace

TEST(CivilCalendarTest, KnownMomentsInBothDirections) {
  struct Case {
    LongDateRec date;
    int64_t seconds;
    int dayOfWeek;
  } cases[] = {
      {Fields(1904, 1, 1), 0, 6},                        // a Friday
      {Fields(1970, 1, 1), 2082844800, 5},               // 24,107 days later
      {Fields(2009, 3, 5, 14, 7, 0), 3319106820, 5},     // a Thursday
      {Fields(2040, 2, 6, 6, 28, 16), 4294967296LL, 2},  // past 32 bits
      {Fields(2100, 3, 1), 6190387200LL, 2},             // 2100 is no leap year
      {Fields(1903, 12, 31, 23, 59, 59), -1, 5},         // before the epoch
      {Fields(1, 1, 1), CivilCalendar::kEarliestSeconds, 2},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CivilCalendar::LongDateToSeconds(c.date), c.seconds) << c.date.year;
    // The way back starts from the expected constant, not from the computed seconds, so each
    // direction is tested by itself. The row for -1 needs division that rounds down: rounding
    // toward zero would give day 0, which is 1 January 1904.
    const LongDateRec back = CivilCalendar::SecondsToDate(c.seconds);
    EXPECT_EQ(back.year, c.date.year);
    EXPECT_EQ(back.month, c.date.month);
    EXPECT_EQ(back.day, c.date.day);
    EXPECT_EQ(back.hour, c.date.hour);
    EXPECT_EQ(back.minute, c.date.minute);
    EXPECT_EQ(back.second, c.date.second);
    EXPECT_EQ(back.dayOfWeek, c.dayOfWeek) << c.date.year;
  }
}

TEST(CivilCalendarTest, CarriesFieldsOutsideTheirRanges) {
  struct Case {
    LongDateRec carried;
    LongDateRec plain;
  } cases[] = {
      {Fields(2009, 13, 5), Fields(2010, 1, 5)},
      {Fields(2009, 0, 5), Fields(2008, 12, 5)},
      {Fields(2009, -11, 5), Fields(2008, 1, 5)},
      {Fields(2009, 3, 0), Fields(2009, 2, 28)},
      {Fields(2008, 3, 0), Fields(2008, 2, 29)},
      {Fields(2009, 3, 5, 30), Fields(2009, 3, 6, 6)},
      {Fields(2009, 3, 5, 0, -1), Fields(2009, 3, 4, 23, 59)},
      {Fields(2009, 1, 366), Fields(2010, 1, 1)},
  };
  // Month 0 is the December before, so month -11 of 2009 is January 2008. Day 0 is the last day of
  // the month before, 28 or 29 February by the year.
  for (const auto& c : cases) {
    EXPECT_EQ(CivilCalendar::LongDateToSeconds(c.carried),
              CivilCalendar::LongDateToSeconds(c.plain))
        << c.carried.year << "-" << c.carried.month << "-" << c.carried.day;
  }
}

TEST(CivilCalendarTest, AbsurdFieldsStayInsideTheSupportedSpan) {
  EXPECT_EQ(CivilCalendar::LongDateToSeconds(Fields(99999999, 1, 1)),
            CivilCalendar::kLatestSeconds);
  // Sums of such fields don't fit in an int, so they must be widened or limited before they are
  // added.
  EXPECT_EQ(CivilCalendar::LongDateToSeconds(
                Fields(INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX)),
            CivilCalendar::kLatestSeconds);
  EXPECT_EQ(CivilCalendar::LongDateToSeconds(
                Fields(INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN, INT_MIN)),
            CivilCalendar::kEarliestSeconds);
  // Year 0 is an ordinary number but lies before year 1, so month and day are lost in the clamp.
  EXPECT_EQ(CivilCalendar::LongDateToSeconds(Fields(0, 6, 15)), CivilCalendar::kEarliestSeconds);
  const LongDateRec latest = CivilCalendar::SecondsToDate(INT64_MAX);
  EXPECT_EQ(latest.year, 9999);
  EXPECT_EQ(latest.month, 12);
  EXPECT_EQ(latest.day, 31);
  EXPECT_EQ(latest.second, 59);
  EXPECT_EQ(CivilCalendar::SecondsToDate(INT64_MIN).year, 1);
}

TEST(CivilCalendarTest, MonthLengths) {
  struct Case {
    int month, year, days;
  } cases[] = {
      {1, 2009, 31}, {2, 2009, 28},  {2, 2008, 29},  {2, 2000, 29}, {2, 2100, 28},
      {4, 2009, 30}, {12, 2009, 31}, {14, 2008, 29}, {0, 2009, 31}, {-10, 2008, 29},
  };
  // Months wrap around by twelve but the year stays as given, unlike the carrying above: month 14
  // of 2008 is read as February 2008 with 29 days, where February 2009 would have 28. Month -10 of
  // 2008 gives 29 likewise.
  for (const auto& c : cases) {
    EXPECT_EQ(CivilCalendar::DaysPerMonth(c.month, c.year), c.days) << c.month << "/" << c.year;
  }
}
