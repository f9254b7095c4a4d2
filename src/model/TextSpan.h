// A stretch of a note's text: where it starts, how long it is, and a flag its
// holder gives a meaning (strike-through ranges, the text being copied).
#pragma once

#include <cstdint>

struct TextSpan {
  std::int32_t start = 0;
  std::uint32_t length = 0;
  bool flag = false;

  // One past the last offset.
  std::int64_t End() const { return std::int64_t{start} + length; }
  bool operator==(const TextSpan&) const = default;
};
