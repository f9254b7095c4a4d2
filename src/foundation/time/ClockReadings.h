// Counts how often the wall clock was read (now, today) on this thread:
// work that read it between two counts gave answers that move with the time.
#pragma once

#include <cstdint>

class ClockReadings {
 public:
  static void Add();
  static std::uint64_t Count();
};
