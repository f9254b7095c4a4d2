/*
 * Arms the hover, shows it after the rest and hides it. One hidden while still waiting is
 * cancelled without a fade, since nothing was shown; otherwise info_ is let go last, after the
 * call to Fade.
 */
#include "views/map/MapHover.h"

#include "foundation/time/STime.h"
#include "views/enactments/FadeEnactments.h"
#include "views/map/MapPane.h"

void MapHover::Arm(LayoutInfo* info) {
  info_ = info;
  armTick_ = STime::Ticks();
  waiting_ = true;
}

bool MapHover::IsReadyToFire() const {
  return waiting_ && STime::Ticks() - armTick_ > MapPane::kHoverDelay;
}

void MapHover::Show() {
  waiting_ = false;
  Fade(true);
}

void MapHover::Hide() {
  if (waiting_) return Cancel();
  Fade(false);
  info_ = nullptr;
}

void MapHover::Cancel() {
  waiting_ = false;
  info_ = nullptr;
}

void MapHover::Fade(bool in) {
  if (pane_->Animates()) return HoverEnactment(pane_->GetViewer(), in).Run();
  pane_->SetHoverOpacity(in ? 1.0 : 0.0);
  pane_->Refresh();
}
