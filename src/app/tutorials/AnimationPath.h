// An eased path of a number of points from a start point to an end point, on
// which the tutorial glides notes and its own window. The speed grows (or
// falls) evenly along the way, set by the acceleration; the last point is the
// end point itself and the start point is not among the points.
#pragma once

#include <cstdint>
#include <vector>

class AnimationPath {
 public:
  // Steps the path takes when constructed with none.
  static constexpr int kDefaultSteps = 10;
  // Accelerate never lets the speed fall below this (in percent).
  static constexpr double kLeastAcceleration = -190;

  // The points are cut to whole 16-bit numbers toward zero.
  AnimationPath(double x0, double y0, double x1, double y1, int steps);

  // 0 keeps the speed even; 200 ends three times faster than it starts in
  // relation to it; below 0 it slows down, and below -100 it overshoots.
  void Accelerate(double percent);
  // The point after step i (0 ... Steps() - 1).
  double X(int i);
  double Y(int i);
  int Steps() const { return steps_; }

 private:
  void Compute();

  std::int16_t x0_, y0_, x1_, y1_;
  int steps_;
  double acceleration_ = 1.0;
  std::vector<double> xs_;
  std::vector<double> ys_;
  bool computed_ = false;
};
