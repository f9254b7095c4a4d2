#include "foundation/seams/SMouseImpl.h"

#include "foundation/seams/SMouse.h"
#include "foundation/time/STime.h"

namespace {
// A look at the mouse waits this long for its news.
constexpr double kLookSeconds = 1.0 / 60;
}  // namespace

SMouseImpl::PressEnd SMouseImpl::FollowPress(const SPoint& start, std::uint32_t, std::uint32_t limit,
                                             SPoint& where) {
  const std::uint32_t began = STime::Ticks();
  for (;;) {
    if (STime::Ticks() - began > limit) return PressEnd::kHeld;
    const Tracking tracked = Track(where, kLookSeconds);
    if (CancelRequested()) return PressEnd::kCancelled;
    if (tracked == Tracking::kButtonUp) return PressEnd::kReleased;
    if (SMouse::MovedFrom(start, where)) return PressEnd::kDragged;
    STime::SlowDown(1);
  }
}
