/*
 * Does the arithmetic of integer points and passes whatever depends on the port to the installed
 * platform's helper. Sums, differences and negation are taken in 64 bits and wrapped back to 32,
 * while scaling goes through double and truncation.
 */
#include "foundation/geometry/SPoint.h"

#include <memory>

#include "foundation/geometry/Coordinates.h"
#include "foundation/core/Platform.h"
#include "foundation/geometry/SPointImpl.h"

SPoint SPoint::operator+(const SPoint& other) const {
  return SPoint(Coordinates::Wrap(std::int64_t(h) + other.h),
                Coordinates::Wrap(std::int64_t(v) + other.v));
}

SPoint SPoint::operator-(const SPoint& other) const {
  return SPoint(Coordinates::Wrap(std::int64_t(h) - other.h),
                Coordinates::Wrap(std::int64_t(v) - other.v));
}

SPoint SPoint::operator-() const {
  // The lowest value has no positive counterpart: widened, it negates to 2147483648, which wraps
  // back to -2147483648.
  return SPoint(Coordinates::Wrap(-std::int64_t(h)), Coordinates::Wrap(-std::int64_t(v)));
}

SPoint SPoint::operator*(double factor) const {
  return SPoint(Coordinates::Truncate(h * factor), Coordinates::Truncate(v * factor));
}

SPoint SPoint::operator/(double divisor) const {
  return SPoint(Coordinates::Truncate(h / divisor), Coordinates::Truncate(v / divisor));
}

SPoint SPoint::GetMouse() {
  return Impl().GetMouse();
}

SPoint SPoint::LocalToGlobal() const {
  return Impl().LocalToGlobal(this);
}

SPointImpl& SPoint::Impl() {
  return Platform::SPointHelper();
}
