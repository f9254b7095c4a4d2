// How the timeline shows its map: links and adornments drawn, no zoom (the
// timeline's own scale control stretches it instead).
#pragma once

#include "views/MapPolicy.h"

class TimelineMapPolicy : public MapPolicy {
 public:
  using MapPolicy::MapPolicy;

  bool CanMagnify() const override { return false; }
  bool CanShrink() const override { return false; }
  bool DrawingLinks() const override { return true; }
  bool HasAdornments() const override { return true; }
};
