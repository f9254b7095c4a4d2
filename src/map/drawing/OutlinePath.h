// A closed outline built the way the map's shapes describe theirs: in local
// coordinates under a translation and scale that can be saved and restored, with
// lines, cubic curves, tangent arcs between two lines and arcs of the unit circle,
// kept in pane coordinates as lines and curves. It is added to a drawing
// context's current path, and its points can be read back, which the tests of the
// shapes' geometry do.
#pragma once

#include <vector>

#include "foundation/geometry/FPoint.h"

class DC;

class OutlinePath {
 public:
  struct Segment {
    enum Kind { kMove, kLine, kCurve, kClose };
    Kind kind;
    FPoint control1;
    FPoint control2;
    FPoint end;
  };

  void Save();
  void Restore();
  void Translate(double dx, double dy);
  void Scale(double sx, double sy);

  void MoveTo(double x, double y);
  void LineTo(double x, double y);
  void CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y);
  // A line towards the corner, then the arc of the radius that touches the lines
  // from the current point to the corner and from the corner to the next point.
  void ArcTo(double cornerX, double cornerY, double nextX, double nextY, double radius);
  // The arc of the unit circle about the origin from one angle to the other, in the
  // direction of growing angle; a line from the current point to its start.
  void Arc(double from, double to);
  void Close();

  bool IsEmpty() const { return segments_.empty(); }
  const std::vector<Segment>& Segments() const { return segments_; }
  // The ends of every segment, in pane coordinates.
  std::vector<FPoint> Points() const;
  // The smallest rectangle holding every end and control point.
  FRect Bounds() const;
  void AddTo(DC* dc) const;

 private:
  struct Transform {
    double sx = 1, sy = 1, tx = 0, ty = 0;
  };

  FPoint Map(double x, double y) const;
  // The current point in local coordinates.
  FPoint LocalCurrent() const;
  void ArcAbout(FPoint centre, double radius, double from, double sweep);

  Transform transform_;
  std::vector<Transform> saved_;
  std::vector<Segment> segments_;
  bool open_ = false;
};
