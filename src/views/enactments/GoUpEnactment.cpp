/*
 * Redraws the map for each frame and strokes a grey rectangle over it, inset further each time
 * along a quadratic curve. Draw does not call Wait, so the step stays 1 and no frame is skipped.
 */
#include "views/enactments/GoUpEnactment.h"

#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "model/document/Hypertext.h"
#include "views/HypertextView.h"
#include "views/enactments/EnactedPane.h"

GoUpEnactment::GoUpEnactment(HypertextView* view) : Enactment(view) {}

// A view of the root has nowhere to go up to.
bool GoUpEnactment::CanEnact() const {
  if (frames_ == 0 || EnactedPane::Of(view_) == nullptr) return false;
  const Node* viewed = view_->GetParentNode();
  const Hypertext* model = view_->GetHypertext();
  return viewed != nullptr && model != nullptr && viewed != model->Root();
}

// c·i² with c = 1 / (2N² + 1): the last frame is just short of the centre.
void GoUpEnactment::ComputeCurve() {
  EnactedPane* pane = EnactedPane::Of(view_);
  rect_ = pane->Frame();
  // A pending redraw could otherwise come in between the frames.
  pane->DontRefresh();
  // With 10 frames c is 1/201, so the last value is 100/201, about 0.4975: a pane 800 wide is
  // inset by 398 on each side, leaving 4.
  const double c = 1.0 / (2.0 * frames_ * frames_ + 1.0);
  curve_.assign(std::size_t(frames_) + 1, 0.0);
  for (int i = 1; i <= frames_; ++i) curve_[std::size_t(i)] = c * i * i;
}

SRect GoUpEnactment::FrameRect(int frame) const {
  const double t = curve_.at(std::size_t(frame));
  SRect rect = rect_;
  rect.Inset(std::int32_t(std::lround(rect_.Width() * t)),
             std::int32_t(std::lround(rect_.Height() * t)));
  return rect;
}

void GoUpEnactment::Draw(int frame) {
  EnactedPane* pane = EnactedPane::Of(view_);
  // Drawing the map anew wipes out the previous frame's rectangle.
  pane->DrawSelf();
  if (DC* dc = pane->ScreenDC()) {
    dc->Save();
    dc->PenSize(4.0);
    PColor(0x9000, 0x9000, 0x9000).Stroke(dc);
    dc->StrokeRect(FrameRect(frame).AsCGRect());
    dc->Restore();
  }
  pane->ToScreen();
}
