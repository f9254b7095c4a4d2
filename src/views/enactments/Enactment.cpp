#include "views/enactments/Enactment.h"

#include "foundation/drawing/StColorPenState.h"
#include "foundation/time/STime.h"

Enactment::Enactment(HypertextView* view) : view_(view) {}

void Enactment::Run() {
  if (!CanEnact()) return;
  StColorPenState penState;
  deadline_ = STime::Ticks() + 2;
  step_ = 1;
  ComputeCurve();
  if (PrepareOffscreen()) {
    DrawFrames();
    Finish();
  }
  Cleanup();
}

// Frames 1, 1 + step, ... while the step may grow; when a skip passes the last
// frame, the last is drawn instead, so a slow machine ends at the same place.
void Enactment::DrawFrames() {
  for (int frame = 1; frame <= frames_;) {
    Draw(frame);
    if (frame == frames_) break;
    frame += step_;
    if (frame > frames_) frame = frames_;
  }
}

void Enactment::Wait() {
  const std::uint32_t now = STime::Ticks();
  // Unsigned differences stay right across a wrap of the tick count.
  if (std::int32_t(now - deadline_) > 2) {
    ++step_;
  } else {
    STime::WaitFor(deadline_);
  }
  deadline_ = STime::Ticks() + 2 * std::uint32_t(step_);
}
