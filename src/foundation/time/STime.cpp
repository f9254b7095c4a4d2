/*
 * Holds a moment as a count of local wall-clock seconds since 1904 and converts it to and from
 * calendar fields and text. Methods that change a field unpack the count with GetDateTimeRec,
 * alter the record and build a new STime from it, so fields pushed out of range are carried on the
 * way back and the original stays as it was. CivilCalendar does the calendar arithmetic, Clock
 * gives the present and Impl the zone offsets. A count of 0 means never, which DoAsString and
 * AsExportString print as a word.
 */
#include "foundation/time/STime.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <utility>

#include <unicode/locid.h>

#include "foundation/changes/OutsideReadings.h"
#include "foundation/core/Platform.h"
#include "foundation/text/CharClass.h"
#include "foundation/text/Parser.h"
#include "foundation/time/CivilCalendar.h"
#include "foundation/time/Clock.h"
#include "foundation/time/DateFormatter.h"
#include "foundation/time/DateScanner.h"
#include "foundation/time/DateTranslator.h"
#include "foundation/time/STimeImpl.h"

namespace {
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

std::string TwoDigits(int value) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", value);
  return buffer;
}

// Appends the number in at least `width` digits, zeros in front: dates are
// written for every note a document saves, faster than a format string.
void AppendDigits(std::string& out, unsigned value, int width) {
  char digits[16];
  int count = 0;
  // Digits come out lowest first and are copied back in reverse. The loop runs at least once, so 0
  // is written as "0"; 7 in width 2 gets one zero in front, "07".
  do {
    digits[count++] = char('0' + value % 10);
    value /= 10;
  } while (value != 0);
  for (int i = count; i < width; ++i) out += '0';
  while (count > 0) out += digits[--count];
}

// The number as std::to_string writes it, appended without a string of its own.
void AppendNumber(std::string& out, int value) {
  if (value < 0) {
    out += std::to_string(value);
  } else {
    AppendDigits(out, unsigned(value), 1);
  }
}

// The number as TwoDigits writes it, appended.
void AppendTwoDigits(std::string& out, int value) {
  if (value < 0 || value > 99) {
    out += TwoDigits(value);
  } else {
    AppendDigits(out, unsigned(value), 2);
  }
}

// Locale formatters are costly to make: one per pair of styles and locale is
// kept for each thread (only for styles that do not show the zone).
const DateFormatter& KeptFormatter(int dateStyle, int timeStyle) {
  struct Kept {
    std::string locale;
    std::unique_ptr<DateFormatter> formatter;
  };
  thread_local std::map<std::pair<int, int>, Kept> kept;
  const char* locale = icu::Locale::getDefault().getName();
  Kept& entry = kept[{dateStyle, timeStyle}];
  // A change of the default locale shows up as another name and replaces the formatter; a
  // reference returned earlier for the same styles is dead from then on.
  if (entry.formatter == nullptr || entry.locale != locale) {
    entry.formatter = std::make_unique<DateFormatter>(dateStyle, timeStyle);
    entry.locale = locale;
  }
  return *entry.formatter;
}

// Moves the fields by n units of the word; an unknown word changes nothing.
void ApplyInterval(DateTimeRec& date, int64_t n, const std::string& word) {
  // A number without a unit counts as days. The sums are made in 64 bits and clamped, so a huge
  // amount cannot overflow a field.
  if (word.empty() || word == "day" || word == "days") {
    date.day = CivilCalendar::ClampField(date.day + n);
  } else if (word == "week" || word == "weeks") {
    date.day = CivilCalendar::ClampField(date.day + 7 * n);
  } else if (word == "month" || word == "months") {
    // The day is left alone and the excess carried later: 31 January 2009 plus one month becomes
    // 31 February, which STime turns into 3 March.
    date.month = CivilCalendar::ClampField(date.month + n);
  } else if (word == "year" || word == "years") {
    date.year = CivilCalendar::ClampField(date.year + n);
  } else if (word == "hour" || word == "hours") {
    if (n >= 0) {
      date.hour = CivilCalendar::ClampField(date.hour + n);
    } else {
      // Whole days back first, so that the hour field never goes below 0.
      const int64_t k = -n / 24 + 1;
      // At 10:00 with n = -30, k is 30 / 24 + 1 = 2: two days back and hour 10 - 30 + 48 = 28,
      // which is carried to 04:00 yesterday.
      date.day = CivilCalendar::ClampField(date.day - k);
      date.hour = CivilCalendar::ClampField(date.hour + n + 24 * k);
    }
  } else if (word == "minute" || word == "minutes") {
    date.minute = CivilCalendar::ClampField(date.minute + n);
  }
}
}  // namespace

STime::STime() {
  // Seconds are dropped, so that times made within the same minute are equal.
  LongDateRec now = CivilCalendar::SecondsToDate(CurrentTime());
  now.second = 0;
  SetNew(CivilCalendar::LongDateToSeconds(now));
}

STime::STime(int64_t seconds) {
  SetNew(seconds);
}

// The time fields stay 0, so this is midnight.
STime::STime(int month, int day, int year) {
  LongDateRec date;
  date.year = year;
  date.month = month;
  date.day = day;
  SetNew(CivilCalendar::LongDateToSeconds(date));
}

STime::STime(const DateTimeRec& date) {
  SetNew(CivilCalendar::LongDateToSeconds(ToLongDate(Normalize(date))));
}

STime::STime(const LongDateRec& date) {
  SetNew(CivilCalendar::LongDateToSeconds(date));
}

// The constructors all end here, so that none of them can store an unclamped count.
void STime::SetNew(int64_t seconds) {
  seconds_ = CivilCalendar::ClampSeconds(seconds);
}

// The weekday is worked out from the count. A caller that changes the day in the record must make
// a new STime before dayOfWeek is right again.
DateTimeRec STime::GetDateTimeRec() const {
  const LongDateRec date = CivilCalendar::SecondsToDate(seconds_);
  DateTimeRec result;
  result.year = date.year;
  result.month = date.month;
  result.day = date.day;
  result.hour = date.hour;
  result.minute = date.minute;
  result.second = date.second;
  result.dayOfWeek = date.dayOfWeek;
  return result;
}

// Takes the count as GMT and adds the zone's offset at that moment, so calling it twice shifts the
// time twice.
STime STime::FromGMT() const {
  return STime(seconds_ + Impl().OffsetAtGMT(seconds_));
}

std::string STime::AsShortString() const {
  return DoAsString(DateFormatter::kShort, DateFormatter::kShort);
}

std::string STime::TimeString() const {
  if (IsNever()) return std::string(never);
  return DoAsString(DateFormatter::kNone, DateFormatter::kShort);
}

std::string STime::LongDateString() const {
  if (IsNever()) return std::string(never);
  return DoAsString(DateFormatter::kLong, DateFormatter::kNone);
}

std::string STime::ShortDateString() const {
  if (IsNever()) return std::string(never);
  return DoAsString(DateFormatter::kShort, DateFormatter::kNone);
}

std::string STime::DoAsString(int dateStyle, int timeStyle) const {
  if (IsNever()) return std::string(never);
  if (dateStyle == DateFormatter::kShort && timeStyle == DateFormatter::kShort) {
    return ShortFormatter().For(GetDateTimeRec());
  }
  // Styles that show the zone take it as it is now.
  if (timeStyle == DateFormatter::kLong || timeStyle == DateFormatter::kFull) {
    return DateFormatter(dateStyle, timeStyle).For(GetDateTimeRec());
  }
  return KeptFormatter(dateStyle, timeStyle).For(GetDateTimeRec());
}

std::string STime::OffsetText(bool withColon) const {
  const int offset = Impl().OffsetAtLocalTime(seconds_);
  // Split without the sign, which is written separately: -16200 seconds gives 4 hours and 270 % 60
  // = 30 minutes, "-04:30".
  const unsigned magnitude = unsigned(std::abs(offset));
  std::string out(1, offset < 0 ? '-' : '+');
  AppendDigits(out, magnitude / 3600, 2);
  if (withColon) out += ':';
  AppendDigits(out, magnitude / 60 % 60, 2);
  return out;
}

std::string STime::ISO8601DateString() const {
  const DateTimeRec d = GetDateTimeRec();
  std::string out;
  out.reserve(32);
  AppendDigits(out, unsigned(d.year), 1);
  out += '-';
  AppendDigits(out, unsigned(d.month), 2);
  out += '-';
  AppendDigits(out, unsigned(d.day), 2);
  out += 'T';
  AppendDigits(out, unsigned(d.hour), 2);
  out += ':';
  AppendDigits(out, unsigned(d.minute), 2);
  out += ':';
  AppendDigits(out, unsigned(d.second), 2);
  return out + OffsetText(true);
}

std::string STime::RFC822DateString() const {
  const DateTimeRec d = GetDateTimeRec();
  char buffer[80];
  std::snprintf(buffer, sizeof buffer, "%s, %u %s %u %02u:%02u:%02u ",
                kRFC822Days[d.dayOfWeek - 1].data(), unsigned(d.day),
                kRFC822Months[d.month - 1].data(), unsigned(d.year), unsigned(d.hour),
                unsigned(d.minute), unsigned(d.second));
  return buffer + OffsetText(false);
}

// Replaces the code characters and copies the rest: "y-M0-D h:mm" for 5 March 2009 at 14:07 gives
// "2009-03-05 14:07".
std::string STime::AsExportString(const std::string& format) const {
  if (IsNever()) return std::string(never);
  const DateTimeRec d = GetDateTimeRec();
  std::string out;
  for (size_t i = 0; i < format.size(); ++i) {
    const char c = format[i];
    const char next = i + 1 < format.size() ? format[i + 1] : '\0';
    switch (c) {
      case 'd':
        AppendNumber(out, d.day);
        break;
      case 'D':
        AppendTwoDigits(out, d.day);
        break;
      case 'm':
        // One m is the month and two are the minute; the second is skipped here so that it is not
        // read as a month.
        if (next == 'm') {
          AppendTwoDigits(out, d.minute);
          ++i;
        } else {
          AppendNumber(out, d.month);
        }
        break;
      case 'M':
        if (next == 'M') {
          out += monthsLong[d.month - 1];
          ++i;
        } else if (next == '0') {
          AppendTwoDigits(out, d.month);
          ++i;
        } else {
          out += months[d.month - 1];
        }
        break;
      case 'y':
        AppendNumber(out, d.year);
        break;
      case 'Y':
        AppendTwoDigits(out, d.year % 100);
        break;
      case 'h':
        AppendTwoDigits(out, d.hour);
        break;
      case 'H':
        // On the 12-hour clock, hours 0 and 12 both give 12, and 14 gives 2.
        AppendNumber(out, d.hour % 12 == 0 ? 12 : d.hour % 12);
        break;
      case 'p':
        out += d.hour < 12 ? "AM" : "PM";
        break;
      case 's':
        AppendTwoDigits(out, d.second);
        break;
      case 'w':
        out += weekday[d.dayOfWeek - 1];
        break;
      case 'W':
        out += weekdayLong[d.dayOfWeek - 1];
        break;
      case 't':
        out += TimeString();
        break;
      case 'l':
        out += ShortDateString();
        break;
      case 'L':
        out += LongDateString();
        break;
      case '=':
        out += ISO8601DateString();
        break;
      case '*':
        out += RFC822DateString();
        break;
      case '\\':
        // The next character is copied as it is, even if it is a code. A backslash at the very end
        // writes itself.
        if (i + 1 < format.size()) ++i;
        out += format[i];
        break;
      default:
        out += c;
    }
  }
  return out;
}

// The counts are local wall time, so a day is 86400 seconds even across a change to summer time;
// 36 hours give 1.5.
double STime::DaysSince(const STime& other) const {
  return (double(seconds_) - double(other.seconds_)) / 86400.0;
}

double STime::MinutesSince(const STime& other) const {
  return double(seconds_ - other.seconds_) / 60.0;
}

int STime::MonthsSince2000() const {
  const DateTimeRec d = GetDateTimeRec();
  // January 2000 is 0 and December 1999 is 12 * -1 + 11 = -1.
  return 12 * (d.year - 2000) + (d.month - 1);
}

// Reads an optional sign, a number and a unit, and ignores what follows: "+2 weeks" on 25 December
// 2009 makes day 39, which becomes 8 January 2010. Text that starts with neither a sign nor a
// digit changes nothing.
STime STime::Add(const std::string& interval) const {
  size_t start = 0;
  while (start < interval.size() && CharClass::IsAsciiWhiteSpace(interval[start])) ++start;
  if (start == interval.size()) return *this;
  int sign = 1;
  if (interval[start] == '-' || interval[start] == '+') {
    sign = interval[start] == '-' ? -1 : 1;
    ++start;
  } else if (!IsDigit(interval[start])) {
    return *this;
  }
  DateScanner in(std::string_view(interval).substr(start));
  int amount = 0;
  in.ReadInteger(&amount);
  std::string word;
  in.ReadWord(&word);
  DateTimeRec date = GetDateTimeRec();
  ApplyInterval(date, int64_t(sign) * amount, word);
  return STime(date);
}

STime STime::SetTime(const std::string& timeOfDay) const {
  const size_t colon = timeOfDay.find(':');
  if (colon == std::string::npos || colon == 0) return *this;
  // Goes back from the colon over the hour's digits, so that a number in an interval before them,
  // as in "+3 days 5:00 PM", is not taken for the hour.
  size_t start = colon - 1;
  while (start > 0 && IsDigit(timeOfDay[start])) --start;
  DateScanner in(std::string_view(timeOfDay).substr(start));
  int hour = 0, minute = 0, second = 0;
  char separator;
  in.ReadInteger(&hour);
  in.ReadChar(&separator);
  in.ReadInteger(&minute);
  if (in.Accept(':')) in.ReadInteger(&second);
  std::string suffix;
  in.ReadWord(&suffix);
  const bool pm = suffix.find("pm") != std::string::npos || suffix.find("PM") != std::string::npos;
  const bool am = suffix.find("am") != std::string::npos || suffix.find("AM") != std::string::npos;
  if (hour < 12 && pm)
    hour += 12;
  else if (hour == 12 && am)
    hour = 0;
  DateTimeRec date = GetDateTimeRec();
  date.hour = hour;
  date.minute = minute;
  date.second = second;
  return STime(date);
}

// Keeps the seconds, unlike the text form above, which sets them to 0 when none are given.
STime STime::SetTime(int hour, int minute) const {
  DateTimeRec date = GetDateTimeRec();
  date.hour = hour;
  date.minute = minute;
  return STime(date);
}

// This and the getters below each convert the whole count; take one GetDateTimeRec when several
// fields are wanted.
int STime::DayOfWeek() const {
  return GetDateTimeRec().dayOfWeek;
}

int STime::Month() const {
  return GetDateTimeRec().month;
}

int STime::Day() const {
  return GetDateTimeRec().day;
}

int STime::Year() const {
  return GetDateTimeRec().year;
}

int STime::Hour() const {
  return GetDateTimeRec().hour;
}

int STime::Minute() const {
  return GetDateTimeRec().minute;
}

// Compares calendar dates, not distance: 23:59 and 00:01 can be two minutes apart and still
// differ.
bool STime::SameDayAs(const STime& other) const {
  const DateTimeRec a = GetDateTimeRec();
  const DateTimeRec b = other.GetDateTimeRec();
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

// 29 February 2008 moved to 2009 becomes 1 March, as the missing day is carried forward.
STime STime::ForYear(int year) const {
  DateTimeRec date = GetDateTimeRec();
  date.year = year;
  return STime(date);
}

STime STime::ForMonth(int month) const {
  DateTimeRec date = GetDateTimeRec();
  date.month = month;
  return STime(date);
}

// Day 0 gives the last day of the month before.
STime STime::ForDay(int day) const {
  DateTimeRec date = GetDateTimeRec();
  date.day = day;
  return STime(date);
}

STime STime::ForHour(int hour) const {
  DateTimeRec date = GetDateTimeRec();
  date.hour = hour;
  return STime(date);
}

STime STime::ForMinute(int minute) const {
  DateTimeRec date = GetDateTimeRec();
  date.minute = minute;
  return STime(date);
}

int64_t STime::CurrentTime() {
  // Runs for each reading made through here, including the one in STime(); Ticks goes to the clock
  // without it.
  OutsideReadings::Add();
  return Clock::Current().CurrentTime();
}

int64_t STime::CurrentUnixTime() {
  const int64_t local = CurrentTime();
  // Undoes the zone before the change of epoch. At offset 3600 the Unix epoch is local 2082848400,
  // and taking off 3600 and 2082844800 leaves 0.
  return local - Impl().OffsetAtLocalTime(local) - kUnixEpochSeconds;
}

STime STime::FromUnixEpoch(double seconds) {
  // Kept inside the span of dates before the cast, so that no double is out of
  // range of a 64-bit count.
  const double limit = double(CivilCalendar::kLatestSeconds);
  // NaN is caught first because fmin and fmax ignore it: it would come out of the clamp as the
  // latest date.
  double since1904 = std::isnan(seconds) ? 0.0 : seconds + double(kUnixEpochSeconds);
  since1904 = std::fmax(-limit, std::fmin(limit, since1904));
  return STime(int64_t(since1904)).FromGMT();
}

int STime::daysPerMonth(int month, int year) {
  return CivilCalendar::DaysPerMonth(month, year);
}

// Goes to a day number and back, which carries any excess: 32 December becomes 1 January of the
// next year. The time fields and dayOfWeek are copied unchanged.
DateTimeRec STime::Normalize(const DateTimeRec& date) {
  DateTimeRec result = date;
  CivilCalendar::CivilFromDays(CivilCalendar::DaysFromCivil(date.year, date.month, date.day),
                               &result.year, &result.month, &result.day);
  return result;
}

uint32_t STime::Ticks() {
  return Clock::Current().Ticks();
}

void STime::SlowDown(uint32_t ticks) {
  Clock::Current().Delay(ticks);
}

// The tick is a point on the clock's count, not a length of time; one already reached returns at
// once.
void STime::WaitFor(uint32_t tick) {
  while (Ticks() < tick) SlowDown(1);
}

// Gives the stored time even when the text is not valid, whereas DateTranslator::For gives now in
// that case.
STime STime::For(const std::string& text) {
  return DateTranslator(text).GetTime();
}

bool STime::IsDate(const std::string& text) {
  if (text.empty()) return false;
  const std::string unquoted = Parser::TrimQuotes(text);
  bool number = true;
  for (size_t i = 0; i < unquoted.size() && number; ++i) {
    const char c = unquoted[i];
    number = IsDigit(c) || c == '.' || CharClass::IsAsciiWhiteSpace(c) || (c == '-' && i == 0);
  }
  // A bare number is not a date here, although DateTranslator would accept "2009" as a year.
  if (number) return false;
  return DateTranslator(text).IsValid();
}

STimeImpl& STime::Impl() {
  return Platform::STimeHelper();
}

const DateFormatter& STime::ShortFormatter() {
  static const DateFormatter formatter(DateFormatter::kShort, DateFormatter::kShort);
  return formatter;
}
