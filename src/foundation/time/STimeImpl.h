// The platform implementation behind STime: the clock, the tick counter, sleeping,
// the local time zone and the locale's date texts. Calendar conversion is not here:
// it is portable arithmetic (CivilCalendar). STime makes one on first use through
// Platform::STimeHelper; tests swap in a fake clock (STime::ReplaceImpl).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTimeRec.h"

class STimeImpl {
 public:
  virtual ~STimeImpl() = default;

  // The current local wall-clock time in seconds since 1904.
  virtual int64_t CurrentTime() = 0;
  // Sleeps for that many sixtieths of a second.
  virtual void Delay(uint32_t ticks) = 0;
  // The locale's short date of a local time.
  virtual std::string DateString(int64_t seconds) = 0;
  // The locale's short time of day.
  virtual std::string TimeString(const DateTimeRec& date) = 0;
  virtual std::string LongDateString(int64_t seconds) = 0;
  virtual std::string ShortDateString(int64_t seconds) = 0;
  // The local zone's offset from GMT in seconds (east positive) in force at a local
  // wall-clock time, and at a moment given in GMT.
  virtual int32_t OffsetAtLocalTime(int64_t localSeconds) = 0;
  virtual int32_t OffsetAtGMT(int64_t gmtSeconds) = 0;
  // A clock of sixtieths of a second since start-up; wraps.
  virtual uint32_t Ticks() = 0;
};
