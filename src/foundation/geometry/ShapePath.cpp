/*
 * Builds outlines as a start point plus segments that each store only where they end, so every
 * piece begins where the one before it stopped. A builder must therefore set start_ first and
 * append its pieces in travel order, because LineTo and QuarterTo work from Current(), which is
 * start_ until a segment exists. The point-list functions return plain corner lists, which Polygon
 * can turn into a path. Reversed and AddTo only read the finished segments.
 */
#include "foundation/geometry/ShapePath.h"

#include <algorithm>
#include <cmath>

#include "foundation/geometry/Coordinates.h"
#include "foundation/drawing/DC.h"
#include "foundation/geometry/SRect.h"

using Coordinates::Wrap;

namespace {

// The control distance, as a fraction of the radius, of the cubic closest to a
// quarter circle.
constexpr double kQuarterCurve = 0.5522847498307936;

// How far the tag's point reaches into the rectangle: half its height, but at
// most five units short of its width.
std::int32_t TagDepth(const SRect& rect) {
  // A rectangle 100 wide and 20 high gives 10; one 12 wide and 20 high is limited to 12 - 5 = 7.
  std::int32_t depth = Coordinates::Round(rect.Height() * 0.5);
  return std::min(depth, Wrap(std::int64_t(rect.Width()) - 5));
}

std::int32_t TagTipV(const SRect& rect) {
  return Wrap(rect.Top() + std::int64_t(Coordinates::Round(rect.Height() * 0.5)));
}

}  // namespace

ShapePath ShapePath::RoundedRect(double left, double top, double right, double bottom, double rh,
                                 double rv) {
  // The absolute value keeps the upper limit from falling below 0, which std::clamp requires, even
  // when the edges are given in reverse. Radii of 15 on a 100 by 20 rectangle become rh 15 and rv
  // 10.
  rh = std::clamp(rh, 0.0, std::abs(right - left) / 2);
  rv = std::clamp(rv, 0.0, std::abs(bottom - top) / 2);
  // One radius of 0 makes both 0, so each quarter starts and ends on the corner itself and
  // QuarterTo adds nothing.
  if (!(rh > 0 && rv > 0)) rh = rv = 0;
  ShapePath path;
  path.start_ = FPoint{right, (top + bottom) / 2};
  path.LineTo(FPoint{right, bottom - rv});
  path.QuarterTo(FPoint{right - rh, bottom}, FPoint{0, rv}, FPoint{-rh, 0});
  path.LineTo(FPoint{left + rh, bottom});
  path.QuarterTo(FPoint{left, bottom - rv}, FPoint{-rh, 0}, FPoint{0, -rv});
  path.LineTo(FPoint{left, top + rv});
  path.QuarterTo(FPoint{left + rh, top}, FPoint{0, -rv}, FPoint{rh, 0});
  path.LineTo(FPoint{right - rh, top});
  path.QuarterTo(FPoint{right, top + rv}, FPoint{rh, 0}, FPoint{0, rv});
  // Ends the outline on its first point, so that Reversed starts there too.
  path.LineTo(path.start_);
  return path;
}

ShapePath ShapePath::RoundedRect(const SRect& rect, double rh, double rv) {
  return RoundedRect(rect.Left(), rect.Top(), rect.Right(), rect.Bottom(), rh, rv);
}

ShapePath ShapePath::Oval(const SRect& rect) {
  const FRect area = rect.AsCGRect();
  return Ellipse(FPoint{area.x + area.width / 2, area.y + area.height / 2}, area.width / 2,
                 area.height / 2);
}

ShapePath ShapePath::Ellipse(FPoint centre, double rh, double rv) {
  rh = std::abs(rh);
  rv = std::abs(rv);
  const double x = centre.x, y = centre.y;
  ShapePath path;
  path.start_ = FPoint{x + rh, y};
  path.QuarterTo(FPoint{x, y + rv}, FPoint{0, rv}, FPoint{-rh, 0});
  path.QuarterTo(FPoint{x - rh, y}, FPoint{-rh, 0}, FPoint{0, -rv});
  path.QuarterTo(FPoint{x, y - rv}, FPoint{0, -rv}, FPoint{rh, 0});
  path.QuarterTo(FPoint{x + rh, y}, FPoint{rh, 0}, FPoint{0, rv});
  return path;
}

ShapePath ShapePath::Polygon(const std::vector<SPoint>& points) {
  ShapePath path;
  // An empty list has no front(); the result is a path with the default start and no segments.
  if (points.empty()) return path;
  path.start_ = points.front().AsCGPoint();
  for (std::size_t i = 1; i < points.size(); ++i) path.LineTo(points[i].AsCGPoint());
  return path;
}

std::vector<SPoint> ShapePath::DiamondPoints(const SRect& rect) {
  const SPoint c = rect.Center();
  return {SPoint(c.h, rect.Top()), SPoint(rect.Right(), c.v), SPoint(c.h, rect.Bottom()),
          SPoint(rect.Left(), c.v), SPoint(c.h, rect.Top())};
}

// For a rectangle from (0, 0) to (100, 20) the shoulder is at 10 and the tip at (0, 10).
std::vector<SPoint> ShapePath::LeftTagPoints(const SRect& rect) {
  const std::int32_t shoulder = Wrap(std::int64_t(rect.Left()) + TagDepth(rect));
  return {SPoint(shoulder, rect.Top()),        SPoint(rect.Right(), rect.Top()),
          SPoint(rect.Right(), rect.Bottom()), SPoint(shoulder, rect.Bottom()),
          SPoint(rect.Left(), TagTipV(rect)),  SPoint(shoulder, rect.Top())};
}

// For the same rectangle as above, the shoulder is at 90 and the tip at (100, 10).
std::vector<SPoint> ShapePath::RightTagPoints(const SRect& rect) {
  const std::int32_t shoulder = Wrap(std::int64_t(rect.Right()) - TagDepth(rect));
  return {SPoint(rect.Left(), rect.Top()),     SPoint(shoulder, rect.Top()),
          SPoint(rect.Right(), TagTipV(rect)), SPoint(shoulder, rect.Bottom()),
          SPoint(rect.Left(), rect.Bottom()),  SPoint(rect.Left(), rect.Top())};
}

// Walks the segments from last to first, aiming each at the point it used to start from: A to B to
// C becomes C to B to A.
ShapePath ShapePath::Reversed() const {
  ShapePath reversed;
  reversed.start_ = Current();
  for (std::size_t i = segments_.size(); i-- > 0;) {
    const Segment& segment = segments_[i];
    FPoint from = i == 0 ? start_ : segments_[i - 1].end;
    if (segment.curve) {
      // A curve travelled backwards meets its control points in the opposite order.
      reversed.CurveTo(segment.control2, segment.control1, from);
    } else {
      reversed.LineTo(from);
    }
  }
  return reversed;
}

void ShapePath::AddTo(DC& dc) const {
  dc.MoveToPoint(start_.x, start_.y);
  for (const Segment& segment : segments_) {
    if (segment.curve) {
      dc.AddCurveToPoint(segment.control1.x, segment.control1.y, segment.control2.x,
                         segment.control2.y, segment.end.x, segment.end.y);
    } else {
      dc.AddLineToPoint(segment.end.x, segment.end.y);
    }
  }
  // Also draws the last edge of a polygon whose points don't return to the first.
  dc.ClosePath();
}

void ShapePath::LineTo(FPoint end) {
  // Drops sides of no length, such as the upright ones of a rounded rectangle whose rv is half its
  // height.
  if (end == Current()) return;
  segments_.push_back(Segment{{}, {}, end, false});
}

void ShapePath::CurveTo(FPoint control1, FPoint control2, FPoint end) {
  segments_.push_back(Segment{control1, control2, end, true});
}

void ShapePath::QuarterTo(FPoint end, FPoint from, FPoint to) {
  const FPoint start = Current();
  if (end == start) return;
  // From (100, 0) to (0, 100) about the origin, `from` is (0, 100) and `to` is (-100, 0), so the
  // controls are about (100, 55.2) and (55.2, 100).
  CurveTo(FPoint{start.x + from.x * kQuarterCurve, start.y + from.y * kQuarterCurve},
          FPoint{end.x - to.x * kQuarterCurve, end.y - to.y * kQuarterCurve}, end);
}
