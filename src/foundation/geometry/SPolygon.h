// A closed polygon: arrow heads, chart widgets, plots, the hit area of a text link.
// Each vertex is kept both as given (real coordinates, for drawing through a
// context) and truncated to integers (for the port, hit tests and framing).
#pragma once

#include <vector>

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/SPoint.h"

class DC;
class SPolygonImpl;

class SPolygon {
 public:
  void Add(double x, double y);
  void Add(const SPoint& point) { Add(point.h, point.v); }
  void clear();
  int Count() const { return static_cast<int>(points_.size()); }
  // Vertex i; 'asrt' outside the polygon.
  FPoint GetFPoint(int i) const;
  SPoint GetPoint(int i) const;

  // Port forms.
  void Paint() const;
  void Frame() const;
  // Context forms; a null context draws into the port.
  void Paint(DC* dc) const;
  void Frame(DC* dc) const;
  // Narrows the context's clip to the polygon; the caller's StDrawingState undoes it.
  void Clip(DC* dc) const;
  // Whether the pixel at the point lies inside the outline (even-odd rule).
  bool IsInside(const SPoint& point) const;

  static SPolygonImpl& Impl();

 private:
  std::vector<SPoint> points_;
  std::vector<FPoint> fpoints_;
};
