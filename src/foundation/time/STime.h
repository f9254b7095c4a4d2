// The program's one date-and-time value: a signed 64-bit count of seconds of local
// wall-clock time since 1 January 1904 00:00:00, 0 meaning "never". Calendar
// fields come from plain proleptic Gregorian arithmetic on that count; time zones
// enter only the ISO 8601 and RFC 822 texts and FromGMT, each with the offset in
// force at the date itself. Counts are kept within years 1 to 9999.
//
// The installed Clock supplies now, the tick clock and sleeping (tests install a
// fake one); the platform's STimeImpl supplies the zone offsets and the locale's
// texts.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/time/DateTimeRec.h"

class DateFormatter;
class STimeImpl;

class STime {
 public:
  static constexpr std::string_view never = "never";
  static constexpr std::array<std::string_view, 12> months = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  static constexpr std::array<std::string_view, 12> monthsLong = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  static constexpr std::array<std::string_view, 7> weekday = {"Sun", "Mon", "Tue", "Wed",
                                                              "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 7> weekdayLong = {
      "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
  static constexpr std::array<std::string_view, 7> kRFC822Days = {"Sun", "Mon", "Tue", "Wed",
                                                                  "Thu", "Fri", "Sat"};
  static constexpr std::array<std::string_view, 12> kRFC822Months = {
      "Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

  // Now, to the whole minute.
  STime();
  // That count of seconds; 0 is never.
  explicit STime(int64_t seconds);
  // Midnight at the start of that day; out-of-range fields are carried.
  STime(int month, int day, int year);
  // The record after Normalize.
  explicit STime(const DateTimeRec& date);
  // The record converted as it is (the conversion carries out-of-range fields).
  explicit STime(const LongDateRec& date);

  void SetNew(int64_t seconds);
  int64_t GetNew() const { return seconds_; }
  bool IsNever() const { return seconds_ == 0; }
  DateTimeRec GetDateTimeRec() const;

  // This time, read as GMT, moved to local time by the zone's offset at that moment.
  STime FromGMT() const;

  // Locale forms; all but AsString and AsShortString test never first, and those
  // two do it in DoAsString.
  std::string AsString() const { return AsShortString(); }
  std::string AsShortString() const;
  std::string TimeString() const;
  std::string LongDateString() const;
  std::string ShortDateString() const;
  std::string DoAsString(int dateStyle, int timeStyle) const;

  // "2009-03-05T14:07:00-05:00", with the offset in force at this date. Never is
  // not tested: it gives a 1904 text.
  std::string ISO8601DateString() const;
  // "Thu, 5 Mar 2009 14:07:00 -0500", with the offset in force at this date.
  std::string RFC822DateString() const;
  // The text of an export format ("W, MM d, y H:mm p"); never gives "never".
  std::string AsExportString(const std::string& format) const;

  double DaysSince(const STime& other) const;
  double MinutesSince(const STime& other) const;
  int MonthsSince2000() const;

  // Moved by an interval such as "+3 days", "-2 weeks", "1 month", "7".
  STime Add(const std::string& interval) const;
  // The same day at a time of day such as "10:30", "5:00 PM", "at 9:15:30 am".
  STime SetTime(const std::string& timeOfDay) const;
  // The same day at that hour and minute, seconds unchanged, normalised.
  STime SetTime(int hour, int minute) const;

  int DayOfWeek() const;  // 1 = Sunday ... 7 = Saturday
  int Month() const;
  int Day() const;
  int Year() const;
  int Hour() const;
  int Minute() const;
  bool SameDayAs(const STime& other) const;

  // One field replaced, the result normalised (ForDay(0) is the last day of the
  // month before, ForMonth(13) January of the next year).
  STime ForYear(int year) const;
  STime ForMonth(int month) const;
  STime ForDay(int day) const;
  STime ForHour(int hour) const;
  STime ForMinute(int minute) const;

  bool operator==(const STime& other) const { return seconds_ == other.seconds_; }
  bool operator<(const STime& other) const { return seconds_ < other.seconds_; }
  bool operator>(const STime& other) const { return seconds_ > other.seconds_; }
  // The difference in seconds.
  int64_t operator-(const STime& other) const { return seconds_ - other.seconds_; }

  // Now in seconds, not truncated to the minute.
  static int64_t CurrentTime();
  // Now in seconds since 1970-01-01 00:00 GMT, from the same clock.
  static int64_t CurrentUnixTime();
  // The local time of a count of seconds since 1970-01-01 00:00 GMT.
  static STime FromUnixEpoch(double seconds);
  static int daysPerMonth(int month, int year);
  // Brings day and month into range, carrying into month and year; hour, minute,
  // second and day of week pass unchanged.
  static DateTimeRec Normalize(const DateTimeRec& date);

  // The tick clock, in sixtieths of a second.
  static uint32_t Ticks();
  // Sleeps that many ticks. There are no other threads to yield to.
  static void SlowDown(uint32_t ticks);
  // Sleeps a tick at a time until the tick clock reaches the value.
  static void WaitFor(uint32_t tick);

  // The time a date translator reads from the text, even when the text is not a
  // valid date (then usually never).
  static STime For(const std::string& text);
  // Whether the text reads as a date and is not a plain number.
  static bool IsDate(const std::string& text);

 private:
  static STimeImpl& Impl();
  static const DateFormatter& ShortFormatter();
  // This date's zone offset as "+hh:mm" or "+hhmm".
  std::string OffsetText(bool withColon) const;

  int64_t seconds_ = 0;
};
