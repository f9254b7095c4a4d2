/*
 * Checks the offsets from GMT, in seconds, and the date and time texts that STimeMac gives. The
 * expected values are those of US Eastern time and US English, except in the one test that
 * switches the zone for its own length.
 */
#include "platform/STimeMac.h"

#include <gtest/gtest.h>

#include "foundation/core/Platform.h"
#include "support/DateHelpers.h"
#include "support/ScopedTimeZone.h"

// ICU writes a narrow no-break space before AM and PM in en_US.
#define NNBSP "\xE2\x80\xAF"

TEST(STimeMacTest, TheFactoryMakesIt) {
  EXPECT_NE(dynamic_cast<STimeMac*>(&Platform::STimeHelper()), nullptr);
}

TEST(STimeMacTest, OffsetsFollowDaylightSaving) {
  STimeMac impl;
  EXPECT_EQ(impl.OffsetAtLocalTime(MakeTime(2009, 1, 15, 12).GetNew()), -5 * 3600);
  EXPECT_EQ(impl.OffsetAtLocalTime(MakeTime(2009, 7, 15, 12).GetNew()), -4 * 3600);
  // Clocks went from 2:00 to 3:00 on 8 March 2009, so 1:59 and 3:00 are neighbouring minutes. In
  // GMT the change falls at 7:00, which is 2:00 plus five hours.
  EXPECT_EQ(impl.OffsetAtLocalTime(MakeTime(2009, 3, 8, 1, 59).GetNew()), -5 * 3600);
  EXPECT_EQ(impl.OffsetAtLocalTime(MakeTime(2009, 3, 8, 3, 0).GetNew()), -4 * 3600);
  EXPECT_EQ(impl.OffsetAtGMT(MakeTime(2009, 3, 8, 6, 59).GetNew()), -5 * 3600);
  EXPECT_EQ(impl.OffsetAtGMT(MakeTime(2009, 3, 8, 7, 0).GetNew()), -4 * 3600);
}

TEST(STimeMacTest, OffsetsOfAHalfHourZone) {
  ScopedTimeZone kolkata("Asia/Kolkata");
  STimeMac impl;
  // 19800 seconds in January and in July alike, as this zone has no daylight saving.
  EXPECT_EQ(impl.OffsetAtLocalTime(MakeTime(2009, 1, 15).GetNew()), 5 * 3600 + 30 * 60);
  EXPECT_EQ(impl.OffsetAtGMT(MakeTime(2009, 7, 15).GetNew()), 5 * 3600 + 30 * 60);
}

TEST(STimeMacTest, LocaleTexts) {
  STimeMac impl;
  const STime t = MakeTime(2009, 3, 5, 14, 7);
  EXPECT_EQ(impl.DateString(t.GetNew()), "3/5/09");
  EXPECT_EQ(impl.ShortDateString(t.GetNew()), "3/5/09");
  EXPECT_EQ(impl.LongDateString(t.GetNew()), "March 5, 2009");
  EXPECT_EQ(impl.TimeString(t.GetDateTimeRec()), "2:07" NNBSP "PM");
}
