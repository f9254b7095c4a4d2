/*
 * Shows a text shrinking around a point, wiping it after each frame with a saved image of the
 * pane. PrepareOffscreen has to succeed before Draw, since Restore dereferences that image and
 * places it by the frame recorded with it. ComputeCurve has to come first too, as the box, the
 * text size and the colour depend on what it sets.
 */
#include "views/enactments/URLEnactment.h"

#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "views/enactments/EnactedPane.h"

URLEnactment::URLEnactment(HypertextView* view, SPoint point, const std::string& text)
    : Enactment(view), point_(point), pane_(EnactedPane::Of(view)), text_(text) {}

bool URLEnactment::CanEnact() const {
  return pane_ != nullptr;
}

// 5N − 5i + 15: from 65 down to 15 over ten frames.
void URLEnactment::ComputeCurve() {
  frames_ = 10;
  curve_.assign(std::size_t(frames_) + 1, 0.0);
  for (int i = 0; i <= frames_; ++i) curve_[std::size_t(i)] = 5.0 * frames_ - 5.0 * i + 15;
}

bool URLEnactment::PrepareOffscreen() {
  if (offscreen_ == nullptr) offscreen_ = pane_->DrawOffscreen();
  if (offscreen_ == nullptr) return false;
  rect_ = pane_->Frame();
  return true;
}

SRect URLEnactment::GetRect(int frame) const {
  const double size = curve_.at(std::size_t(frame));
  SRect rect(point_, point_);
  // At frame 0 the size is 65, so the point grows by 325 across and 65 down; at frame 10 by 75 and
  // 15.
  rect.Inflate(std::int32_t(5 * size), std::int32_t(size));
  return rect;
}

PColor URLEnactment::GetColor(int frame) const {
  // The grey argument falls from 12 at frame 0 to 6 at frame 10.
  return PColor::Gray(12 - int(std::lround(6.0 * frame / frames_)));
}

void URLEnactment::DrawMessage(int frame) {
  DC* dc = pane_->ScreenDC();
  if (dc == nullptr) return;
  dc->Save();
  SFont(SFont::kApplicationFont).Use(dc, int(2 * curve_.at(std::size_t(frame))));
  GetColor(frame).Fill(dc);
  FRect box = GetRect(frame).AsCGRect();
  dc->DrawTextBox(text_, box, 1, false, nullptr);
  dc->Restore();
}

void URLEnactment::Draw(int frame) {
  DrawMessage(frame);
  pane_->ToScreen();
  Wait();
  // The text has been on screen for the wait; covering it now keeps it from showing beneath the
  // next, smaller one.
  Restore();
  pane_->ToScreen();
}

// The copy carries a teal frame 10 pixels in from the pane's edge while the
// address flies.
void URLEnactment::Restore() {
  DC* dc = pane_->ScreenDC();
  if (dc == nullptr) return;
  dc->Save();
  dc->DrawImage(*offscreen_, rect_.AsCGRect());
  SRect inset = rect_;
  inset.Inset(10, 10);
  PColor(0, 0x8000, 0x8000).Stroke(dc);
  dc->StrokeRect(inset.AsCGRect());
  dc->Restore();
}

void URLEnactment::Finish() {
  pane_->Refresh();
}

void URLEnactment::Cleanup() {
  offscreen_.reset();
}
