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
  // The desktop's double-click time in milliseconds.
  virtual int DoubleClickMilliseconds() = 0;
  // Whether the user asked to cancel the tracking under way (Escape) since the
  // last look; a mouse that cannot tell answers false.
  virtual bool CancelRequested() { return false; }
};
