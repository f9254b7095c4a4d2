/*
 * Moves the pane's pinned image along a straight line in equal steps; ComputeCurve has to run
 * before Draw, which reads the frame count and the per-frame deltas it sets.
 */
#include "views/enactments/ScrollEnactment.h"

#include <algorithm>
#include <cmath>

#include "foundation/time/STime.h"
#include "views/enactments/EnactedPane.h"

ScrollEnactment::ScrollEnactment(HypertextView* view, SPoint target, SPoint start, SPoint offset)
    : Enactment(view), target_(target), start_(start), offset_(offset), pane_(EnactedPane::Of(view)) {}

bool ScrollEnactment::CanEnact() const {
  return pane_ != nullptr;
}

void ScrollEnactment::ComputeCurve() {
  const double dx = double(target_.h) - start_.h - offset_.h;
  const double dy = double(target_.v) - start_.v - offset_.v;
  // A move of 500 pixels gives trunc(27.8) = 27 frames. The lower bound of 2 also keeps the
  // divisions below from dividing by zero when nothing moves.
  frames_ = int(std::clamp(std::trunc(std::sqrt(dx * dx + dy * dy) / 18), 2.0, 60.0));
  step_ = 1;
  dh_ = dx / frames_;
  dv_ = dy / frames_;
}

void ScrollEnactment::Draw(int frame) {
  const std::uint32_t began = STime::Ticks();
  const int m = std::min(frames_, frame);
  pane_->ScrollPinnedImageTo(std::lround(start_.h + m * dh_), std::lround(start_.v + m * dv_), true);
  pane_->ToScreen();
  if (step_ == 1 && STime::Ticks() - began > 2) step_ = 5;
}
