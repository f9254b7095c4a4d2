// An offscreen layer made by a drawing context: filled once through a context of
// its own, then copied onto any context as often as needed. Map panes keep the
// parts of a map that change only with its layout in layers.
#pragma once

#include "foundation/geometry/FPoint.h"

class DC;

class DCLayer {
 public:
  virtual ~DCLayer() = default;
  // Where the layer is drawn into; valid until the layer is first copied.
  virtual DC* Context() = 0;
  // Empties the layer to be drawn into again, keeping its memory; false when it
  // cannot be.
  virtual bool Restart() = 0;
  // Finishes the drawing into the layer and copies it into the rectangle.
  virtual void DrawOn(DC* dc, const FRect& rect) = 0;
};
