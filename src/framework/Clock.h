// Ticks of 1/60 s from a monotonic clock: the time base of periodicals, delays
// and throttling. The clock is a seam so that tests can drive time themselves
// (install a fake clock for the length of a test).
#pragma once

#include <cstdint>
#include <memory>

class Clock {
 public:
  virtual ~Clock() = default;

  // Ticks since an arbitrary start; unsigned 32-bit, so differences of two
  // readings are taken modulo 2^32 and stay right across a wrap.
  virtual std::uint32_t Ticks() const = 0;

  // The clock in use: the installed one, else the monotonic system clock.
  static const Clock& Current();
  // Installs a clock (null: back to the system clock); returns the one it replaces.
  static std::unique_ptr<Clock> Install(std::unique_ptr<Clock> clock);
  static std::uint32_t Now() { return Current().Ticks(); }
};

// The system clock: std::chrono::steady_clock counted in sixtieths of a second
// since the first reading.
class MonotonicClock : public Clock {
 public:
  MonotonicClock();
  std::uint32_t Ticks() const override;

 private:
  std::int64_t startNanoseconds_;
};
