// Mouse tracking over Qt: a local event loop that takes the mouse's events (so
// that no window sees them while a tracking loop runs) until the mouse moves, a
// button changes or the time is up; Escape pressed meanwhile ends the wait
// and is kept as a request to cancel. Positions are the events' own, else the
// cursor's, less the current port's origin. Waiting for a click with the
// button up takes the press and its release alike. A press is followed by
// the desktop's times of its events: each move and release is judged when
// the person made it, not when the program, busy meanwhile, takes it.
#pragma once

#include <cstdint>

#include "foundation/seams/SMouseImpl.h"

class SMouseMac : public SMouseImpl {
 public:
  Tracking Track(SPoint& where, double timeout) override;
  Tracking TrackClick(SPoint& where, double timeout) override;
  PressEnd FollowPress(const SPoint& start, std::uint32_t pressed, std::uint32_t limit,
                       SPoint& where) override;
  PressEnd JudgePress(const SPoint& start, std::uint32_t pressed, std::uint32_t limit,
                      SPoint& where) override;
  // The desktop's setting; Qt's 400 ms without a GUI application.
  int DoubleClickMilliseconds() override;
  bool CancelRequested() override { return cancelled_; }

  // An event's time as the desktop gives it (milliseconds) in ticks.
  static std::uint32_t DesktopTicks(std::uint64_t milliseconds);

 private:
  // Follows the press for `wait` seconds at most, then takes what the
  // desktop has sent by then; each event is judged by its own time.
  PressEnd Follow(const SPoint& start, std::uint32_t pressed, std::uint32_t limit, double wait,
                  SPoint& where);

  bool cancelled_ = false;
};
