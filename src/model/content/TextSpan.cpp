/*
 * Sets a span and grows it into a union, working out end offsets in 64 bits so that start plus
 * length cannot overflow.
 */
#include "model/content/TextSpan.h"

#include <algorithm>
#include <limits>

void TextSpan::Set(std::int32_t start, std::uint32_t length, bool flag) {
  start_ = start;
  length_ = length;
  flag_ = flag;
}

void TextSpan::SetEnd(std::int64_t end) {
  const std::int64_t longest = std::int64_t{start_} + std::numeric_limits<std::uint32_t>::max();
  length_ = static_cast<std::uint32_t>(std::clamp<std::int64_t>(end, start_, longest) - start_);
}

bool TextSpan::Overlaps(const TextSpan& other) const {
  return start_ <= other.End() && End() >= other.start_;
}

bool TextSpan::Add(const TextSpan& other) {
  if (!Overlaps(other)) return false;
  // Taken before start_ moves, because End() is computed from it: 2+3 joined with 4+6 ends at 10.
  const std::int64_t end = std::max(End(), other.End());
  start_ = std::min(start_, other.start_);
  SetEnd(end);
  flag_ = flag_ || other.flag_;
  return true;
}
