/*
 * These tests check how typed text is read as a date against a fixed clock. A translator takes a
 * text and perhaps a note for "$Name" references; IsValid gives the verdict and GetTime the
 * moment, which can be set even when the text is refused. Some tests go through the whole
 * translation, others call a single reader such as AmericanDate or MonthDayYear, whose verdict can
 * differ from the whole. A text without a time of day takes the clock's hour and minute.
 * DateTranslator::For and STime::For treat unreadable text differently, and readings by locale are
 * cached across translators.
 */
#include "foundation/time/DateTranslator.h"

#include <gtest/gtest.h>

#include <map>

#include "foundation/changes/AttributeSource.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"

namespace {
// A note with a few attributes, as "$Name" references read them.
class FakeNote : public AttributeSource {
 public:
  explicit FakeNote(std::map<std::string, std::string> values) : values_(std::move(values)) {}
  // An unknown name gives an empty string, so a reference can't tell a missing attribute from an
  // empty one.
  std::string GetString(const std::string& name) const override {
    auto found = values_.find(name);
    return found != values_.end() ? found->second : std::string();
  }

 private:
  std::map<std::string, std::string> values_;
};

struct Reading {
  const char* text;
  const char* expected;  // DateText of the time, or nullptr when the text is not valid
};

// Every test reads on Monday 9 March 2009 at 10:20:30.
class DateTranslatorTest : public testing::Test {
 protected:
  // The test framework builds a new fixture for each test, so a test that moves the clock does so
  // on its own scope.
  FakeClockScope clock_{MakeTime(2009, 3, 9, 10, 20, 30)};

  // For a refused text just the verdict is checked, since a time may be held all the same. Without
  // a note, "$Name" has nothing to look up.
  static void ExpectReadings(std::initializer_list<Reading> readings,
                             AttributeSource* note = nullptr) {
    for (const auto& r : readings) {
      DateTranslator translator(r.text, note);
      if (r.expected) {
        EXPECT_TRUE(translator.IsValid()) << r.text;
        EXPECT_EQ(DateText(translator.GetTime()), r.expected) << r.text;
      } else {
        EXPECT_FALSE(translator.IsValid()) << r.text;
      }
    }
  }
};
}  // namespace

TEST_F(DateTranslatorTest, NeverTodayAndItsNeighbours) {
  // The clock stands at 10:20:30, yet "today" gives 10:20:00: seconds are dropped when the time of
  // day is filled in. The words match as prefixes, so "Nevermore" is never and "nowhere" is now.
  ExpectReadings({
      {"never", "never"},
      {"Nevermore", "never"},
      {"today", "2009-03-09 10:20:00"},
      {"Today 17:45", "2009-03-09 17:45:00"},
      {"now", "2009-03-09 10:20:00"},
      {"nowhere", "2009-03-09 10:20:00"},
      {"tomorrow 9:30 am", "2009-03-10 09:30:00"},
      {"Yesterday", "2009-03-08 10:20:00"},
      {"yesterday -1 day", "2009-03-07 10:20:00"},
      // An interval only at the start of the rest, a time of day anywhere in it.
      {"today +2 weeks 10:00", "2009-03-23 10:00:00"},
      {"today 10:00 +2 weeks", "2009-03-09 10:00:00"},
  });
  // The capital may stand at the start, but a word all in capitals isn't recognised; the same goes
  // for MONDAY below.
  DateTranslator upper("NEVER");
  EXPECT_FALSE(upper.IsNever());
  EXPECT_FALSE(upper.IsValid());
}

TEST_F(DateTranslatorTest, Weekdays) {
  ExpectReadings({
      // Today is a Monday: Monday means a week ahead.
      {"Monday", "2009-03-16 10:20:00"},
      {"mon", "2009-03-16 10:20:00"},
      {"monday", "2009-03-16 10:20:00"},
      {"Mon. 8:00", "2009-03-16 08:00:00"},
      {"Wed", "2009-03-11 10:20:00"},
      {"Sunday +1 week", "2009-03-22 10:20:00"},
      // What follows the name is read only as an interval and a time of day.
      {"Monday, March 9, 2009", "2009-03-16 10:20:00"},
      {"MONDAY", nullptr},
  });
  std::string rest;
  // Though "Mon" is a weekday, "Month" gives 0, so a month word isn't taken for Monday. Days count
  // from Sunday as 1, which makes Saturday 7.
  EXPECT_EQ(DateTranslator("Month").DayOfWeek(&rest), 0);
  EXPECT_EQ(DateTranslator("Sat 5:00").DayOfWeek(&rest), 7);
  // The rest keeps its leading blank; what reads it must allow for that.
  EXPECT_EQ(rest, " 5:00");
}

TEST_F(DateTranslatorTest, ISO8601) {
  // The offset is accepted but not applied: -05:00 and +05:30 both leave 14:07 as written. This
  // differs from a zone name in the locale readings, which does move the time.
  ExpectReadings({
      {"2009-03-05T14:07:00-05:00", "2009-03-05 14:07:00"},
      {"2009-03-05T14:07:00+05:30", "2009-03-05 14:07:00"},
      {"2009-3-5", "2009-03-05 10:20:00"},
      {"2009-03-05 14:07", "2009-03-05 14:07:00"},
      {"2100-01-01T00:00:00-05:00", "2100-01-01 00:00:00"},
      // Absurd years are clamped, not overflowed.
      {"99999999-01-01T00:00:00", "9999-12-31 23:59:59"},
  });
  // A month of 13 or a day of 32 is refused here, not carried into the next year or month.
  DateTranslator badMonth("2009-13-05");
  EXPECT_FALSE(badMonth.ISO8601());
  DateTranslator badDay("2009-03-32");
  EXPECT_FALSE(badDay.ISO8601());
  EXPECT_FALSE(badDay.IsValid());
}

TEST_F(DateTranslatorTest, AttributeReferences) {
  // Due carries an offset that is ignored as in any ISO text, so its 16:45 stays. Other holds a
  // reference as its value, to show that lookups go one level deep.
  FakeNote note({{"Due", "2009-05-01T16:45:00-04:00"}, {"Other", "$Due"}, {"Empty", "never"}});
  ExpectReadings(
      {
          {"$Due", "2009-05-01 16:45:00"},
          {"$Due +1 week", "2009-05-08 16:45:00"},
          {"$Due 9:00", "2009-05-01 09:00:00"},
          // A reference inside the value is not followed: it reads as now.
          {"$Other", "2009-03-09 10:20:00"},
          {"$Empty", "never"},
      },
      &note);
  // With no note the reference reads as now and the interval still applies: 9 March plus a week is
  // 16 March.
  ExpectReadings({{"$Due +1 week", "2009-03-16 10:20:00"}});
}

TEST_F(DateTranslatorTest, IntervalsAloneAreNotDates) {
  // An interval needs a date to start from. "today +3 days" would have one, "+3 days" doesn't.
  ExpectReadings({{"+3 days", nullptr}, {"3 days", nullptr}, {"hello", nullptr}});
}

TEST_F(DateTranslatorTest, LocaleReadings) {
  // "mar 5 09" is accepted here although MonthDayYear refuses its small letter, so the whole
  // translation is more lenient than that reader. In the last row, 22:30 Pacific time is 01:30 the
  // next day in the East, three hours ahead.
  ExpectReadings({
      {"March 5, 2009", "2009-03-05 10:20:00"},
      {"March 5, 2009 at 10:30 PM", "2009-03-05 22:30:00"},
      {"Mar 5, 2009, 4:05:06 PM", "2009-03-05 16:05:06"},
      {"3/5/09, 2:30 PM", "2009-03-05 14:30:00"},
      {"12-25-2009", "2009-12-25 10:20:00"},
      {"mar 5 09", "2009-03-05 10:20:00"},
      {"March 5, 2009 +3 days", "2009-03-08 10:20:00"},
      {"March 5, 2009 -1 week 8:00", "2009-02-26 08:00:00"},
      // The hour that the change to summer time skips reads as typed.
      {"March 8, 2009 at 2:30 AM", "2009-03-08 02:30:00"},
      // A text that names its zone is moved to local time.
      {"March 5, 2009 at 10:30:00 PM PST", "2009-03-06 01:30:00"},
  });
}

TEST_F(DateTranslatorTest, LocaleReadingsAreCachedWithTheirFirstTimeOfDay) {
  // The cache is reached through a static call and outlives a translator, so this date is one that
  // no other test in the file reads.
  EXPECT_EQ(DateText(STime::For("June 17, 2011")), "2011-06-17 10:20:00");
  EXPECT_TRUE(DateTranslator::Cache().Has("June 17, 2011"));
  clock_.Clock().SetNow(MakeTime(2009, 3, 9, 11, 45));
  // The clock now says 11:45, but the stored reading still has the 10:20 of the first one.
  EXPECT_EQ(DateText(STime::For("June 17, 2011")), "2011-06-17 10:20:00");
  // The interval is worked out on top of the cached date, which is why 18 June also has 10:20 and
  // not 11:45.
  EXPECT_EQ(DateText(STime::For("June 17, 2011 +1 day")), "2011-06-18 10:20:00");
}

TEST_F(DateTranslatorTest, Numbers) {
  // A small number is a year and gives the middle of June in it, with the fraction cut off: 2499.9
  // is 2499. Larger and negative numbers are seconds from the start of 1904, so 3600 is one in the
  // morning. Years aren't completed here: "99" is the year 99, while "3/5/99" would go through the
  // two-digit rule.
  ExpectReadings({
      {"2009", "2009-06-15 00:00:00"},
      {"99", "99-06-15 00:00:00"},
      {"2499.9", "2499-06-15 00:00:00"},
      {"3600", "1904-01-01 01:00:00"},
      {"-3600", "1903-12-31 23:00:00"},
      {" 42 ", "42-06-15 00:00:00"},
      {"99999999999999999999999", "9999-12-31 23:59:59"},
  });
  DateTranslator number("-3.5");
  // The scan sets the flags asked for below, so it comes first when a test skips the full
  // translation.
  number.PreliminaryScan();
  EXPECT_TRUE(number.IsNumber());
  DateTranslator twoPoints("1.2.3");
  twoPoints.PreliminaryScan();
  EXPECT_FALSE(twoPoints.IsNumber());
  DateTranslator flags("3/5/09 10:00");
  flags.PreliminaryScan();
  EXPECT_TRUE(flags.HasSlash());
  EXPECT_TRUE(flags.HasColon());
  EXPECT_FALSE(flags.IsNumber());
}

TEST_F(DateTranslatorTest, SlashDates) {
  struct Case {
    const char* text;
    bool valid;
    const char* expected;
  } cases[] = {
      {"3/5/09", true, "2009-03-05 10:20:00"},
      {"3/5/09 12:30 pm", true, "2009-03-05 12:30:00"},
      {"3/5/09 12:30 am", true, "2009-03-05 00:30:00"},
      {"3/5/09 1:30:15 PM", true, "2009-03-05 13:30:15"},
      {"3/5/1999", true, "1999-03-05 10:20:00"},
      {"3/5/45", true, "1945-03-05 10:20:00"},
      {"3/5", true, "2009-03-05 10:20:00"},
      // Rejected, yet the time it computed is kept.
      {"13/5/09", false, "2010-01-05 10:20:00"},
      {"3/0/09", false, "2009-02-28 10:20:00"},
  };
  for (const auto& c : cases) {
    DateTranslator translator(c.text);
    EXPECT_EQ(translator.AmericanDate(), c.valid) << c.text;
    // The time is compared for refused rows too, because STime::For hands it out. In "13/5/09"
    // month 13 is carried to January 2010, and day 0 of March becomes 28 February.
    EXPECT_EQ(DateText(translator.GetTime()), c.expected) << c.text;
  }
  // A slash form's verdict is final.
  ExpectReadings({{"13/5/09", nullptr}, {"3/5/09 2:30 PM", "2009-03-05 14:30:00"}});
}

TEST_F(DateTranslatorTest, DayFirst) {
  struct Case {
    const char* text;
    bool valid;
    const char* expected;
  } cases[] = {
      {"5 March 2009 +3 days", true, "2009-03-08 10:20:00"},
      {"5 March 2009 14:00", true, "2009-03-05 14:00:00"},
      {"5 Mar 09 2:00:30 pm", true, "2009-03-05 14:00:30"},
      {"5 March 2009 -2 days 9:15", true, "2009-03-03 09:15:00"},
      {"5 Mars 2009", false, nullptr},
      {"32 March 2009", false, nullptr},
  };
  for (const auto& c : cases) {
    DateTranslator translator(c.text);
    EXPECT_EQ(translator.DayMonthYear(), c.valid) << c.text;
    if (c.expected) {
      EXPECT_EQ(DateText(translator.GetTime()), c.expected) << c.text;
    }
  }
  EXPECT_FALSE(DateTranslator("March 5").DayMonthYear());
  // No later reader rescues "5 Mars 2009": the whole translation refuses it as well.
  ExpectReadings({{"5 March 2009 +3 days", "2009-03-08 10:20:00"}, {"5 Mars 2009", nullptr}});
}

TEST_F(DateTranslatorTest, MonthFirst) {
  struct Case {
    const char* text;
    bool valid;
    const char* expected;
  } cases[] = {
      {"March 5, 2009 10:30 pm", true, "2009-03-05 22:30:00"},
      {"Mar 5 09", true, "2009-03-05 10:20:00"},
      {"December 31 1999 23:59:59", true, "1999-12-31 23:59:59"},
      {"Feb 30, 2009", true, "2009-03-02 10:20:00"},
      {"mar 5 09", false, nullptr},
      {"Smarch 5 09", false, nullptr},
  };
  for (const auto& c : cases) {
    DateTranslator translator(c.text);
    EXPECT_EQ(translator.MonthDayYear(), c.valid) << c.text;
    if (c.expected) {
      EXPECT_EQ(DateText(translator.GetTime()), c.expected) << c.text;
    }
  }
}

TEST_F(DateTranslatorTest, MonthNamesAndYears) {
  EXPECT_EQ(DateTranslator::GetMonth("Jan"), 1);
  EXPECT_EQ(DateTranslator::GetMonth("September"), 9);
  EXPECT_EQ(DateTranslator::GetMonth("Dec"), 12);
  // Names match by case, and only as three letters or in full; anything else gives 0, which is why
  // "mar 5 09" fails above.
  EXPECT_EQ(DateTranslator::GetMonth("dec"), 0);
  EXPECT_EQ(DateTranslator::GetMonth("Sept"), 0);
  // The turning point is 40: 39 is 2039 and 40 is 1940. From 100 on the year is kept as written.
  const int years[][2] = {{0, 2000}, {39, 2039}, {40, 1940}, {99, 1999}, {100, 100}, {2009, 2009}};
  for (const auto& y : years) EXPECT_EQ(DateTranslator::FixYear(y[0]), y[1]) << y[0];
  EXPECT_TRUE(DateTranslator::IsTimeModifier("+3 months"));
  EXPECT_TRUE(DateTranslator::IsTimeModifier("-5 min"));
  // A zone offset also starts with a sign and digits; if it passed as an interval, ISO texts would
  // be misread.
  EXPECT_FALSE(DateTranslator::IsTimeModifier("-05:00"));
}

TEST_F(DateTranslatorTest, ForGivesNowForUnreadableText) {
  EXPECT_EQ(DateText(DateTranslator::For("hello")), "2009-03-09 10:20:00");
  EXPECT_EQ(DateText(DateTranslator::For("3/5/09")), "2009-03-05 10:20:00");
  // The same kind of text gives never here, where DateTranslator::For gives now.
  EXPECT_TRUE(STime::For("+3 days").IsNever());
  // STime::For gives the held time even when it was rejected.
  EXPECT_EQ(DateText(STime::For("13/5/09")), "2010-01-05 10:20:00");
}

TEST_F(DateTranslatorTest, IsDate) {
  // Numbers are no dates here although the translator makes times of them, so "2009" stays a plain
  // number to callers of IsDate.
  const std::pair<const char*, bool> cases[] = {
      {"", false},          {"2009", false},      {"-3.5", false},    {"\"2009\"", false},
      {"1.2.3", false},     {"today", true},      {"hello", false},   {"3/5/09", true},
      {"\"today\"", false}, {"2009-03-05", true}, {"+3 days", false}, {"Friday", true},
  };
  for (const auto& [text, isDate] : cases) EXPECT_EQ(STime::IsDate(text), isDate) << text;
}

TEST_F(DateTranslatorTest, ALongTextIsNoDate) {
  const std::string digits(DateTranslator::kLongestText + 1, '1');
  // "today" with trailing blanks would read well if short, so its length alone refuses it. Its 305
  // characters must stay above kLongestText: raising the limit that far would make this row fail.
  for (const std::string& text :
       {digits, "today" + std::string(300, ' '), std::string(1 << 20, '7') + "/3/2009"}) {
    DateTranslator translator(text);
    EXPECT_FALSE(translator.IsValid()) << text.substr(0, 10);
    EXPECT_TRUE(translator.GetTime().IsNever()) << text.substr(0, 10);
  }
  // As long as it may be.
  const std::string longest = "3/5/09" + std::string(DateTranslator::kLongestText - 6, ' ');
  EXPECT_TRUE(DateTranslator(longest).IsValid());
}

TEST_F(DateTranslatorTest, TranslatesOnce) {
  DateTranslator translator("today");
  EXPECT_TRUE(translator.Translate());
  // The verdict and time were settled by the first call; GetTime must not read the text again
  // under the new clock.
  clock_.Clock().SetNow(MakeTime(2010, 1, 1));
  EXPECT_EQ(DateText(translator.GetTime()), "2009-03-09 10:20:00");
}

TEST(DateTranslatorCacheTest, EmptiedWholeWhenPastAThousandEntries) {
  DateTranslator::DateTranslatorCache cache;
  EXPECT_TRUE(cache.Get("absent").IsNever());
  // This stores 1,001 entries and none is dropped yet. Values start at 1 because zero seconds is
  // never, which is also what Get returns for a missing key.
  for (int i = 0; i <= 1000; ++i) cache.Add("date " + std::to_string(i), STime(int64_t{i + 1}));
  EXPECT_TRUE(cache.Has("date 0"));
  EXPECT_EQ(cache.Get("date 1000"), STime(int64_t{1001}));
  // The cache is emptied before the new entry goes in, so this one survives while the older ones
  // are gone together.
  cache.Add("date 1001", STime(int64_t{5}));
  EXPECT_FALSE(cache.Has("date 0"));
  EXPECT_FALSE(cache.Has("date 1000"));
  EXPECT_EQ(cache.Get("date 1001"), STime(int64_t{5}));
}
