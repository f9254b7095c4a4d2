// The point services over Qt: the mouse position and the current port's place on
// the screen.
#pragma once

#include "foundation/geometry/SPointImpl.h"

class SPointMac : public SPointImpl {
 public:
  // The mouse relative to the current port; (0, 0) without a GUI application.
  SPoint GetMouse() override;
  SPoint LocalToGlobal(const SPoint* point) override;
};
