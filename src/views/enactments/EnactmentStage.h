// What a zoom animation needs of a map pane: showing the map at a passing scale
// without laying it out for good, and scrolling along with it. The map pane
// implements it; a stage without a pane serves the zoom's tests and previews.
#pragma once

#include "foundation/geometry/SPoint.h"

class EnactmentStage {
 public:
  virtual ~EnactmentStage() = default;

  // Shows the map at the scale until EndTemporaryScale.
  virtual void TemporaryScale(double scale) = 0;
  // Goes back to the pane's own scale and layout.
  virtual void EndTemporaryScale() = 0;
  virtual void ScrollTo(long h, long v, bool refresh) = 0;
  virtual SPoint ScrollPosition() const = 0;
  // Whether drawing is quick enough for a zoom of several frames.
  virtual bool CanAnimateScale() const = 0;
};
