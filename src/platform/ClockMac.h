// The system's clock: the C library's time moved into the local zone (STimeMac's
// offsets), ticks of a monotonic clock, and sleeping.
#pragma once

#include "foundation/time/Clock.h"
#include "platform/STimeMac.h"

class ClockMac : public Clock {
 public:
  int64_t CurrentTime() override;
  uint32_t Ticks() override;
  void Delay(uint32_t ticks) override;

 private:
  STimeMac zone_;
};
