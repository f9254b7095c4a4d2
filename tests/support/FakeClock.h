// A clock that tests drive: now and the tick counter are set by the test, and
// sleeping only advances the ticks. FakeClockScope installs one in place of the
// clock in use and puts the previous one back at the end of the scope.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/time/Clock.h"
#include "foundation/time/STime.h"
#include "support/ScopedInstall.h"

class FakeClock : public Clock {
 public:
  void SetNow(const STime& now) { now_ = now.GetNew(); }
  void SetTicks(uint32_t ticks) { ticks_ = ticks; }
  void AdvanceTicks(uint32_t ticks) { ticks_ += ticks; }
  // Every tick slept through Delay so far.
  uint64_t DelayedTicks() const { return delayed_; }

  int64_t CurrentTime() override { return now_; }
  uint32_t Ticks() override { return ticks_; }
  void Delay(uint32_t ticks) override {
    ticks_ += ticks;
    delayed_ += ticks;
  }

 private:
  int64_t now_ = 0;
  uint32_t ticks_ = 0;
  uint64_t delayed_ = 0;
};

class FakeClockScope {
 public:
  // now: the local time the fake clock reads.
  explicit FakeClockScope(const STime& now) { installed_->SetNow(now); }

  FakeClock& Clock() { return *installed_; }

 private:
  ScopedInstall<FakeClock> installed_;
};
