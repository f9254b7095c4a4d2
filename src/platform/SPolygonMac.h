// The polygon services: outlines as connected lines (in the port or through a
// context), filled figures, clipping, and the hit test of the outline's region.
#pragma once

#include "foundation/geometry/SPolygonImpl.h"

class SPolygonMac : public SPolygonImpl {
 public:
  // Fills the integer outline with the port's pen; nothing below three vertices.
  void Paint(const SPolygon& polygon) override;
  // Fills the real outline; a null context paints into the port.
  void Paint(DC* dc, const SPolygon& polygon) override;
  // A line from each vertex to the next, then from the first to the last.
  void Frame(const SPolygon& polygon) override;
  void Frame(DC* dc, const SPolygon& polygon) override;
  // The pixel at the point is inside when its centre is, by the even-odd rule.
  bool IsInside(const SPoint& point, const SPolygon& polygon) override;
  void Clip(DC* dc, const SPolygon& polygon) override;
};
