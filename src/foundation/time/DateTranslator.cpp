/*
 * Turns typed text into an STime by running readers one after another until one accepts it.
 * Translate decides the order; a reader that refuses leaves valid_ false, and the next one starts
 * again from text_. Readers hand what they found to Store, which sets time_ and valid_ together.
 * PreliminaryScan has to come first, since the number and slash branches depend on its flags. What
 * follows the date, an interval or a time of day, goes through CalculateDate to STime. Locale
 * readings and ICU formatters are kept in static maps that all translators share.
 */
#include "foundation/time/DateTranslator.h"

#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/timezone.h>

#include <charconv>
#include <cmath>

#include "foundation/changes/AttributeSource.h"
#include "foundation/text/CharClass.h"
#include "foundation/time/CivilCalendar.h"
#include "foundation/time/DateFormatter.h"
#include "foundation/time/DateScanner.h"
#include "foundation/text/Parser.h"

namespace {
// The style pairs the locale reading tries, in order.
constexpr int kStylePairs[][2] = {
    {DateFormatter::kShort, DateFormatter::kShort},
    {DateFormatter::kShort, DateFormatter::kNone},
    {DateFormatter::kLong, DateFormatter::kLong},
    {DateFormatter::kLong, DateFormatter::kMedium},
    {DateFormatter::kLong, DateFormatter::kShort},
    {DateFormatter::kLong, DateFormatter::kNone},
    {DateFormatter::kMedium, DateFormatter::kMedium},
    {DateFormatter::kMedium, DateFormatter::kNone},
};

// How far a lone number may be from zero and still be a year rather than seconds.
constexpr double kYearLimit = 2500;

constexpr size_t kCacheLimit = 1000;

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool Contains(const std::string& text, const char* part) {
  return text.find(part) != std::string::npos;
}

// The day is not checked against the month's length: 30 February 2009 passes here, and STime then
// carries it to 2 March.
bool InRange(const DateTimeRec& date) {
  return date.month >= 1 && date.month <= 12 && date.day >= 1 && date.day <= 31;
}

// Now's calendar fields, to the minute.
DateTimeRec Now() {
  return STime().GetDateTimeRec();
}

std::map<int, std::unique_ptr<icu::DateFormat>>& Formatters() {
  static std::map<int, std::unique_ptr<icu::DateFormat>> formatters;
  return formatters;
}
}  // namespace

void DateTranslator::DateTranslatorCache::Add(const std::string& text, const STime& time) {
  if (map_.size() > kCacheLimit) map_.clear();
  map_.insert_or_assign(text, time);
}

bool DateTranslator::DateTranslatorCache::Has(const std::string& text) const {
  return map_.count(text) != 0;
}

// A stored never and a missing entry look the same here, so TryStringToDate asks Has first.
STime DateTranslator::DateTranslatorCache::Get(const std::string& text) const {
  const auto found = map_.find(text);
  return found != map_.end() ? found->second : STime(int64_t{0});
}

DateTranslator::DateTranslator(std::string text, const AttributeSource* note)
    : text_(std::move(text)), note_(note), locale_(icu::Locale::getDefault()) {}

bool DateTranslator::Translate() {
  if (translated_) return valid_;
  // Set before any form runs, so a text that nothing can read, or one that is too long, is not
  // tried again.
  translated_ = true;
  if (text_.size() > kLongestText) return valid_;
  PreliminaryScan();
  if (IsNever()) return valid_;
  if (IsAttributeReference()) {
    AttributeReference();
    return valid_;
  }
  if (IsToday()) return valid_;
  std::string rest;
  if (const int day = DayOfWeek(&rest)) {
    Weekday(day, rest);
    return valid_;
  }
  if (ISO8601() || TryStringToDate()) return valid_;
  if (isNumber_) {
    NumericDate();
    return valid_;
  }
  // A slash settles the matter: AmericanDate's answer stands even when it is invalid.
  if (hasSlash_) return AmericanDate();
  if (!text_.empty() && IsLetter(text_[0]) && MonthDayYear()) return valid_;
  if (DayMonthYear()) return valid_;
  valid_ = false;
  return valid_;
}

// Does no reading when a form has been run by hand and has stored its result, because Store sets
// translated_.
STime DateTranslator::GetTime() {
  Translate();
  return time_;
}

bool DateTranslator::IsValid() {
  return Translate();
}

STime DateTranslator::For(const std::string& text) {
  DateTranslator translator(text);
  return translator.IsValid() ? translator.GetTime() : STime();
}

void DateTranslator::PreliminaryScan() {
  hasColon_ = Contains(text_, ":");
  hasSlash_ = Contains(text_, "/");
  isNumber_ = true;
  bool sawPoint = false;
  for (size_t i = 0; i < text_.size() && isNumber_; ++i) {
    const char c = text_[i];
    // A minus counts only in front and with something after it, so "-5" is a number while "-" and
    // "5-3" are not.
    if (i == 0 && c == '-' && text_.size() > 1) continue;
    if (CharClass::IsAsciiWhiteSpace(c) || IsDigit(c)) continue;
    if (c == '.' && !sawPoint) {
      sawPoint = true;
      continue;
    }
    isNumber_ = false;
  }
}

bool DateTranslator::IsNever() {
  if (!text_.starts_with("never") && !text_.starts_with("Never")) return false;
  Store(STime(int64_t{0}), true);
  return true;
}

bool DateTranslator::IsAttributeReference() const {
  return text_.starts_with("$");
}

void DateTranslator::AttributeReference() {
  // The name runs over ASCII letters and digits: "$Due +3 days" gives the name "Due" and the rest
  // " +3 days".
  size_t end = 1;
  while (end < text_.size() && (IsLetter(text_[end]) || IsDigit(text_[end]))) ++end;
  STime base;
  // The value is read without a note, so a reference inside it is not followed.
  if (note_) base = DateTranslator(note_->GetString(text_.substr(1, end - 1))).GetTime();
  Store(CalculateDate(base, text_.substr(end)), true);
}

bool DateTranslator::IsToday() {
  static constexpr struct {
    std::string_view word;
    int dayShift;
  } kWords[] = {{"today", 0},      {"Today", 0},      {"now", 0},      {"Now", 0},
                {"yesterday", -1}, {"Yesterday", -1}, {"tomorrow", 1}, {"Tomorrow", 1}};
  for (const auto& entry : kWords) {
    if (text_.starts_with(entry.word)) {
      TodaysDate(entry.word.size(), entry.dayShift);
      return true;
    }
  }
  return false;
}

void DateTranslator::TodaysDate(size_t wordLength, int dayShift) {
  DateTimeRec date = Now();
  // The day may become 0 or 32; STime carries it into the neighbouring month, so yesterday on 1
  // March is the last day of February.
  date.day += dayShift;
  Store(CalculateDate(date, text_.substr(wordLength)), true);
}

int DateTranslator::DayOfWeek(std::string* rest) const {
  if (text_.empty()) return 0;
  std::string copy = text_;
  if (copy[0] >= 'a' && copy[0] <= 'z') copy[0] = char(copy[0] - 'a' + 'A');
  for (int day = 1; day <= 7; ++day) {
    const std::string_view full = STime::weekdayLong[day - 1];
    if (copy.starts_with(full)) {
      *rest = text_.substr(full.size());
      return day;
    }
    // A short name must end the text or be followed by white space or a period, so that a longer
    // word with the same three letters is not taken. The length test also guards copy[3].
    if (copy.starts_with(STime::weekday[day - 1]) &&
        (copy.size() == 3 || CharClass::IsAsciiWhiteSpace(copy[3]) || copy[3] == '.')) {
      *rest = text_.substr(3);
      return day;
    }
  }
  return 0;
}

void DateTranslator::Weekday(int day, const std::string& rest) {
  DateTimeRec date = Now();
  // With today Thursday (5), Monday (2) is 2 + 7 - 5 = 4 days ahead and Saturday (7) is 2;
  // Thursday itself is 7 days ahead, not 0.
  const int today = date.dayOfWeek;
  // The next such weekday strictly after today.
  date.day += day > today ? day - today : day + 7 - today;
  Store(CalculateDate(date, rest), true);
}

bool DateTranslator::ISO8601() {
  if (text_.empty() || !IsDigit(text_[0])) return false;
  DateTimeRec date = Now();
  DateScanner in(text_);
  int year = 0, month = 0;
  char first = 0, second = 0;
  in.ReadInteger(&year);
  in.ReadChar(&first);
  in.ReadInteger(&month);
  in.ReadChar(&second);
  // Refuses texts whose first two numbers cannot be year and month: "12-25-2009" gives month 25
  // and is left to the locale.
  if (in.Failed() || first != '-' || second != '-' || month < 1 || month > 12) {
    valid_ = false;
    return false;
  }
  date.year = year;
  date.month = month;
  in.ReadInteger(&date.day);
  in.Accept('T');
  ReadClockTime(in, &date);
  // The day is checked only here: "12-05-2009" reads as year 12, month 5, day 2009, which InRange
  // refuses, so Translate goes on to the locale's styles.
  Store(STime(date), InRange(date));
  return valid_;
}

bool DateTranslator::TryStringToDate() {
  std::string datePart, modifier;
  SplitModifier(text_, &datePart, &modifier);
  if (IsTimeModifier(datePart)) return false;
  if (!IsTimeModifier(modifier)) {
    // A "-" inside a date such as "12-25-2009" stays part of it.
    datePart = text_;
    modifier.clear();
  }
  // Trimmed so that the same date with and without an interval after it shares one cache entry.
  const std::string key = Parser::Trim(datePart);
  valid_ = false;
  if (key.empty()) return false;
  STime base(int64_t{0});
  if (Cache().Has(key)) {
    base = Cache().Get(key);
  } else {
    LongDateRec date;
    bool read = false;
    for (const auto& pair : kStylePairs) {
      // The first pair of styles that reads the text wins, so the order of kStylePairs decides how
      // an ambiguous date is understood. Failures are not cached.
      if ((read = TryToConvert(key, pair[0], pair[1], &date))) break;
    }
    if (!read) return false;
    base = STime(date);
    Cache().Add(key, base);
  }
  Store(CalculateDate(base, modifier), true);
  return true;
}

bool DateTranslator::TryToConvert(const std::string& datePart, int dateStyle, int timeStyle,
                                  LongDateRec* date) {
  icu::DateFormat* format = GetFormatter(dateStyle, timeStyle);
  if (!format) return false;
  // The text is read leniently, but a field out of its range (month 13, day 0)
  // fails rather than rolling over into another date. Fields are read on a GMT
  // calendar, so that they come back as typed even in the hour a change to summer
  // time skips; a text that names its own zone is moved to local time.
  std::unique_ptr<icu::Calendar> calendar(format->getCalendar()->clone());
  calendar->clear();
  calendar->setLenient(false);
  calendar->adoptTimeZone(icu::TimeZone::getGMT()->clone());
  // Kept as an address to compare later: when the parser meets a zone in the text, it puts another
  // zone object into the calendar.
  const icu::TimeZone* typedZone = &calendar->getTimeZone();
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(datePart);
  icu::ParsePosition position(0);
  format->parse(text, *calendar, position);
  // A partial read counts as a failure: the parse must end exactly at the end of the text.
  if (position.getErrorIndex() >= 0 || position.getIndex() != text.length()) return false;
  UErrorCode status = U_ZERO_ERROR;
  // A calendar that is not lenient checks its fields when the time is computed, so month 13 sets
  // an error here. ICU calls do nothing once status holds an error, so one test at the end covers
  // them all.
  const UDate when = calendar->getTime(status);
  if (&calendar->getTimeZone() != typedZone)
    calendar->adoptTimeZone(icu::TimeZone::createDefault());
  calendar->setLenient(true);
  calendar->setTime(when, status);
  date->era = 0;
  date->year = calendar->get(UCAL_EXTENDED_YEAR, status);
  date->month = calendar->get(UCAL_MONTH, status) + 1;
  date->day = calendar->get(UCAL_DATE, status);
  date->hour = calendar->get(UCAL_HOUR_OF_DAY, status);
  date->minute = calendar->get(UCAL_MINUTE, status);
  date->second = calendar->get(UCAL_SECOND, status);
  if (U_FAILURE(status)) return false;
  // A style without a time takes the present hour and minute: "12/25/2009" read at 14:30 becomes
  // 14:30:00 on that day.
  if (timeStyle == DateFormatter::kNone) {
    const DateTimeRec now = Now();
    date->hour = now.hour;
    date->minute = now.minute;
    date->second = 0;
  }
  return true;
}

icu::DateFormat* DateTranslator::GetFormatter(int dateStyle, int timeStyle) {
  // The map owns the formatter. A slot left empty by a failed creation is tried again on the next
  // call.
  std::unique_ptr<icu::DateFormat>& format = Formatters()[dateStyle * 100 + timeStyle];
  if (!format) {
    format = DateFormatter::MakeICUFormat(dateStyle, timeStyle, locale_);
    if (format) format->setLenient(true);
  }
  return format.get();
}

// Reads a small number as a year and a large one as seconds since 1904: "2009" is midnight on 15
// June 2009, while "2500" is 2500 seconds.
void DateTranslator::NumericDate() {
  const char* begin = text_.data();
  const char* end = begin + text_.size();
  while (begin < end && CharClass::IsAsciiWhiteSpace(*begin)) ++begin;
  double x = 0;
  const auto [stop, error] = std::from_chars(begin, end, x, std::chars_format::fixed);
  // from_chars leaves x alone when the number is too large for a double, so the sign in the text
  // picks the infinity that the clamp below brings into range.
  if (error == std::errc::result_out_of_range) x = (*begin == '-' ? -1 : 1) * HUGE_VAL;
  if (-kYearLimit < x && x < kYearLimit) {
    Store(STime(6, 15, int(x)), true);
    return;
  }
  // Clamped before the cast, since converting a double outside the range of int64_t is undefined.
  const double limit = double(CivilCalendar::kLatestSeconds);
  Store(STime(int64_t(std::fmax(-limit, std::fmin(limit, x)))), true);
}

bool DateTranslator::AmericanDate() {
  DateTimeRec date = Now();
  DateScanner in(text_);
  char separator;
  in.ReadInteger(&date.month);
  in.ReadChar(&separator);
  in.ReadInteger(&date.day);
  in.ReadChar(&separator);
  in.ReadInteger(&date.year);
  ReadClockTime(in, &date);
  ReadAMorPM(in, &date);
  date.year = FixYear(date.year);
  Store(STime(date), InRange(date));
  return valid_;
}

bool DateTranslator::MonthDayYear() {
  DateTimeRec date = Now();
  DateScanner in(text_);
  std::string name;
  in.ReadWord(&name);
  in.ReadInteger(&date.day);
  in.Accept(',');
  in.ReadInteger(&date.year);
  ReadClockTime(in, &date);
  ReadAMorPM(in, &date);
  // An unknown name gives month 0, which InRange refuses below.
  date.month = GetMonth(name);
  date.year = FixYear(date.year);
  Store(STime(date), InRange(date));
  return valid_;
}

bool DateTranslator::DayMonthYear() {
  if (text_.empty() || !IsDigit(text_[0])) return false;
  DateTimeRec date = Now();
  DateScanner in(text_);
  std::string name;
  in.ReadInteger(&date.day);
  in.ReadWord(&name);
  in.ReadInteger(&date.year);
  // Hour and minute go into spare variables first, because a number after the year may belong to
  // an interval. They are used only if a colon followed: "5:30" sets the time, "3 days" does not.
  int a = date.hour, b = date.minute;
  char c = 0;
  in.ReadInteger(&a);
  in.ReadChar(&c);
  in.ReadInteger(&b);
  if (in.Accept(':')) {
    c = ':';
    in.ReadInteger(&date.second);
  }
  if (c == ':') {
    date.hour = a;
    date.minute = b;
  }
  ReadAMorPM(in, &date);
  date.month = GetMonth(name);
  date.year = FixYear(date.year);
  // Tested on the fields as typed, before STime carries them into range and hides a bad month or
  // day.
  const bool valid = InRange(date);
  std::string datePart, modifier;
  SplitModifier(text_, &datePart, &modifier);
  Store(CalculateDate(STime(date), modifier), valid);
  return valid_;
}

void DateTranslator::ReadClockTime(DateScanner& in, DateTimeRec* date) {
  char separator;
  in.ReadInteger(&date->hour);
  in.ReadChar(&separator);
  in.ReadInteger(&date->minute);
  if (in.Accept(':')) in.ReadInteger(&date->second);
}

// Turns a 12-hour time into a 24-hour one: 5 PM becomes 17, 12 PM stays 12 and 12 AM becomes 0. An
// hour above 12 is left alone.
void DateTranslator::ReadAMorPM(DateScanner& in, DateTimeRec* date) {
  if (in.Failed()) return;
  std::string word;
  if (!in.ReadWord(&word)) return;
  if ((Contains(word, "pm") || Contains(word, "PM")) && date->hour < 12) {
    date->hour += 12;
  } else if ((Contains(word, "am") || Contains(word, "AM")) && date->hour == 12) {
    date->hour = 0;
  }
}

int DateTranslator::FixYear(int year) {
  if (year >= 0 && year < 40) return year + 2000;
  if (year >= 40 && year < 100) return year + 1900;
  return year;
}

int DateTranslator::GetMonth(const std::string& word) {
  for (int month = 1; month <= 12; ++month) {
    if (word == STime::months[month - 1] || word == STime::monthsLong[month - 1]) return month;
  }
  return 0;
}

STime DateTranslator::CalculateDate(const DateTimeRec& date, const std::string& rest) {
  return CalculateDate(STime(date), rest);
}

// Add takes the interval at the start of the text and SetTime the clock time. The interval goes
// first, so that a typed time of day is final: 25 December 14:30 with "+1 day 5:00 PM" gives 26
// December 17:00.
STime DateTranslator::CalculateDate(const STime& base, const std::string& rest) {
  const std::string trimmed = Parser::Trim(rest);
  if (trimmed.empty()) return base;
  return base.Add(trimmed).SetTime(trimmed);
}

// Matches parts of words, so "days" counts as "day" and "month" as "mon".
bool DateTranslator::IsTimeModifier(const std::string& text) {
  for (const char* unit : {"min", "hour", "day", "week", "mon", "year"}) {
    if (Contains(text, unit)) return true;
  }
  return false;
}

DateTranslator::DateTranslatorCache& DateTranslator::Cache() {
  static DateTranslatorCache cache;
  return cache;
}

void DateTranslator::Store(const STime& time, bool valid) {
  time_ = time;
  valid_ = valid;
  translated_ = true;
}

void DateTranslator::SplitModifier(const std::string& text, std::string* datePart,
                                   std::string* modifier) {
  // A plus wins over a minus, so "12-25-2009 +3 days" keeps its dashes in the date part. The sign
  // stays with the modifier, because STime::Add takes the direction from it.
  size_t at = text.rfind('+');
  if (at == std::string::npos) at = text.rfind('-');
  if (at == std::string::npos) at = text.size();
  *datePart = text.substr(0, at);
  *modifier = text.substr(at);
}
