// The platform's mouse tracking behind SMouse.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"

class SMouseImpl {
 public:
  enum class Tracking { kMoved, kButtonChanged, kButtonUp, kTimedOut };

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
  // The desktop's double-click time in milliseconds.
  virtual int DoubleClickMilliseconds() = 0;
  // Whether the user asked to cancel the tracking under way (Escape) since the
  // last look; a mouse that cannot tell answers false.
  virtual bool CancelRequested() { return false; }
};
