/*
 * Rounds and pins font sizes and scaled values through one helper, so both follow the same rule.
 */
#include "model/content/StyleElement.h"

#include <cmath>
#include <limits>

namespace {

std::int16_t Pinned(double value) {
  // NaN would pass both comparisons below and reach the cast, so it becomes 0.
  if (std::isnan(value)) return 0;
  const double rounded = std::round(value);
  if (rounded <= std::numeric_limits<std::int16_t>::min())
    return std::numeric_limits<std::int16_t>::min();
  if (rounded >= std::numeric_limits<std::int16_t>::max())
    return std::numeric_limits<std::int16_t>::max();
  return std::int16_t(rounded);
}

}  // namespace

void StyleElement::SetFontSize(double size) {
  size_ = Pinned(size);
}

std::int16_t StyleElement::Scaled(std::int16_t value, double factor) {
  return Pinned(value * factor);
}
