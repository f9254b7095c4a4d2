// Reads user text as a date. The forms are tried in a fixed order and the first
// that claims the text decides: never, "$Name" references to a note's date
// attribute, today/now/yesterday/tomorrow, weekday names, ISO 8601, what the
// user's locale reads, plain numbers, slash dates, and dates with English month
// names in either order. Most forms may be followed by an interval ("+3 days")
// and a time of day ("5:00 PM"). Locale readings are remembered class-wide.
//
// One translator reads one text, at most once. Each form is public so that it can
// also be tried on its own; the last form run decides GetTime and IsValid.
#pragma once

#include <map>
#include <memory>
#include <string>

#include <unicode/locid.h>

#include "foundation/time/STime.h"

class AttributeSource;
class DateScanner;

U_NAMESPACE_BEGIN
class DateFormat;
U_NAMESPACE_END

class DateTranslator {
 public:
  // The locale readings met so far, by date part. Emptied whole when it has grown
  // past 1000 entries, so it never holds more than 1001.
  class DateTranslatorCache {
   public:
    void Add(const std::string& text, const STime& time);
    bool Has(const std::string& text) const;
    // The stored time, or never when there is none.
    STime Get(const std::string& text) const;

   private:
    std::map<std::string, STime> map_;
  };

  // No date is written longer than this; a longer text is read as no date at
  // all, without handing it to the locale's reader, whose time grows with the
  // square of a long run of digits.
  static constexpr size_t kLongestText = 256;

  // "$Name" references read the note's attributes; without a note they read now.
  explicit DateTranslator(std::string text, const AttributeSource* note = nullptr);

  // Reads the text on the first call; later calls give the first answer.
  bool Translate();
  // The time read, also when the text was not valid.
  STime GetTime();
  bool IsValid();
  bool HasColon() const { return hasColon_; }
  bool HasSlash() const { return hasSlash_; }
  bool IsNumber() const { return isNumber_; }

  // The time of a valid text; otherwise now.
  static STime For(const std::string& text);

  // The forms, in their order of precedence.
  void PreliminaryScan();
  bool IsNever();
  bool IsAttributeReference() const;
  void AttributeReference();
  bool IsToday();
  // The day (1 = Sunday) of a leading weekday name and the text after it; 0 when
  // the text does not start with one.
  int DayOfWeek(std::string* rest) const;
  void Weekday(int day, const std::string& rest);
  bool ISO8601();
  bool TryStringToDate();
  void NumericDate();
  bool AmericanDate();
  bool MonthDayYear();
  bool DayMonthYear();

  // Two-digit years: 0-39 are 2000-2039, 40-99 are 1940-1999.
  static int FixYear(int year);
  // 1-12 for an English month name or its three-letter form (case matters); 0.
  static int GetMonth(const std::string& word);
  // The base moved by an interval at the start of the rest, then set to a time of
  // day found anywhere in it.
  static STime CalculateDate(const DateTimeRec& date, const std::string& rest);
  static STime CalculateDate(const STime& base, const std::string& rest);
  // Whether the text names a unit of an interval ("min", "hour", "day", ...).
  static bool IsTimeModifier(const std::string& text);

  static DateTranslatorCache& Cache();

 private:
  void TodaysDate(size_t wordLength, int dayShift);
  void Store(const STime& time, bool valid);
  // The locale's reading of a whole date part in one pair of styles.
  bool TryToConvert(const std::string& datePart, int dateStyle, int timeStyle, LongDateRec* date);
  icu::DateFormat* GetFormatter(int dateStyle, int timeStyle);
  // The hour, any one separator, the minute, and the second after a colon.
  static void ReadClockTime(DateScanner& in, DateTimeRec* date);
  static void ReadAMorPM(DateScanner& in, DateTimeRec* date);
  // Splits the text at its last "+", or else its last "-".
  static void SplitModifier(const std::string& text, std::string* datePart, std::string* modifier);

  std::string text_;
  STime time_{int64_t{0}};
  bool valid_ = false;
  bool hasColon_ = false;
  bool hasSlash_ = false;
  bool isNumber_ = false;
  bool translated_ = false;
  const AttributeSource* note_;
  icu::Locale locale_;
};
