// The clock STime reads: now, a tick counter and sleeping. The platform makes
// the system's (Platform::ClockHelper); tests install one they drive.
#pragma once

#include <cstdint>
#include <memory>

class Clock {
 public:
  virtual ~Clock() = default;

  // The current local wall-clock time in seconds since 1904.
  virtual int64_t CurrentTime() = 0;
  // A clock of sixtieths of a second since start-up; wraps.
  virtual uint32_t Ticks() = 0;
  // Sleeps for that many sixtieths of a second.
  virtual void Delay(uint32_t ticks) = 0;

  // Installs the clock used from now on (null: the platform's); returns the one
  // it replaces.
  static std::unique_ptr<Clock> Install(std::unique_ptr<Clock> clock);
  // The installed clock; null when the platform's is in use.
  static Clock* Installed();
  // The clock in use: the installed one, else the platform's.
  static Clock& Current();
};
