// Calendar records: a date and time split into fields. DateTimeRec is what STime
// hands out; LongDateRec is the record the platform implementation converts, with
// an era that is always 0 here. Fields are plain ints: out-of-range values are
// allowed and carried by the conversions.
#pragma once

#include <cstdint>

// Seconds from 1904-01-01 to 1970-01-01 (24,107 days).
constexpr std::int64_t kUnixEpochSeconds = 2082844800;

struct DateTimeRec {
  int year = 0;
  int month = 0;  // 1-12
  int day = 0;    // 1-31
  int hour = 0;   // 0-23
  int minute = 0;
  int second = 0;
  int dayOfWeek = 0;  // 1 = Sunday ... 7 = Saturday
};

struct LongDateRec {
  int era = 0;
  int year = 0;
  int month = 0;
  int day = 0;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int dayOfWeek = 0;
};

inline LongDateRec ToLongDate(const DateTimeRec& date) {
  return LongDateRec{0,         date.year,   date.month,  date.day,
                     date.hour, date.minute, date.second, date.dayOfWeek};
}

inline DateTimeRec ToDateTime(const LongDateRec& date) {
  return DateTimeRec{date.year,   date.month,  date.day,      date.hour,
                     date.minute, date.second, date.dayOfWeek};
}
