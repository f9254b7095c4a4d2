// The filled triangular head at the end of a link drawn on a map: a tip, a
// direction and a size; narrow (30 degrees across) for sizes above 9, wider for
// smaller ones.
#pragma once

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SPolygon.h"

class DC;

class Arrow {
 public:
  // direction: radians, from the base toward the tip.
  Arrow(double direction, const SPoint& tip, int size);
  virtual ~Arrow() = default;

  // Into the current port.
  virtual void Draw();
  virtual void Draw(DC* dc);
  // Replaces the half-angle and rebuilds the head.
  virtual void SetTheta(double halfAngle);
  virtual void Init();

  double Direction() const { return direction_; }
  double HalfAngle() const { return halfAngle_; }
  int Size() const { return size_; }
  const SPoint& Tip() const { return tip_; }
  // The built triangle: the tip, then the two back corners.
  const SPolygon& Polygon();

 private:
  double direction_;
  double halfAngle_;
  int size_;
  SPoint tip_;
  double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, x3_ = 0, y3_ = 0;
  bool built_ = false;
  SPolygon polygon_;
};
