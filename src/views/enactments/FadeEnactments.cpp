/*
 * Steps an opacity along an even curve and shows the whole map redrawn at each step. Both fades
 * take their curve from Fade and differ in the opacity they set and where they start.
 */
#include "views/enactments/FadeEnactments.h"

#include "views/enactments/EnactedPane.h"

namespace {

constexpr int kFadeFrames = 5;

std::vector<double> Fade(double from, double to) {
  // One entry more than the frames: Fade(0, 1) is 0, 0.2, 0.4, 0.6, 0.8, 1. Entry 0 is the
  // starting state, which is not drawn, since Run begins at frame 1.
  std::vector<double> curve(kFadeFrames + 1);
  for (int i = 0; i <= kFadeFrames; ++i) curve[std::size_t(i)] = from + i * (to - from) / kFadeFrames;
  // Exactly the target at the end, whatever the rounding on the way.
  curve.back() = to;
  return curve;
}

}  // namespace

HoverEnactment::HoverEnactment(HypertextView* view, bool on)
    : Enactment(view), pane_(EnactedPane::Of(view)), on_(on) {}

bool HoverEnactment::CanEnact() const {
  return pane_ != nullptr;
}

void HoverEnactment::ComputeCurve() {
  frames_ = kFadeFrames;
  curve_ = on_ ? Fade(0, 1) : Fade(1, 0);
}

void HoverEnactment::Draw(int frame) {
  pane_->SetHoverOpacity(curve_.at(std::size_t(frame)));
  pane_->DrawSelf();
  pane_->ToScreen();
  Wait();
}

NeighborhoodEnactment::NeighborhoodEnactment(HypertextView* view, double target)
    : Enactment(view), pane_(EnactedPane::Of(view)), target_(target) {}

bool NeighborhoodEnactment::CanEnact() const {
  return pane_ != nullptr && pane_->EnactNeighborhoods();
}

void NeighborhoodEnactment::ComputeCurve() {
  frames_ = kFadeFrames;
  // Starting from the pane's present opacity lets a fade begin partway without a jump.
  curve_ = Fade(pane_->NeighborhoodOpacity(), target_);
}

void NeighborhoodEnactment::Draw(int frame) {
  pane_->SetNeighborhoodOpacity(curve_.at(std::size_t(frame)));
  pane_->DrawSelf();
  pane_->ToScreen();
  Wait();
}
