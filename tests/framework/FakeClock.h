// A clock that stands still until the test moves it.
#pragma once

#include "framework/Clock.h"

class FakeClock : public Clock {
 public:
  using Seam = Clock;

  std::uint32_t Ticks() const override { return ticks_; }
  void Set(std::uint32_t ticks) { ticks_ = ticks; }
  void Advance(std::uint32_t ticks) { ticks_ += ticks; }

 private:
  std::uint32_t ticks_ = 1000;
};
