/*
 * Turns a polygon's vertices into one path for fills and clips, into separate line draws for
 * frames, and into a Qt polygon for hit tests. Fills and clips through a context use the real
 * vertices; the port fill, the frames and the hit test use the integer ones.
 */
#include "platform/SPolygonMac.h"

#include <QPainterPath>
#include <QPolygonF>

#include "foundation/drawing/DC.h"
#include "foundation/geometry/SLine.h"
#include "foundation/drawing/StDC.h"
#include "platform/Port.h"

namespace {

// Only adds to the path, so a caller with its own context must call BeginPath first.
void AddOutline(DC& dc, const SPolygon& polygon, bool real) {
  for (int i = 0; i < polygon.Count(); ++i) {
    FPoint p = real ? polygon.GetFPoint(i) : polygon.GetPoint(i).AsCGPoint();
    if (i == 0) {
      dc.MoveToPoint(p.x, p.y);
    } else {
      dc.AddLineToPoint(p.x, p.y);
    }
  }
  dc.ClosePath();
}

// Each vertex to the next, then the first to the last, by `draw`.
template <typename DrawLine>
void FrameLines(const SPolygon& polygon, DrawLine draw) {
  // One vertex gives a line from the point to itself, and two give the same line twice. Four give
  // 0-1, 1-2, 2-3 and then 0-3.
  const int count = polygon.Count();
  if (count == 0) return;
  for (int i = 0; i + 1 < count; ++i) draw(polygon.GetPoint(i), polygon.GetPoint(i + 1));
  draw(polygon.GetPoint(0), polygon.GetPoint(count - 1));
}

}  // namespace

void SPolygonMac::Paint(const SPolygon& polygon) {
  if (polygon.Count() < 3) return;
  Port::Current().PaintFigure([&](DC& dc) { AddOutline(dc, polygon, false); });
}

void SPolygonMac::Paint(DC* dc, const SPolygon& polygon) {
  if (dc == nullptr || dc->GetCG() == nullptr) {
    Paint(polygon);
    return;
  }
  if (polygon.Count() == 0) return;
  StDrawingState state(dc);
  dc->BeginPath();
  AddOutline(*dc, polygon, true);
  dc->FillPath();
}

void SPolygonMac::Frame(const SPolygon& polygon) {
  FrameLines(polygon, [](const SPoint& a, const SPoint& b) { SLine::Draw(a, b); });
}

void SPolygonMac::Frame(DC* dc, const SPolygon& polygon) {
  FrameLines(polygon, [dc](const SPoint& a, const SPoint& b) { SLine::Draw(dc, a, b); });
}

bool SPolygonMac::IsInside(const SPoint& point, const SPolygon& polygon) {
  if (polygon.Count() < 3) return false;
  QPolygonF outline;
  for (int i = 0; i < polygon.Count(); ++i) {
    SPoint vertex = polygon.GetPoint(i);
    outline << QPointF(vertex.h, vertex.v);
  }
  // Point (3, 4) is tested at (3.5, 4.5), which no horizontal or vertical edge between integer
  // vertices can touch.
  return outline.containsPoint(QPointF(point.h + 0.5, point.v + 0.5), Qt::OddEvenFill);
}

// No drawing state is saved here, unlike in Paint, so the clip stays in the caller's context. An
// empty polygon leaves the clip as it was.
void SPolygonMac::Clip(DC* dc, const SPolygon& polygon) {
  if (dc == nullptr || polygon.Count() == 0) return;
  dc->BeginPath();
  AddOutline(*dc, polygon, true);
  dc->ClipToPath();
}
