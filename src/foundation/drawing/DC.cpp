/*
 * Defines the pure virtual destructor, which derived destructors still call, and two default
 * queries.
 */
#include "foundation/drawing/DC.h"

DC::~DC() = default;

PColor DC::GetStroke() const {
  return PColor::GetForeground();
}

FRect DC::ClipBoundingBox() const {
  constexpr double kLowest = -2147483648.0;
  constexpr double kSpan = 4294967296.0;
  return FRect{kLowest, kLowest, kSpan, kSpan};
}
