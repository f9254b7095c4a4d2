/*
 * Checks the Mac clock against the C library's time and against its own delay, so both tests run
 * on real time and leave room for it.
 */
#include "platform/ClockMac.h"

#include <gtest/gtest.h>

#include <ctime>

#include "foundation/core/Platform.h"
#include "foundation/time/DateTimeRec.h"
#include "platform/STimeMac.h"

TEST(ClockMacTest, TheFactoryMakesIt) {
  EXPECT_NE(dynamic_cast<ClockMac*>(&Platform::ClockHelper()), nullptr);
}

TEST(ClockMacTest, CurrentTimeIsTheLocalWallClock) {
  ClockMac clock;
  STimeMac zone;
  const int64_t gmt = int64_t(std::time(nullptr)) + kUnixEpochSeconds;
  const int64_t local = clock.CurrentTime();
  // The slack of 2 covers the second ticking over between the two readings.
  EXPECT_NEAR(double(local - gmt - zone.OffsetAtGMT(gmt)), 0, 2);
}

TEST(ClockMacTest, TicksAdvanceAtLeastAsFarAsADelay) {
  ClockMac clock;
  const uint32_t before = clock.Ticks();
  clock.Delay(6);
  // Unsigned subtraction gives the true distance even if the counter wraps in between.
  EXPECT_GE(clock.Ticks() - before, 6u);
}
