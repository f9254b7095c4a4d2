#include "foundation/changes/OutsideReadings.h"

#include <cstdlib>

namespace {
// Per thread: a save's writers reading dates do not count for idle work.
thread_local std::uint64_t readings = 0;
}  // namespace

void OutsideReadings::Add() {
  ++readings;
}

std::uint64_t OutsideReadings::Count() {
  return readings;
}

int OutsideReadings::RandomDraw() {
  Add();
  return std::rand();
}
