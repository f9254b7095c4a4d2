// The platform services of lines: the current port's pen.
#pragma once

#include "foundation/geometry/SPoint.h"

class SLineImpl {
 public:
  virtual ~SLineImpl() = default;
  virtual void MoveTo(const SPoint& point) = 0;
  // Draws with the pen from its place to the point, both ends included.
  virtual void LineTo(const SPoint& point) = 0;
  virtual void PenSize(int width, int height) = 0;
  virtual SPoint GetPenSize() = 0;
};
