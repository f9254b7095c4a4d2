/*
 * Formats calendar fields by turning them into an ICU moment and letting an ICU formatter print
 * that moment. Both steps use the same calendar and time zone, the formatter's own, so the
 * wall-clock fields that go in are the ones that come out. The constructor settles locale,
 * calendar and zone once, and For works on a copy of the calendar, leaving the formatter's fields
 * alone.
 */
#include "foundation/time/DateFormatter.h"

#include <unicode/datefmt.h>
#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include "foundation/time/CivilCalendar.h"

namespace {
icu::DateFormat::EStyle ICUStyle(int style) {
  switch (style) {
    case DateFormatter::kShort:
      return icu::DateFormat::kShort;
    case DateFormatter::kMedium:
      return icu::DateFormat::kMedium;
    case DateFormatter::kLong:
      return icu::DateFormat::kLong;
    case DateFormatter::kFull:
      return icu::DateFormat::kFull;
    // kNone and unknown styles leave their part out.
    default:
      return icu::DateFormat::kNone;
  }
}

// Makes a calendar purely Gregorian, also before 1582, as our own arithmetic is.
void MakeProleptic(icu::Calendar* calendar) {
  // Calendars not derived from ICU's Gregorian one stay as the locale has them.
  if (auto* gregorian = dynamic_cast<icu::GregorianCalendar*>(calendar)) {
    UErrorCode status = U_ZERO_ERROR;
    gregorian->setGregorianChange(U_DATE_MIN, status);
  }
}
}  // namespace

DateFormatter::DateFormatter(int dateStyle, int timeStyle)
    : formatter_(MakeICUFormat(dateStyle, timeStyle, icu::Locale::getDefault())) {
  // Fields are wall-clock time. Unless the text shows the zone, they are formatted
  // on GMT, where every wall-clock time exists, even in the hour that a change to
  // summer time skips.
  if (formatter_ && timeStyle != kLong && timeStyle != kFull) {
    // The formatter takes ownership of the zone, so it gets a copy of ICU's shared GMT object.
    formatter_->adoptTimeZone(icu::TimeZone::getGMT()->clone());
  }
}

DateFormatter::~DateFormatter() = default;

std::unique_ptr<icu::DateFormat> DateFormatter::MakeICUFormat(int dateStyle, int timeStyle,
                                                              const icu::Locale& locale) {
  std::unique_ptr<icu::DateFormat> format(
      icu::DateFormat::createDateTimeInstance(ICUStyle(dateStyle), ICUStyle(timeStyle), locale));
  if (format) {
    // getCalendar gives read-only access, so a copy is changed and handed back; the formatter then
    // owns it.
    std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
    MakeProleptic(calendar.get());
    format->adoptCalendar(calendar.release());
  }
  return format;
}

std::string DateFormatter::For(const DateTimeRec& date) const {
  std::string text;
  if (!formatter_) return text;
  std::unique_ptr<icu::Calendar> moment(formatter_->getCalendar()->clone());
  // Drops the time the copied calendar holds, including the milliseconds, which are not set below.
  moment->clear();
  // The extended year runs through zero without an era, so year 0 is 1 BC.
  moment->set(UCAL_EXTENDED_YEAR, date.year);
  // ICU counts months from 0. The subtraction is done in 64 bits because the lowest int would
  // overflow.
  moment->set(UCAL_MONTH, CivilCalendar::ClampField(int64_t(date.month) - 1));
  moment->set(UCAL_DATE, date.day);
  moment->set(UCAL_HOUR_OF_DAY, date.hour);
  moment->set(UCAL_MINUTE, date.minute);
  moment->set(UCAL_SECOND, date.second);
  UErrorCode status = U_ZERO_ERROR;
  const UDate when = moment->getTime(status);
  if (U_FAILURE(status)) return text;
  icu::UnicodeString formatted;
  formatter_->format(when, formatted);
  formatted.toUTF8String(text);
  return text;
}
