// Arithmetic on the program's 32-bit coordinates. Sums wrap instead of overflowing
// (geometry never fails), and real numbers turn into coordinates clamped to the
// 32-bit range, so no input makes a conversion undefined.
#pragma once

#include <cstdint>

namespace Coordinates {

// The low 32 bits of a wider integer, as a signed coordinate.
inline std::int32_t Wrap(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
}

// Rounded half away from zero; clamped to the 32-bit range; NaN gives 0.
std::int32_t Round(double value);

// Truncated towards zero; clamped to the 32-bit range; NaN gives 0.
std::int32_t Truncate(double value);

}  // namespace Coordinates
