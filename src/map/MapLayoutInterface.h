// What a map pane offers the layout engine: its new image size and scroll, the
// margins its layout policy allows, and the scales of the views that have their
// own. Lets the engine run without a pane (tests, printing, benchmarks).
#pragma once

class SRect;

class MapLayoutInterface {
 public:
  virtual ~MapLayoutInterface() = default;
  // The pane resizes its image to the rectangle and, unless both are 0, scrolls
  // it by (-dh, -dv) so the view does not jump.
  virtual void NewBounds(const SRect& bounds, int dh, int dv) = 0;
  // 0 while margins are inhibited, else the layout policy's AllowMargin().
  virtual int GetMargin() const = 0;
  virtual int BottomMargin() const = 0;
  virtual double IrisScale() const = 0;
  virtual double TimelineScale() const = 0;
};
