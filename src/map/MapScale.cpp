/*
 * Computes a map pane's pixels per unit from its setting and the bounds, where a temporary scale,
 * once set, overrides both until it is ended.
 */
#include "map/MapScale.h"

#include <cmath>

#include "map/Scalable.h"

namespace {

// √125: the setting 5 lands exactly on the standard scale.
constexpr double kRootOf125 = 11.180339887498949;

}  // namespace

double MapScale::StandardScale() const {
  return bounds_ != nullptr ? bounds_->StandardScale() : 1;
}

double MapScale::MinimumScale() const {
  return bounds_ != nullptr ? bounds_->MinScale() : 0;
}

void MapScale::SetTemporaryScale(double scale) {
  temporaryScale_ = scale;
  temporary_ = true;
}

double MapScale::Scale() const {
  if (temporary_) return temporaryScale_;
  const double standard = StandardScale(), minimum = MinimumScale();
  const double n = setting_;
  // With minimum 0.1 and standard 1, setting 2 gives 0.1 + 0.9 × 2.83 / 11.18, about 0.33.
  return minimum + std::sqrt(n) * ((standard - minimum) / kRootOf125 * n);
}

double MapScale::RelativeScale() const {
  return Scale() / StandardScale();
}

SPoint MapScale::Scale(const SPoint& point) const {
  return point * Scale();
}
