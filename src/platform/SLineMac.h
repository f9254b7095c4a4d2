// The line services over the current port (Port): the pen's place and size, and
// lines drawn with the pen hanging below and to the right of the path.
#pragma once

#include "foundation/geometry/SLineImpl.h"

class SLineMac : public SLineImpl {
 public:
  void MoveTo(const SPoint& point) override;
  // Paints every pixel the pen rectangle covers on its way, both ends included.
  void LineTo(const SPoint& point) override;
  void PenSize(int width, int height) override;
  SPoint GetPenSize() override;
};
