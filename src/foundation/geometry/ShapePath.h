// The outlines of the shapes that notes, cells and badges are drawn in: one closed
// figure of straight and cubic segments in drawing coordinates. Rounded rectangles
// and ellipses are built of quarter-ellipse curves; the diamond and the two tags
// are polygons whose points are given here exactly, for the port's outlines and
// the contexts' paths alike.
#pragma once

#include <vector>

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/SPoint.h"

class DC;
class SRect;

class ShapePath {
 public:
  // A rectangle whose corners are quarter ellipses of the radii, each limited to
  // half the side it lies on; radii of 0 or less give square corners.
  static ShapePath RoundedRect(double left, double top, double right, double bottom, double rh,
                               double rv);
  static ShapePath RoundedRect(const SRect& rect, double rh, double rv);
  // The ellipse about the centre with the radii (their size, not their sign).
  static ShapePath Ellipse(FPoint centre, double rh, double rv);
  // The ellipse that fills the rectangle.
  static ShapePath Oval(const SRect& rect);
  // The closed polygon through the points.
  static ShapePath Polygon(const std::vector<SPoint>& points);

  // The outlines of the rectangle's polygon shapes, from the first point round to
  // the same point again: the diamond from the middle of the top edge clockwise
  // through the middles of the sides; the tags from the corner after the tip.
  static std::vector<SPoint> DiamondPoints(const SRect& rect);
  static std::vector<SPoint> LeftTagPoints(const SRect& rect);
  static std::vector<SPoint> RightTagPoints(const SRect& rect);

  // The same figure traced the other way round: a hole in a figure around it
  // under the nonzero winding rule.
  ShapePath Reversed() const;
  // Adds the figure to the context's current path as one closed subpath.
  void AddTo(DC& dc) const;

 private:
  struct Segment {
    FPoint control1;
    FPoint control2;
    FPoint end;
    bool curve = false;
  };

  void LineTo(FPoint end);
  void CurveTo(FPoint control1, FPoint control2, FPoint end);
  // A quarter ellipse from the current point to `end`: `from` and `to` are the
  // directions of travel as it leaves and as it arrives, as long as the radii.
  void QuarterTo(FPoint end, FPoint from, FPoint to);
  FPoint Current() const { return segments_.empty() ? start_ : segments_.back().end; }

  FPoint start_;
  std::vector<Segment> segments_;
};
