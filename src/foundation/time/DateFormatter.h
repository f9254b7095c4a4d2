// A locale formatter for one pair of date and time styles: turns calendar fields
// into the user's usual text for them (UTF-8), through ICU in the default locale
// (and, for the styles that name the zone, the default time zone) as they were
// when the formatter was made.
#pragma once

#include <memory>
#include <string>

#include <unicode/uversion.h>

#include "foundation/time/DateTimeRec.h"

U_NAMESPACE_BEGIN
class DateFormat;
class Locale;
U_NAMESPACE_END

class DateFormatter {
 public:
  // Styles of the date and the time part.
  enum Style { kNone = 0, kShort = 1, kMedium = 2, kLong = 3, kFull = 4 };

  DateFormatter(int dateStyle, int timeStyle);
  ~DateFormatter();
  DateFormatter(const DateFormatter&) = delete;
  DateFormatter& operator=(const DateFormatter&) = delete;

  // The text of the local date and time given by the record's fields.
  std::string For(const DateTimeRec& date) const;

  // A formatter of ICU for the two styles in the locale, its calendar purely
  // Gregorian; null when ICU cannot make one.
  static std::unique_ptr<icu::DateFormat> MakeICUFormat(int dateStyle, int timeStyle,
                                                        const icu::Locale& locale);

 private:
  std::unique_ptr<icu::DateFormat> formatter_;
};
