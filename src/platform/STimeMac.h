// The platform implementation behind STime: ICU's default time zone (read from
// TZ) for offsets and ICU's locale formats for the date texts. Calendar
// arithmetic is our own (CivilCalendar), never differences of mktime.
#pragma once

#include "foundation/time/STimeImpl.h"

class STimeMac : public STimeImpl {
 public:
  std::string DateString(int64_t seconds) override;
  std::string TimeString(const DateTimeRec& date) override;
  std::string LongDateString(int64_t seconds) override;
  std::string ShortDateString(int64_t seconds) override;
  int32_t OffsetAtLocalTime(int64_t localSeconds) override;
  int32_t OffsetAtGMT(int64_t gmtSeconds) override;

 private:
  int32_t Offset(int64_t seconds, bool local);
  std::string Format(int64_t seconds, int dateStyle, int timeStyle);
};
