/*
 * Drops the fraction while the value is still a double, then clamps it, so the cast to 32 bits
 * sees only values it can hold.
 */
#include "foundation/geometry/Coordinates.h"

#include <cmath>
#include <limits>

namespace {
constexpr double kLowest = std::numeric_limits<std::int32_t>::min();
constexpr double kHighest = std::numeric_limits<std::int32_t>::max();

std::int32_t Clamp(double value) {
  if (std::isnan(value)) return 0;
  if (value <= kLowest) return std::numeric_limits<std::int32_t>::min();
  // 2147483647.6 rounds to 2147483648 and comes back as 2147483647.
  if (value >= kHighest) return std::numeric_limits<std::int32_t>::max();
  return static_cast<std::int32_t>(value);
}
}  // namespace

std::int32_t Coordinates::Round(double value) {
  return Clamp(std::round(value));
}

std::int32_t Coordinates::Truncate(double value) {
  return Clamp(std::trunc(value));
}
