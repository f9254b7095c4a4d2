#include "views/enactments/ScaleEnactment.h"

#include <cmath>

#include "foundation/time/STime.h"
#include "views/HypertextView.h"
#include "views/enactments/EnactedPane.h"

ScaleEnactment::ScaleEnactment(HypertextView* view, double target, double start)
    : Enactment(view),
      pane_(EnactedPane::Of(view)),
      stage_(pane_),
      target_(target),
      start_(start) {}

// The scroll position is scaled by the ratio to the start scale, which must be
// a real scale.
bool ScaleEnactment::CanEnact() const {
  if (stage_ == nullptr || !(start_ > 0)) return false;
  return view_ == nullptr || view_->LayoutIsEnabled();
}

void ScaleEnactment::ComputeCurve() {
  scroll_ = stage_->ScrollPosition();
  lastTick_ = STime::Ticks();
  frames_ = stage_->CanAnimateScale() ? 10 : 1;
  if (pane_ != nullptr && !pane_->IsVisible()) frames_ = 1;
  curve_.assign(std::size_t(frames_) + 1, 0.0);
  for (int i = 0; i <= frames_; ++i) {
    const double t = double(i) / frames_;
    curve_[std::size_t(i)] = t * t;
  }
  step_ = 1;
}

// The step follows the measured frame time: a quarter of it when a frame takes
// more than 7 ticks; a frame of no time waits a tick.
void ScaleEnactment::Draw(int frame) {
  const double t = curve_.at(std::size_t(frame));
  const double scale = (1 - t) * start_ + t * target_;
  stage_->TemporaryScale(scale);
  stage_->ScrollTo(std::lround(scroll_.h * scale / start_), std::lround(scroll_.v * scale / start_),
                   true);
  if (pane_ != nullptr) pane_->ToScreen();
  const std::uint32_t now = STime::Ticks();
  const std::uint32_t elapsed = now - lastTick_;
  if (elapsed > 7) {
    step_ = int(elapsed / 4);
  } else if (elapsed == 0) {
    STime::SlowDown(1);
  }
  lastTick_ = STime::Ticks();
}

void ScaleEnactment::Finish() {
  stage_->EndTemporaryScale();
}
