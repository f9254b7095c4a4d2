// Before the view goes up a level: a grey frame shrinks from the pane's edge
// toward its centre over the map, frames following as fast as they draw.
#pragma once

#include "foundation/geometry/SRect.h"
#include "views/enactments/Enactment.h"

class GoUpEnactment : public Enactment {
 public:
  explicit GoUpEnactment(HypertextView* view);

  bool CanEnact() const override;
  void ComputeCurve() override;
  void Draw(int frame) override;

  // The grey frame of that frame.
  SRect FrameRect(int frame) const;

 private:
  SRect rect_;
};
