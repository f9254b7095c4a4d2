/*
 * Works out a link's arrowhead as a triangle and paints it. The triangle is built at the first
 * request for it and then reused; a new half-angle rebuilds it at once.
 */
#include "map/Arrow.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kLargeHead = 9;

}  // namespace

Arrow::Arrow(double direction, const SPoint& tip, int size)
    : direction_(direction),
      halfAngle_(size > kLargeHead ? std::numbers::pi / 12 : std::numbers::pi / 6),
      size_(size),
      tip_(tip) {}

void Arrow::Init() {
  x1_ = tip_.h;
  y1_ = tip_.v;
  // The back corners lie size_ away from the tip, so size is the length of the sides, not the
  // height. With direction 0, size 6 and tip (100, 50) they are about (94.8, 53) and (94.8, 47).
  x2_ = tip_.h - size_ * std::cos(direction_ - halfAngle_);
  y2_ = tip_.v - size_ * std::sin(direction_ - halfAngle_);
  x3_ = tip_.h - size_ * std::cos(direction_ + halfAngle_);
  y3_ = tip_.v - size_ * std::sin(direction_ + halfAngle_);
  // Without this a rebuild would add three more points to the old triangle.
  polygon_.clear();
  polygon_.Add(x1_, y1_);
  polygon_.Add(x2_, y2_);
  polygon_.Add(x3_, y3_);
  built_ = true;
}

const SPolygon& Arrow::Polygon() {
  if (!built_) Init();
  return polygon_;
}

void Arrow::Draw() {
  Polygon().Paint();
}

void Arrow::Draw(DC* dc) {
  Polygon().Paint(dc);
}

void Arrow::SetTheta(double halfAngle) {
  halfAngle_ = halfAngle;
  Init();
}
