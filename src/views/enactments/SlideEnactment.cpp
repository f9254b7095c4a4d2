/*
 * Draws a set of notes at a passing sideways shift read from a precomputed curve; ComputeCurve has
 * to fill that curve before Shift or Draw, and Finish sets the shifts back to zero.
 */
#include "views/enactments/SlideEnactment.h"

#include <cmath>

#include "views/enactments/EnactedPane.h"

SlideEnactment::SlideEnactment(HypertextView* view, const std::vector<Node*>& notes, int distance)
    : Enactment(view),
      pane_(EnactedPane::Of(view)),
      notes_(notes),
      distance_(distance) {}

bool SlideEnactment::CanEnact() const {
  return pane_ != nullptr;
}

// v/10·i² + v·i with v = 2·distance/15: the last frame is 7.5 v, the distance
// up to the rounding of v.
void SlideEnactment::ComputeCurve() {
  frames_ = 5;
  // Whole-number division: a distance of 20 gives v = 2 and a last shift of 5 + 10 = 15 pixels,
  // while one under 8 gives no movement.
  const int v = 2 * distance_ / 15;
  curve_.assign(std::size_t(frames_) + 1, 0.0);
  for (int i = 0; i <= frames_; ++i) curve_[std::size_t(i)] = v / 10.0 * i * i + double(v) * i;
}

int SlideEnactment::Shift(int frame) const {
  return int(std::lround(curve_.at(std::size_t(frame))));
}

void SlideEnactment::Draw(int frame) {
  for (const Node* note : notes_) pane_->ShiftNode(note, Shift(frame));
  pane_->Enacting();
  pane_->DrawSelf();
  pane_->ToScreen();
  Wait();
}

void SlideEnactment::Finish() {
  for (const Node* note : notes_) pane_->ShiftNode(note, 0);
}
