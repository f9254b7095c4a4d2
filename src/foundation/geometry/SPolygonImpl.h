// The platform services of polygons: painting and framing in the port and through
// a context, clipping, and the hit test.
#pragma once

#include "foundation/geometry/SPolygon.h"

class DC;

class SPolygonImpl {
 public:
  virtual ~SPolygonImpl() = default;
  virtual void Paint(const SPolygon& polygon) = 0;
  virtual void Paint(DC* dc, const SPolygon& polygon) {}
  virtual void Frame(const SPolygon& polygon) = 0;
  virtual void Frame(DC* dc, const SPolygon& polygon) = 0;
  virtual bool IsInside(const SPoint& point, const SPolygon& polygon) = 0;
  virtual void Clip(DC* dc, const SPolygon& polygon) = 0;
};
