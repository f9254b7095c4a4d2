/*
 * Formats dates and times through DateFormatter and finds offsets from GMT through ICU. The texts
 * made from seconds pass through Format, which first converts them to a calendar date, and both
 * offset queries share Offset.
 */
#include "platform/STimeMac.h"

#include <unicode/timezone.h>

#include <memory>

#include "foundation/time/CivilCalendar.h"
#include "foundation/time/DateFormatter.h"

std::string STimeMac::DateString(int64_t seconds) {
  return ShortDateString(seconds);
}

std::string STimeMac::TimeString(const DateTimeRec& date) {
  return DateFormatter(DateFormatter::kNone, DateFormatter::kShort).For(date);
}

std::string STimeMac::LongDateString(int64_t seconds) {
  return Format(seconds, DateFormatter::kLong, DateFormatter::kNone);
}

std::string STimeMac::ShortDateString(int64_t seconds) {
  return Format(seconds, DateFormatter::kShort, DateFormatter::kNone);
}

int32_t STimeMac::OffsetAtLocalTime(int64_t localSeconds) {
  return Offset(localSeconds, true);
}

int32_t STimeMac::OffsetAtGMT(int64_t gmtSeconds) {
  return Offset(gmtSeconds, false);
}

int32_t STimeMac::Offset(int64_t seconds, bool local) {
  // ICU's default zone, made from TZ on first use; asked afresh each time so that a
  // new default takes effect.
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  // ICU counts milliseconds from the Unix epoch, so the program's own epoch is taken off first.
  const UDate when = double(seconds - kUnixEpochSeconds) * 1000.0;
  int32_t raw = 0, daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  // The flag tells ICU to read the time as local wall time rather than GMT.
  zone->getOffset(when, local, raw, daylight, status);
  if (U_FAILURE(status)) return 0;
  // Five hours behind with an hour of daylight time gives (-18000000 + 3600000) / 1000 = -14400
  // seconds.
  return (raw + daylight) / 1000;
}

std::string STimeMac::Format(int64_t seconds, int dateStyle, int timeStyle) {
  return DateFormatter(dateStyle, timeStyle).For(ToDateTime(CivilCalendar::SecondsToDate(seconds)));
}
