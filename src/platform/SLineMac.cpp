/*
 * Keeps the pen in the current port and draws a line as one filled shape. LineTo takes the pen
 * rectangle's corners at both ends, wraps them in their convex hull and has the port paint that
 * outline.
 */
#include "platform/SLineMac.h"

#include <QPointF>
#include <algorithm>
#include <vector>

#include "platform/Port.h"

namespace {

// Positive when the way from o over a to b turns anticlockwise with y up, 0 when the three are in
// line.
double Cross(const QPointF& o, const QPointF& a, const QPointF& b) {
  return (a.x() - o.x()) * (b.y() - o.y()) - (a.y() - o.y()) * (b.x() - o.x());
}

// The convex hull, anticlockwise in y-up terms (monotone chain).
std::vector<QPointF> Hull(std::vector<QPointF> points) {
  std::sort(points.begin(), points.end(), [](const QPointF& a, const QPointF& b) {
    return a.x() < b.x() || (a.x() == b.x() && a.y() < b.y());
  });
  // Each of the two passes pushes a point at most once, so twice the count is room enough.
  std::vector<QPointF> hull(2 * points.size());
  std::size_t k = 0;
  for (const QPointF& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  // The way back starts at the last point but one, as the last already ends the first chain; the
  // bound in lower keeps that chain from being popped.
  for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  // The second pass ends on the starting point again, so the final entry is dropped.
  hull.resize(k - 1);
  return hull;
}

// The pen rectangle's corners at both ends of the line.
std::vector<QPointF> PenCorners(const SPoint& from, const SPoint& to, const SPoint& pen) {
  std::vector<QPointF> corners;
  for (const SPoint& at : {from, to}) {
    double h = at.h, v = at.v;
    corners.insert(corners.end(), {QPointF(h, v), QPointF(h + pen.h, v), QPointF(h, v + pen.v),
                                   QPointF(h + pen.h, v + pen.v)});
  }
  return corners;
}

}  // namespace

void SLineMac::MoveTo(const SPoint& point) {
  Port::Current().penLocation = point;
}

void SLineMac::LineTo(const SPoint& point) {
  Port& port = Port::Current();
  const SPoint from = port.penLocation;
  // The pen moves even when it is too small to paint.
  port.penLocation = point;
  if (port.penSize.h <= 0 || port.penSize.v <= 0) return;
  // A 1 by 1 pen going from (0, 0) to (3, 0) gives the rectangle from (0, 0) to (4, 1). With both
  // ends equal the doubled corners fall out and one pen rectangle remains.
  std::vector<QPointF> hull = Hull(PenCorners(from, point, port.penSize));
  port.PaintFigure([&](DC& dc) {
    dc.MoveToPoint(hull[0].x(), hull[0].y());
    for (std::size_t i = 1; i < hull.size(); ++i) dc.AddLineToPoint(hull[i].x(), hull[i].y());
    dc.ClosePath();
  });
}

void SLineMac::PenSize(int width, int height) {
  Port::Current().penSize = SPoint(width, height);
}

SPoint SLineMac::GetPenSize() {
  return Port::Current().penSize;
}
