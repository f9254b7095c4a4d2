/*
 * These tests check the texts made from a time: ISO 8601 and RFC 822 forms, export formats with
 * letter codes, and forms that follow the locale. Expectations assume New York as the local zone
 * and, unless a test changes it, US English. The display forms turn the zero time into "never",
 * while the two standard forms write it as a date in 1904. The last test uses DateFormatter
 * directly on fields, without a time in between.
 */
#include <gtest/gtest.h>

#include <string>

#include <unicode/locid.h>

#include "foundation/time/DateFormatter.h"
#include "foundation/time/STime.h"
#include "support/DateHelpers.h"

namespace {
// ICU writes a narrow no-break space before AM and PM in en_US.
#define NNBSP "\xE2\x80\xAF"

const STime kThursday = MakeTime(2009, 3, 5, 14, 7);
// Zero seconds doubles as the first moment of 1904 and the mark for never, so that moment can't be
// shown as a date by the display forms.
const STime kNever{int64_t{0}};
}  // namespace

TEST(STimeTextTest, ISO8601CarriesTheOffsetOfTheDateItself) {
  EXPECT_EQ(kThursday.ISO8601DateString(), "2009-03-05T14:07:00-05:00");
  // Summer time puts July at -04:00, while 5 March falls three days before the clocks change. The
  // rule has to go on working for 2100.
  EXPECT_EQ(MakeTime(2009, 7, 5, 9, 3, 2).ISO8601DateString(), "2009-07-05T09:03:02-04:00");
  EXPECT_EQ(MakeTime(2050, 1, 1).ISO8601DateString(), "2050-01-01T00:00:00-05:00");
  EXPECT_EQ(MakeTime(2100, 7, 4, 12).ISO8601DateString(), "2100-07-04T12:00:00-04:00");
  // Not tested for never: the 1904 text.
  EXPECT_EQ(kNever.ISO8601DateString(), "1904-01-01T00:00:00-05:00");
}

TEST(STimeTextTest, ISO8601RoundTripsAfter2040) {
  for (const STime& t : {MakeTime(2050, 6, 30, 23, 59, 59), MakeTime(2100, 2, 28, 1, 2, 3),
                         MakeTime(2040, 2, 6, 6, 28, 16), kThursday}) {
    const STime back = STime::For(t.ISO8601DateString());
    EXPECT_EQ(back, t) << t.ISO8601DateString();
    // The third time is exactly 2^32 seconds; held in 32 bits it would wrap to zero and turn into
    // never.
    EXPECT_FALSE(back.IsNever());
  }
}

TEST(STimeTextTest, RFC822) {
  EXPECT_EQ(kThursday.RFC822DateString(), "Thu, 5 Mar 2009 14:07:00 -0500");
  EXPECT_EQ(MakeTime(2009, 7, 12, 8, 0, 5).RFC822DateString(), "Sun, 12 Jul 2009 08:00:05 -0400");
  EXPECT_EQ(kNever.RFC822DateString(), "Fri, 1 Jan 1904 00:00:00 -0500");
}

TEST(STimeTextTest, ExportCodes) {
  struct Case {
    const char* format;
    const char* expected;
  } cases[] = {
      {"W, MM d, y H:mm p", "Thursday, March 5, 2009 2:07 PM"},
      {"D/M0/Y h:mm:s", "05/03/09 14:07:00"},
      {"w M m", "Thu Mar 3"},
      {"mmm", "073"},
      {"\\d", "d"},
      {"at", "a2:07" NNBSP "PM"},
      {"\\a\\t", "at"},
      {"y\\", "2009\\"},
      {"l|L", "3/5/09|March 5, 2009"},
      {"=", "2009-03-05T14:07:00-05:00"},
      {"*", "Thu, 5 Mar 2009 14:07:00 -0500"},
      {"", ""},
      {"x y", "x 2009"},
  };
  // The longest code wins: "mmm" is "mm", the minutes 07, and then "m", the month 3. A backslash
  // makes the next character literal, and one at the end stays. The code "p" writes just the
  // letters, so the blank before PM is the format's own, while "t" brings the locale's narrow one.
  for (const auto& c : cases) EXPECT_EQ(kThursday.AsExportString(c.format), c.expected) << c.format;
  const STime morning = MakeTime(2012, 12, 9, 0, 5, 9);
  // Midnight is the edge for the two hour codes: H counts to twelve and gives 12, h counts from
  // 00.
  EXPECT_EQ(morning.AsExportString("H p h s D d M0 m Y"), "12 AM 00 09 09 9 12 12 12");
  EXPECT_EQ(MakeTime(2012, 1, 1, 12).AsExportString("H p"), "12 PM");
}

TEST(STimeTextTest, LocaleForms) {
  EXPECT_EQ(kThursday.AsShortString(), "3/5/09, 2:07" NNBSP "PM");
  // AsString is the short form, so the two must change together.
  EXPECT_EQ(kThursday.AsString(), kThursday.AsShortString());
  EXPECT_EQ(kThursday.TimeString(), "2:07" NNBSP "PM");
  EXPECT_EQ(kThursday.LongDateString(), "March 5, 2009");
  EXPECT_EQ(kThursday.ShortDateString(), "3/5/09");
  EXPECT_EQ(kThursday.DoAsString(DateFormatter::kFull, DateFormatter::kNone),
            "Thursday, March 5, 2009");
  // The medium time adds seconds but names no zone; the long one, used further down, does both.
  EXPECT_EQ(kThursday.DoAsString(DateFormatter::kMedium, DateFormatter::kMedium),
            "Mar 5, 2009, 2:07:00" NNBSP "PM");
}

// Formatters are kept between calls: a change of locale must still show.
TEST(STimeTextTest, LocaleFormsFollowAChangeOfLocale) {
  const icu::Locale saved = icu::Locale::getDefault();
  const std::string english = kThursday.LongDateString();
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale::setDefault(icu::Locale("fr", "FR"), status);
  const std::string french = kThursday.LongDateString();
  const std::string frenchShort = kThursday.ShortDateString();
  // The default locale belongs to the whole process, so it is put back before anything is compared
  // and other tests see English again.
  icu::Locale::setDefault(saved, status);
  EXPECT_EQ(english, "March 5, 2009");
  EXPECT_EQ(french, "5 mars 2009");
  EXPECT_EQ(frenchShort, "05/03/2009");
  // Asking again in English catches a formatter left over from the French calls.
  EXPECT_EQ(kThursday.LongDateString(), english);
}

TEST(STimeTextTest, LocaleFormsShowTheWallClockAsItIs) {
  // 02:30 on 8 March 2009 is skipped by New York's clocks; our times keep it.
  const STime skipped = MakeTime(2009, 3, 8, 2, 30);
  EXPECT_EQ(skipped.AsShortString(), "3/8/09, 2:30" NNBSP "AM");
  // The long time names its zone and so has to be a moment that New York's clocks show: 2:30 comes
  // out as 3:30 EDT. The short form above has no zone and keeps 2:30.
  EXPECT_EQ(skipped.DoAsString(DateFormatter::kLong, DateFormatter::kLong),
            "March 8, 2009 at 3:30:00" NNBSP "AM EDT");
  EXPECT_EQ(MakeTime(2009, 7, 4, 12).DoAsString(DateFormatter::kNone, DateFormatter::kLong),
            "12:00:00" NNBSP "PM EDT");
}

TEST(STimeTextTest, NeverDisplaysAsNever) {
  EXPECT_EQ(kNever.AsString(), "never");
  EXPECT_EQ(kNever.AsShortString(), "never");
  EXPECT_EQ(kNever.TimeString(), "never");
  EXPECT_EQ(kNever.LongDateString(), "never");
  EXPECT_EQ(kNever.ShortDateString(), "never");
  EXPECT_EQ(kNever.DoAsString(DateFormatter::kLong, DateFormatter::kLong), "never");
  // The whole text is replaced, not each code, so the dashes of the format vanish too.
  EXPECT_EQ(kNever.AsExportString("y-M0-D"), "never");
}

TEST(STimeTextTest, DateFormatterFormatsFieldsAsGiven) {
  DateTimeRec date{1500, 3, 1, 9, 30, 0};
  EXPECT_EQ(DateFormatter(DateFormatter::kShort, DateFormatter::kNone).For(date), "3/1/00");
  EXPECT_EQ(DateFormatter(DateFormatter::kLong, DateFormatter::kNone).For(date), "March 1, 1500");
  EXPECT_EQ(DateFormatter(DateFormatter::kNone, DateFormatter::kShort).For(date),
            "9:30" NNBSP "AM");
  // Purely Gregorian before 1582 too, so the weekday agrees with our own calendar.
  const STime early = MakeTime(1500, 3, 1);
  EXPECT_EQ(early.DoAsString(DateFormatter::kFull, DateFormatter::kNone),
            early.AsExportString("W, MM d, y"));
  // Fields out of range are carried.
  DateTimeRec carried{2009, 2, 30, 0, 0, 0};
  EXPECT_EQ(DateFormatter(DateFormatter::kLong, DateFormatter::kNone).For(carried),
            "March 2, 2009");
}
