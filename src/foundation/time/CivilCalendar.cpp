/*
 * Converts between calendar fields, day counts and second counts by integer arithmetic alone.
 * Dates become days through a year that starts in March, which puts the leap day last, and days
 * become seconds with the time of day added. Day counts are clamped before they are multiplied,
 * and second counts before they are split, which keeps the arithmetic within 64 bits.
 */
#include "foundation/time/CivilCalendar.h"

#include <algorithm>
#include <limits>

namespace {
constexpr int64_t kSecondsPerDay = 86400;

// Days from 1970-01-01 to a proleptic Gregorian date with the month in 1-12
// (H. Hinnant's algorithm; exact for every year an int64 day count can hold here).
constexpr int64_t DaysFrom1970(int64_t year, int64_t month, int64_t day) {
  // January and February count as months 10 and 11 of the year before.
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t yearOfEra = year - era * 400;
  const int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  // An era is 400 years, or 146097 days. For 1970-01-01 the era is 4 and dayOfEra 135080, together
  // 719468, so the result is 0.
  return era * 146097 + dayOfEra - 719468;
}

constexpr int64_t kDays1904 = DaysFrom1970(1904, 1, 1);
constexpr int64_t kEarliestDay = DaysFrom1970(1, 1, 1) - kDays1904;
constexpr int64_t kLatestDay = DaysFrom1970(9999, 12, 31) - kDays1904;

// Rounds down where plain division rounds toward zero: -1 by 12 gives -1, not 0. Dates before 1904
// and months below 1 depend on it.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
  return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}
}  // namespace

const int64_t CivilCalendar::kEarliestSeconds = kEarliestDay * kSecondsPerDay;
const int64_t CivilCalendar::kLatestSeconds = kLatestDay * kSecondsPerDay + kSecondsPerDay - 1;

int64_t CivilCalendar::DaysFromCivil(int64_t year, int64_t month, int64_t day) {
  const int64_t carry = FloorDiv(month - 1, 12);
  // The day is added to the first of the month, so day 0 or day 400 carries by itself. Month 0
  // gives a carry of -1 and becomes month 12 of the year before.
  return DaysFrom1970(year + carry, month - 12 * carry, 1) - kDays1904 + day - 1;
}

void CivilCalendar::CivilFromDays(int64_t days, int* year, int* month, int* day) {
  const int64_t z = std::clamp(days, kEarliestDay - 1, kLatestDay + 1) + kDays1904 + 719468;
  const int64_t era = FloorDiv(z, 146097);
  const int64_t dayOfEra = z - era * 146097;
  // Takes out the leap days so that 365 divides evenly into years. On the era's last day, 146096,
  // this is (146096 - 100 + 4 - 1) / 365 = 399; without the last term it would be 400, one year
  // too many.
  const int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  *day = int(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  *month = int(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  *year = int(yearOfEra + era * 400 + (*month <= 2));
}

int CivilCalendar::DayOfWeek(int64_t days) {
  // 1 January 1904 was a Friday (6).
  return int((days % 7 + 7 + 5) % 7) + 1;
}

int64_t CivilCalendar::LongDateToSeconds(const LongDateRec& date) {
  const int64_t days = DaysFromCivil(date.year, date.month, date.day);
  // The extra day at each end lets time fields carry back into the span: 10000-01-01 with hour -1
  // gives 9999-12-31 23:00.
  const int64_t clampedDays = std::clamp(days, kEarliestDay - 1, kLatestDay + 1);
  const int64_t seconds = clampedDays * kSecondsPerDay + int64_t(date.hour) * 3600 +
                          int64_t(date.minute) * 60 + date.second;
  return ClampSeconds(seconds);
}

LongDateRec CivilCalendar::SecondsToDate(int64_t seconds) {
  seconds = ClampSeconds(seconds);
  // Second -1 falls on day -1 with 86399 seconds left, which is 1903-12-31 23:59:59.
  const int64_t days = FloorDiv(seconds, kSecondsPerDay);
  const int64_t rest = seconds - days * kSecondsPerDay;
  LongDateRec date;
  CivilFromDays(days, &date.year, &date.month, &date.day);
  date.hour = int(rest / 3600);
  date.minute = int(rest / 60 % 60);
  date.second = int(rest % 60);
  date.dayOfWeek = DayOfWeek(days);
  return date;
}

int64_t CivilCalendar::ClampSeconds(int64_t seconds) {
  return std::clamp(seconds, kEarliestSeconds, kLatestSeconds);
}

int CivilCalendar::ClampField(int64_t value) {
  return int(
      std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int CivilCalendar::DaysPerMonth(int month, int year) {
  static constexpr int kLengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  // Month 14 becomes 2 and month 0 becomes 12. Widening before the subtraction keeps the lowest
  // int from overflowing.
  month = int(FloorDiv(int64_t(month) - 1, 12) * -12 + month);
  if (month == 2 && IsLeapYear(year)) return 29;
  return kLengths[month - 1];
}

bool CivilCalendar::IsLeapYear(int64_t year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}
