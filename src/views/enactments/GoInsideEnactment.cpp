/*
 * Draws the note's image over the map at a rectangle that grows with each frame. The map is not
 * redrawn between frames: each rectangle covers the one before it. The curve has to be computed
 * before PrepareOffscreen, which reads it to tell whether there is anything to grow.
 */
#include "views/enactments/GoInsideEnactment.h"

#include <cmath>

#include "foundation/drawing/DC.h"
#include "views/enactments/EnactedPane.h"

GoInsideEnactment::GoInsideEnactment(HypertextView* view, Node* note)
    : Enactment(view), note_(note) {}

bool GoInsideEnactment::CanEnact() const {
  return note_ != nullptr && frames_ != 0 && EnactedPane::Of(view_) != nullptr;
}

// The growth speeds up: i·√i pixels at frame i.
void GoInsideEnactment::ComputeCurve() {
  rect_ = EnactedPane::Of(view_)->GetRect(note_);
  if (rect_.IsEmpty()) return;
  curve_.assign(std::size_t(frames_) + 1, 0.0);
  for (int i = 1; i <= frames_; ++i) curve_[std::size_t(i)] = i * std::sqrt(double(i));
}

// An empty note rectangle left the curve empty: there is nothing to grow.
bool GoInsideEnactment::PrepareOffscreen() {
  if (curve_.empty()) return false;
  if (image_ == nullptr) image_ = EnactedPane::Of(view_)->DrawItemOffscreen(note_);
  return image_ != nullptr;
}

SRect GoInsideEnactment::FrameRect(int frame) const {
  const auto b = std::int32_t(std::lround(curve_.at(std::size_t(frame))));
  SRect rect = rect_;
  // Sideways growth is twice the vertical: at frame 4 the curve gives 4 · 2 = 8, so the rectangle
  // is inflated by 16 and 8.
  rect.Inflate(2 * b, b);
  return rect;
}

void GoInsideEnactment::Draw(int frame) {
  const SRect rect = FrameRect(frame);
  Wait();
  EnactedPane* pane = EnactedPane::Of(view_);
  if (DC* dc = pane->ScreenDC()) {
    dc->Save();
    // The growing image can reach past the pane, so drawing is held to the pane's frame.
    dc->ClipToRect(pane->Frame().AsCGRect());
    dc->DrawImage(*image_, rect.AsCGRect());
    dc->Restore();
  }
  pane->ToScreen();
}

void GoInsideEnactment::Cleanup() {
  image_.reset();
}
