/*
 * Supplies the default way to follow a press, by repeated short looks through Track, for mice that
 * do not override it. FollowPress loops until a look decides or the limit passes, and JudgePress
 * takes a single look without waiting.
 */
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
    // The unsigned difference stays right when the tick count wraps round to 0.
    if (STime::Ticks() - began > limit) return PressEnd::kHeld;
    const PressEnd end = LookAtPress(start, kLookSeconds, where);
    if (end != PressEnd::kHeld) return end;
    STime::SlowDown(1);
  }
}

SMouseImpl::PressEnd SMouseImpl::JudgePress(const SPoint& start, std::uint32_t, std::uint32_t,
                                            SPoint& where) {
  return LookAtPress(start, 0, where);
}

SMouseImpl::PressEnd SMouseImpl::LookAtPress(const SPoint& start, double seconds, SPoint& where) {
  const Tracking tracked = Track(where, seconds);
  // Asked after Track and before its answer is used, so a cancel wins over a release or a drag
  // seen in the same look.
  if (CancelRequested()) return PressEnd::kCancelled;
  if (tracked == Tracking::kButtonUp) return PressEnd::kReleased;
  return SMouse::MovedFrom(start, where) ? PressEnd::kDragged : PressEnd::kHeld;
}
