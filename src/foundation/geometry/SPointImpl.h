// The platform services of points: the mouse position and the conversion from the
// current port's coordinates to the screen's.
#pragma once

#include "foundation/geometry/SPoint.h"

class SPointImpl {
 public:
  virtual ~SPointImpl() = default;
  virtual SPoint GetMouse() = 0;
  virtual SPoint LocalToGlobal(const SPoint* point) = 0;
};
