// Idle time as the application's timer gives it: one pass of the idlers
// every six ticks of the fake clock.
#pragma once

#include <cstdint>

#include "framework/commanders/LPeriodical.h"
#include "support/FakeClock.h"

inline void GiveIdleTime(FakeClock& clock, std::uint32_t ticks) {
  for (std::uint32_t spent = 0; spent < ticks; spent += 6) {
    clock.AdvanceTicks(6);
    EventRecord event;
    event.when = clock.Ticks();
    LPeriodical::DevoteTimeToIdlers(event);
  }
}
