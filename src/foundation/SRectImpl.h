// The platform services of rectangles: drawing into the current port with its pen
// and colours.
#pragma once

#include "foundation/SRect.h"

class SRectImpl {
 public:
  virtual ~SRectImpl() = default;
  // The outline inside the rectangle, as thick as the pen.
  virtual void Frame(const SRect& rect) = 0;
  virtual void Paint(const SRect& rect) = 0;
  // Fills with the port's background colour.
  virtual void Erase(const SRect& rect) = 0;
  virtual void Invert(const SRect& rect) = 0;
};
