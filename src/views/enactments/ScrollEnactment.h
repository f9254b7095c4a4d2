// Scrolls the pane smoothly: 2 to 60 even steps, one for every 18 pixels of the
// way, jumping five frames at a time when drawing is slow.
#pragma once

#include "foundation/geometry/SPoint.h"
#include "views/enactments/Enactment.h"

class EnactedPane;

class ScrollEnactment : public Enactment {
 public:
  // Scrolls from start to target less offset.
  ScrollEnactment(HypertextView* view, SPoint target, SPoint start, SPoint offset);

  bool CanEnact() const override;
  void ComputeCurve() override;
  void Draw(int frame) override;

 private:
  SPoint target_;
  SPoint start_;
  SPoint offset_;
  EnactedPane* pane_;
  double dh_ = 0;
  double dv_ = 0;
};
