#include "views/Linkable.h"

#include <cstdint>
#include <limits>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/geometry/SRect.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "foundation/time/Clock.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "platform/QuartzDC.h"

namespace {

using Tracking = SMouseImpl::Tracking;

// The line from the press to the mouse, drawn over the window the drag began
// in and taken away when the drag ends.
class RubberLine {
 public:
  explicit RubberLine(SPoint start) : start_(start) { Linkable::At(start, &window_); }
  ~RubberLine() { Erase(); }
  RubberLine(const RubberLine&) = delete;
  RubberLine& operator=(const RubberLine&) = delete;

  void DrawTo(SPoint end) {
    if (window_ == nullptr) return;
    Erase();
    const SPoint origin = window_->PortOriginOnScreen();
    const SRect port = PortRect();
    std::unique_ptr<QuartzDC> dc = window_->PortBufferContext(port, SPoint());
    dc->SetRGBStrokeColor(0, 0, 0, 1);
    dc->MoveToPoint(start_.h - origin.h, start_.v - origin.v);
    dc->AddLineToPoint(end.h - origin.h, end.v - origin.v);
    dc->StrokePath();
    dc.reset();
    window_->FlushPortBuffer();
    drawn_ = true;
  }

 private:
  SRect PortRect() const {
    SRect frame;
    window_->CalcPortFrameRect(frame);
    return frame;
  }
  void Erase() {
    if (!drawn_) return;
    window_->ForgetPortBuffer(PortRect());
    drawn_ = false;
  }

  SPoint start_;
  LWindow* window_ = nullptr;
  bool drawn_ = false;
};

// Waits while the press stays near the start: true once the mouse leaves the
// start area with the button down.
bool BecomesDrag(SPoint start) {
  const std::uint32_t limit = 2 * SMouse::DoubleClickTime();
  const std::uint32_t began = Clock::Current().Ticks();
  SPoint where = start;
  for (;;) {
    const std::uint32_t waited = Clock::Current().Ticks() - began;
    if (waited >= limit) return false;
    const Tracking tracked = SMouse::Impl().Track(where, (limit - waited) / 60.0);
    if (tracked == Tracking::kButtonUp) return false;
    if (SMouse::MovedFrom(start, where)) return true;
  }
}

// Tells the window under the mouse that the link is over it, and the one it
// left that it is gone.
class TargetFollower {
 public:
  ~TargetFollower() { Leave(); }
  void MoveTo(SPoint where, const LinkRecord& record) {
    Linkable* target = Linkable::At(where);
    if (target != current_) {
      Leave();
      current_ = target;
      if (current_ != nullptr) current_->BeginLinkTracking();
    }
    if (current_ != nullptr) current_->TrackingLink(where, record);
  }
  void Leave() {
    if (current_ != nullptr) current_->EndLinkTracking();
    current_ = nullptr;
  }

 private:
  Linkable* current_ = nullptr;
};

// Draws the line to the mouse until the button goes up, leaving `where` at
// the release; false when Escape cancelled. The line is gone on return, before
// a window that makes the link may close another.
bool DragRubberLine(SPoint start, SPoint& where, const LinkRecord& record) {
  RubberLine line(start);
  TargetFollower follower;
  for (;;) {
    const Tracking tracked =
        SMouse::Impl().Track(where, std::numeric_limits<double>::infinity());
    if (SMouse::Impl().CancelRequested()) return false;
    if (tracked == Tracking::kButtonUp) return true;
    line.DrawTo(where);
    follower.MoveTo(where, record);
  }
}

}  // namespace

bool Linkable::Track(SPoint start, LinkRecord& record) {
  if (!BecomesDrag(start)) return false;
  SPoint where = start;
  if (!DragRubberLine(start, where, record)) return true;
  if (Linkable* target = At(where)) {
    if (target->TrackingLink(where, record)) target->MakeLink(where, record);
  }
  return true;
}

Linkable* Linkable::At(SPoint where, LWindow** window) {
  for (LWindow* candidate : UDesktop::GetWindows()) {
    SRect bounds;
    candidate->GetGlobalBounds(bounds);
    if (!candidate->IsVisible() || !bounds.PtInRect(where)) continue;
    if (window != nullptr) *window = candidate;
    return dynamic_cast<Linkable*>(candidate);
  }
  if (window != nullptr) *window = nullptr;
  return nullptr;
}
