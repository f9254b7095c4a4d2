/*
 * Gives local time in seconds, and counts and sleeps in ticks of a sixtieth of a second.
 */
#include "platform/ClockMac.h"

#include <chrono>
#include <ctime>
#include <thread>

#include "foundation/time/DateTimeRec.h"

namespace {
// The moment the tick clock counts from.
const std::chrono::steady_clock::time_point kStart = std::chrono::steady_clock::now();
}  // namespace

int64_t ClockMac::CurrentTime() {
  const int64_t gmt = int64_t(std::time(nullptr)) + kUnixEpochSeconds;
  return gmt + zone_.OffsetAtGMT(gmt);
}

uint32_t ClockMac::Ticks() {
  // Half a second is 500,000 microseconds, times 60 / 1,000,000 = 30 ticks.
  const auto elapsed = std::chrono::steady_clock::now() - kStart;
  return uint32_t(std::chrono::duration_cast<std::chrono::microseconds>(elapsed).count() * 60 /
                  1'000'000);
}

void ClockMac::Delay(uint32_t ticks) {
  // Widened to 64 bits first, or the product would overflow beyond 4294 ticks.
  std::this_thread::sleep_for(std::chrono::microseconds(int64_t(ticks) * 1'000'000 / 60));
}
