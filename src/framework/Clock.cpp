/*
 * Supplies the current clock from one process-wide slot, falling back to a steady clock that is
 * made on the first call to Current.
 */
#include "framework/Clock.h"

#include <chrono>

namespace {

std::unique_ptr<Clock>& Installed() {
  static std::unique_ptr<Clock> clock;
  return clock;
}

std::int64_t SteadyNanoseconds() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

}  // namespace

const Clock& Clock::Current() {
  static const MonotonicClock systemClock;
  const Clock* installed = Installed().get();
  return installed != nullptr ? *installed : systemClock;
}

// The old clock passes to the caller; a reference from Current to it lasts only as long as the
// caller keeps it.
std::unique_ptr<Clock> Clock::Install(std::unique_ptr<Clock> clock) {
  std::unique_ptr<Clock> previous = std::move(Installed());
  Installed() = std::move(clock);
  return previous;
}

MonotonicClock::MonotonicClock() : startNanoseconds_(SteadyNanoseconds()) {}

std::uint32_t MonotonicClock::Ticks() const {
  // Whole ticks only: 100 ms is 100,000,000 * 3 / 50,000,000 = 6.
  const std::int64_t elapsed = SteadyNanoseconds() - startNanoseconds_;
  // 60 per second = 3 per 50 ms.
  return std::uint32_t(elapsed * 3 / 50'000'000);
}
