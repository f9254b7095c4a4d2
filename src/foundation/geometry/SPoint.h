// The integer point of the whole program: mouse positions, corners, centres and
// offsets, with h to the right and v downwards, 32 bits each.
#pragma once

#include <cstdint>

#include "foundation/geometry/FPoint.h"

class SPointImpl;

class SPoint {
 public:
  SPoint() = default;
  SPoint(std::int32_t h, std::int32_t v) : h(h), v(v) {}

  // Componentwise; sums wrap at 32 bits.
  SPoint operator+(const SPoint& other) const;
  SPoint operator-(const SPoint& other) const;
  SPoint operator-() const;
  // Each coordinate multiplied or divided, truncated towards zero.
  SPoint operator*(double factor) const;
  SPoint operator/(double divisor) const;
  bool operator==(const SPoint&) const = default;

  FPoint AsCGPoint() const { return FPoint{double(h), double(v)}; }

  // The mouse in the current port's coordinates.
  static SPoint GetMouse();
  // This point, taken in the current port's coordinates, on the screen.
  SPoint LocalToGlobal() const;

  // The installed platform's object behind the port services.
  static SPointImpl& Impl();

  std::int32_t h = 0;
  std::int32_t v = 0;
};
