// Small helpers for tests of dates: a time from its fields and a plain text of a
// time to compare against.
#pragma once

#include <string>

#include "foundation/time/STime.h"

inline STime MakeTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  DateTimeRec date;
  date.year = year;
  date.month = month;
  date.day = day;
  date.hour = hour;
  date.minute = minute;
  date.second = second;
  return STime(date);
}

// "2009-03-05 14:07:00", or "never".
inline std::string DateText(const STime& time) {
  return time.AsExportString("y-M0-D h:mm:s");
}
