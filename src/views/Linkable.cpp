#include "views/Linkable.h"

#include <cstdint>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/geometry/SRect.h"
#include "foundation/seams/SMouse.h"
#include "foundation/seams/SMouseImpl.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "model/links/Linked.h"
#include "model/links/LinkRecord.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"
#include "views/HypertextView.h"

namespace {

using Tracking = SMouseImpl::Tracking;
using PressEnd = SMouseImpl::PressEnd;

// One wait for the mouse: a second, so that tracking looks round at least that
// often.
constexpr double kWaitSeconds = 1.0;
constexpr double kThinPen = 2;
constexpr double kThickPen = 4;

// The line from the start to the mouse, drawn over the window the drag began
// in and taken away when the drag ends.
class RubberLine {
 public:
  explicit RubberLine(SPoint start) : start_(start), window_(Linkable::FindWindowAt(start)) {}
  ~RubberLine() { Erase(); }
  RubberLine(const RubberLine&) = delete;
  RubberLine& operator=(const RubberLine&) = delete;

  void DrawTo(SPoint end, double width) {
    if (window_ == nullptr) return;
    Erase();
    const SPoint origin = window_->PortOriginOnScreen();
    std::unique_ptr<QuartzDC> dc = window_->PortBufferContext(PortRect(), SPoint());
    dc->SetRGBStrokeColor(0, 0, 0, 1);
    dc->PenSize(width);
    dc->MoveToPoint(start_.h - origin.h, start_.v - origin.v);
    dc->AddLineToPoint(end.h - origin.h, end.v - origin.v);
    dc->StrokePath();
    dc.reset();
    window_->FlushPortBuffer();
    drawn_ = true;
  }
  void Erase() {
    if (!drawn_) return;
    window_->ForgetPortBuffer(PortRect());
    drawn_ = false;
  }

 private:
  SRect PortRect() const {
    SRect frame;
    window_->CalcPortFrameRect(frame);
    return frame;
  }

  SPoint start_;
  LWindow* window_;
  bool drawn_ = false;
};

bool CanStartLink(const LinkRecord& record) {
  return record.source != nullptr && record.source->CanEdit() && record.source->CanLink();
}

Linkable* TheToolbar() {
  return dynamic_cast<Linkable*>(ToolbarUpdater::Installed());
}

// One drag of a link: the line, the target under the last point handled and
// the toolbar, which hears every point too.
class LinkDrag {
 public:
  LinkDrag(SPoint start, const LinkRecord& record)
      : record_(record), line_(start), toolbar_(TheToolbar()) {}

  void HandleAt(SPoint where) {
    if (handled_ && where == last_) return;
    line_.Erase();
    Linkable* target = Linkable::FindLinkable(where);
    // The window left behind takes its feedback away at once.
    if (target != target_ && target_ != nullptr) target_->EndLinkTracking();
    target_ = target;
    bool takes = target_ != nullptr && target_->TrackingLink(where, record_);
    if (toolbar_ != nullptr) takes = toolbar_->TrackingLink(where, record_) || takes;
    last_ = where;
    handled_ = true;
    line_.DrawTo(where, takes ? kThickPen : kThinPen);
  }
  void End() {
    line_.Erase();
    if (target_ != nullptr) target_->EndLinkTracking();
    if (toolbar_ != nullptr) toolbar_->EndLinkTracking();
  }
  // The target under the last point, else the toolbar when its window is there.
  Linkable* FinalTarget() const {
    if (!handled_) return nullptr;
    if (target_ != nullptr) return target_;
    if (toolbar_ != nullptr && toolbar_->OwnsWindow(Linkable::FindWindowAt(last_))) return toolbar_;
    return nullptr;
  }
  SPoint Last() const { return last_; }

 private:
  const LinkRecord& record_;
  RubberLine line_;
  Linkable* toolbar_;
  Linkable* target_ = nullptr;
  SPoint last_;
  bool handled_ = false;
};

enum class Ending { kReleased, kCancelled, kHeldStill };

// Press mode: until the release. A press held inside the start area for twice
// the double-click time is no drag.
Ending TrackPress(LinkDrag& drag, SPoint mouse, std::uint32_t pressed) {
  SPoint where = mouse;
  switch (SMouse::Impl().FollowPress(mouse, pressed, 2 * SMouse::DoubleClickTime(), where)) {
    case PressEnd::kHeld:
      return Ending::kHeldStill;
    case PressEnd::kCancelled:
      return Ending::kCancelled;
    case PressEnd::kReleased:
      if (SMouse::MovedFrom(mouse, where)) drag.HandleAt(where);
      return Ending::kReleased;
    case PressEnd::kDragged:
      break;
  }
  for (Tracking tracked = Tracking::kMoved;;) {
    drag.HandleAt(where);
    if (tracked == Tracking::kButtonUp) return Ending::kReleased;
    tracked = SMouse::Impl().Track(where, kWaitSeconds);
    if (SMouse::Impl().CancelRequested()) return Ending::kCancelled;
  }
}

// Click mode: the line shows at once and the drag ends at the next click.
Ending TrackClick(LinkDrag& drag, SPoint mouse) {
  drag.HandleAt(mouse);
  for (;;) {
    SPoint where = mouse;
    const Tracking tracked = SMouse::Impl().TrackClick(where, kWaitSeconds);
    if (SMouse::Impl().CancelRequested()) return Ending::kCancelled;
    if (tracked == Tracking::kTimedOut) continue;
    drag.HandleAt(where);
    if (tracked == Tracking::kButtonChanged) return Ending::kReleased;
  }
}

}  // namespace

bool Linkable::Track(SPoint start, LinkRecord& record, std::uint32_t pressed) {
  if (!CanStartLink(record)) return true;
  // The mouse is read in global coordinates, whatever pane was clicked.
  const StPort screen(nullptr, SPoint());
  SPoint mouse;
  const bool down = SMouse::Impl().Track(mouse, 0) != Tracking::kButtonUp;
  LinkDrag drag(start, record);
  const Ending ending = down ? TrackPress(drag, mouse, pressed) : TrackClick(drag, mouse);
  drag.End();
  if (ending == Ending::kHeldStill) return false;
  if (ending == Ending::kCancelled) return true;
  if (Linkable* target = drag.FinalTarget()) target->MakeLink(drag.Last(), record);
  return true;
}

LWindow* Linkable::FindWindowAt(SPoint where) {
  for (LWindow* candidate : UDesktop::GetWindows()) {
    SRect bounds;
    candidate->GetGlobalBounds(bounds);
    if (candidate->IsVisible() && bounds.PtInRect(where)) return candidate;
  }
  return nullptr;
}

HypertextView* Linkable::FindHypertextViewAt(SPoint where) {
  return dynamic_cast<HypertextView*>(FindWindowAt(where));
}

Linkable* Linkable::FindLinkable(SPoint where) {
  return dynamic_cast<Linkable*>(FindWindowAt(where));
}
