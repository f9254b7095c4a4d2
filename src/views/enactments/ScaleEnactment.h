// Animates a change of zoom: the stage shows the map at scales easing from the
// start to the target, keeping the scrolled place in proportion, then ends the
// passing scale. One frame only when the pane is hidden or slow to draw.
#pragma once

#include <cstdint>

#include "foundation/geometry/SPoint.h"
#include "views/enactments/Enactment.h"

class EnactedPane;
class EnactmentStage;

class ScaleEnactment : public Enactment {
 public:
  // Without a view the stage must be set before Run.
  ScaleEnactment(HypertextView* view, double target, double start);

  void SetStage(EnactmentStage* stage) { stage_ = stage; }

  bool CanEnact() const override;
  void ComputeCurve() override;
  void Draw(int frame) override;
  void Finish() override;

 private:
  EnactedPane* pane_;
  EnactmentStage* stage_;
  double target_;
  double start_;
  SPoint scroll_;
  std::uint32_t lastTick_ = 0;
};
