// Counts, on this thread, the readings of what lies outside every document: the
// wall clock (now, today), a random draw, a command's output, a file. Work that
// read any of them between two counts gave answers that may change with no
// edit at all, so idle work that rests once nothing changed keeps its schedule
// for it.
#pragma once

#include <cstdint>

class OutsideReadings {
 public:
  static void Add();
  static std::uint64_t Count();
  // A draw of std::rand, counted as a reading.
  static int RandomDraw();
};
