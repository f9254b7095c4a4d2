// A blend fill between two colours over a rectangle, drawn through a drawing
// context: axial, along the line from a start point to an end point, or radial,
// from a point between the rectangle's top-left corner and its centre out to its
// bottom-right corner. Nothing outside the rectangle changes.
#pragma once

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class DC;

class Gradient {
 public:
  // An axial gradient.
  Gradient(const PColor& startColor, const PColor& endColor, const SRect& rect,
           const SPoint& startPoint, const SPoint& endPoint);

  void Radial(bool radial) { radial_ = radial; }
  // Fills the rectangle, each channel and the opacity going linearly from the start
  // colour to the end colour; nothing for a null context.
  void Draw(DC* dc) const;

 private:
  PColor startColor_;
  PColor endColor_;
  SRect rect_;
  SPoint startPoint_;
  SPoint endPoint_;
  bool radial_ = false;
};
