#include "foundation/time/ClockReadings.h"

namespace {
// Per thread: a save's writers reading dates do not count for the agents.
thread_local std::uint64_t readings = 0;
}  // namespace

void ClockReadings::Add() {
  ++readings;
}

std::uint64_t ClockReadings::Count() {
  return readings;
}
