// The platform implementation behind STime: the local time zone and the locale's
// date texts. Calendar conversion is not here: it is portable arithmetic
// (CivilCalendar); nor is the clock (Clock). STime asks the installed platform
// for it (Platform::STimeHelper).
#pragma once

#include <cstdint>
#include <string>

#include "foundation/time/DateTimeRec.h"

class STimeImpl {
 public:
  virtual ~STimeImpl() = default;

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
};
