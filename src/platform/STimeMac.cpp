#include "platform/STimeMac.h"

#include <unicode/timezone.h>

#include <chrono>
#include <ctime>
#include <memory>
#include <thread>

#include "foundation/time/CivilCalendar.h"
#include "foundation/time/DateFormatter.h"

namespace {
// The moment the tick clock counts from.
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();

}  // namespace

int64_t STimeMac::CurrentTime() {
  const int64_t gmt = int64_t(std::time(nullptr)) + kUnixEpochSeconds;
  return gmt + OffsetAtGMT(gmt);
}

void STimeMac::Delay(uint32_t ticks) {
  std::this_thread::sleep_for(std::chrono::microseconds(int64_t(ticks) * 1'000'000 / 60));
}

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

uint32_t STimeMac::Ticks() {
  const auto elapsed = std::chrono::steady_clock::now() - kStart;
  return uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * 60 /
                  1'000'000);
}

int32_t STimeMac::Offset(int64_t seconds, bool local) {
  // ICU's default zone, made from TZ on first use; asked afresh each time so that a
  // new default takes effect.
  std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
  const UDate when = double(seconds - kUnixEpochSeconds) * 1000.0;
  int32_t raw = 0, daylight = 0;
  UErrorCode status = U_ZERO_ERROR;
  zone->getOffset(when, local, raw, daylight, status);
  if (U_FAILURE(status)) return 0;
  return (raw + daylight) / 1000;
}

std::string STimeMac::Format(int64_t seconds, int dateStyle, int timeStyle) {
  return DateFormatter(dateStyle, timeStyle).For(ToDateTime(CivilCalendar::SecondsToDate(seconds)));
}
