// The platform's mouse tracking behind SMouse.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"

class SMouseImpl {
 public:
  enum class Tracking { kMoved, kButtonChanged, kButtonUp, kTimedOut };
  // How a press held down ends: the mouse leaves the square around it, the
  // button comes up, the time is up with neither, or Escape is pressed.
  enum class PressEnd { kDragged, kReleased, kHeld, kCancelled };

  virtual ~SMouseImpl() = default;
  // Waits for the mouse to move or a button to change, at most `timeout` seconds
  // (0 or less: only looks; infinite: without limit); puts the mouse, in the
  // current port's coordinates, in `where`. A button already up answers at once.
  virtual Tracking Track(SPoint& where, double timeout) = 0;
  // With the button up: waits for the mouse to move or be clicked, at most
  // `timeout` seconds, and puts the mouse in `where`. kMoved for a move,
  // kButtonChanged for a click, whose press and release are taken so that they
  // reach nothing else, kTimedOut when the time ran out. A mouse that cannot
  // wait for clicks answers kButtonChanged at once.
  virtual Tracking TrackClick(SPoint& where, double timeout) { return Tracking::kButtonChanged; }
  // Follows a press made at `start` (current port's coordinates) at the
  // desktop's time `pressed` (ticks, as EventRecord::desktopWhen; 0: not
  // known) until it ends, `limit` ticks at most, and puts the mouse where
  // that was decided in `where`. A release that comes on its own is
  // kReleased, wherever it is. This one reads the tick clock from its first
  // look, for mice that tell no times; the platform's judges each move and
  // release by the time the desktop gave it, so that a program busy while
  // the person moves still sees the drag, and a quick click still a click.
  virtual PressEnd FollowPress(const SPoint& start, std::uint32_t pressed, std::uint32_t limit,
                               SPoint& where);
  // Judges a press as FollowPress does once the program's clock holds it
  // past the limit, without waiting on: what has come from the desktop by
  // now decides, a release within the limit by its own time a click however
  // late it is taken; nothing that decides is kHeld. This one looks at the
  // mouse once.
  virtual PressEnd JudgePress(const SPoint& start, std::uint32_t pressed, std::uint32_t limit,
                              SPoint& where);
  // The desktop's double-click time in milliseconds.
  virtual int DoubleClickMilliseconds() = 0;
  // Whether the user asked to cancel the tracking under way (Escape) since the
  // last look; a mouse that cannot tell answers false.
  virtual bool CancelRequested() { return false; }

 private:
  // One look of `seconds` at most at a press made at `start`; kHeld while
  // the button stays down within the square around it.
  PressEnd LookAtPress(const SPoint& start, double seconds, SPoint& where);
};
