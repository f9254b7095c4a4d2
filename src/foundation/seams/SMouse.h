// The mouse inside a tracking loop (dragging notes, resizing, rubber-band
// selection): whether the button is still down and where the mouse is, in the
// current port's coordinates; and the desktop's double-click time and the drag
// threshold by which a press becomes a drag.
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/geometry/SPoint.h"

class SMouseImpl;

class SMouse {
 public:
  // A press becomes a drag when the mouse leaves the square this far around it.
  static constexpr int kDragSlop = 4;

  // Waits until the mouse moves, a button changes or `timeout` seconds pass (0 or
  // less: not at all), puts the mouse in `where`, and answers false only when the
  // mouse button went up (or was already up), true for everything else.
  static bool IsDown(SPoint& where, double timeout);
  // The same without a time limit.
  static bool IsDown(SPoint& where);
  static bool IsDown();

  // The desktop's double-click time in ticks of 1/60 s.
  static std::uint32_t DoubleClickTime();
  // Whether `where` lies outside the square from (h - slop, v - slop) to
  // (h + slop, v + slop) around `start`, half-open as rectangles are: `slop` to the
  // right or down is outside, while to the left or up it takes one more.
  static bool MovedFrom(const SPoint& start, const SPoint& where, int slop = kDragSlop);

  // The mouse in use: the installed one, else the platform's.
  static SMouseImpl& Impl();
  // Installs the mouse used from now on (tests drive the mouse through one;
  // null: the platform's); returns the one it replaces.
  static std::unique_ptr<SMouseImpl> Install(std::unique_ptr<SMouseImpl> mouse);
  // The installed mouse; null when the platform's is in use.
  static SMouseImpl* Installed();
};
