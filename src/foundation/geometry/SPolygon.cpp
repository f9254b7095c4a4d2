/*
 * Keeps a polygon's vertices in two parallel lists and passes drawing, clipping and hit tests to
 * the platform helper. Both lists grow and empty together, so the count of the integer list also
 * bounds the real one.
 */
#include "foundation/geometry/SPolygon.h"

#include <memory>

#include "foundation/geometry/Coordinates.h"
#include "foundation/core/Failure.h"
#include "foundation/core/Platform.h"
#include "foundation/geometry/SPolygonImpl.h"

void SPolygon::Add(double x, double y) {
  // A vertex at (2.7, -2.7) is stored as (2, -2) here and unchanged in fpoints_.
  points_.emplace_back(Coordinates::Truncate(x), Coordinates::Truncate(y));
  fpoints_.push_back(FPoint{x, y});
}

void SPolygon::clear() {
  points_.clear();
  fpoints_.clear();
}

FPoint SPolygon::GetFPoint(int i) const {
  // Checked while i is still signed: cast to size_t, -1 would become a huge index.
  ThrowIfNot(i >= 0 && i < Count(), "polygon vertex out of range");
  return fpoints_[std::size_t(i)];
}

SPoint SPolygon::GetPoint(int i) const {
  ThrowIfNot(i >= 0 && i < Count(), "polygon vertex out of range");
  return points_[std::size_t(i)];
}

void SPolygon::Paint() const {
  Impl().Paint(*this);
}

void SPolygon::Frame() const {
  Impl().Frame(*this);
}

void SPolygon::Paint(DC* dc) const {
  Impl().Paint(dc, *this);
}

void SPolygon::Frame(DC* dc) const {
  if (dc == nullptr) {
    Frame();
  } else {
    Impl().Frame(dc, *this);
  }
}

void SPolygon::Clip(DC* dc) const {
  Impl().Clip(dc, *this);
}

bool SPolygon::IsInside(const SPoint& point) const {
  return Impl().IsInside(point, *this);
}

SPolygonImpl& SPolygon::Impl() {
  return Platform::SPolygonHelper();
}
