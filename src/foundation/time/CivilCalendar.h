// Proleptic Gregorian arithmetic on local calendar fields and counts of seconds
// since 1 January 1904 00:00:00. No time zone or daylight-saving rule enters here.
// Every count it makes lies in the supported span, years 1 to 9999, so no field
// or count can overflow however absurd the input.
#pragma once

#include <cstdint>

#include "foundation/time/DateTimeRec.h"

class CivilCalendar {
 public:
  // 0001-01-01 00:00:00 and 9999-12-31 23:59:59 as seconds since 1904.
  static const int64_t kEarliestSeconds;
  static const int64_t kLatestSeconds;

  // Days since 1904-01-01 of a date; months and days outside their ranges are
  // carried (month 13 is January of the next year, day 0 the last of the month
  // before).
  static int64_t DaysFromCivil(int64_t year, int64_t month, int64_t day);
  // The date of a count of days since 1904-01-01, kept within a day of the
  // supported span (so that a conversion of it to seconds clamps to the span's ends).
  static void CivilFromDays(int64_t days, int* year, int* month, int* day);
  // 1 = Sunday ... 7 = Saturday.
  static int DayOfWeek(int64_t days);

  // Fields to seconds, out-of-range fields carried, the result kept in the span.
  static int64_t LongDateToSeconds(const LongDateRec& date);
  static LongDateRec SecondsToDate(int64_t seconds);
  static int64_t ClampSeconds(int64_t seconds);
  // Narrows a wide intermediate value to a field without overflow.
  static int ClampField(int64_t value);

  // The length of a month; the month is first brought into 1-12 by steps of 12
  // without touching the year.
  static int DaysPerMonth(int month, int year);
  static bool IsLeapYear(int64_t year);
};
