#include "app/tutorials/AnimationPath.h"

#include <algorithm>

AnimationPath::AnimationPath(double x0, double y0, double x1, double y1, int steps)
    : x0_(std::int16_t(x0)),
      y0_(std::int16_t(y0)),
      x1_(std::int16_t(x1)),
      y1_(std::int16_t(y1)),
      steps_(steps) {}

void AnimationPath::Accelerate(double percent) {
  acceleration_ = std::max(percent, kLeastAcceleration) / 100 + 1;
  computed_ = false;
}

double AnimationPath::X(int i) {
  Compute();
  return xs_.at(std::size_t(i));
}

double AnimationPath::Y(int i) {
  Compute();
  return ys_.at(std::size_t(i));
}

// The share done after step i is b·t + c·t² with t = (i + 1) / N, so that it
// is exactly 1 at the last step and its slope goes from b to 2a / (a + 1).
void AnimationPath::Compute() {
  if (computed_) return;
  if (steps_ <= 0) steps_ = kDefaultSteps;
  const double a = acceleration_;
  const double b = 2 / (a + 1);
  const double c = (a * b - b) / 2;
  xs_.clear();
  ys_.clear();
  for (int i = 0; i < steps_; ++i) {
    const double t = double(i + 1) / steps_;
    const double f = b * t + c * t * t;
    xs_.push_back(x0_ + (x1_ - x0_) * f);
    ys_.push_back(y0_ + (y1_ - y0_) * f);
  }
  computed_ = true;
}
