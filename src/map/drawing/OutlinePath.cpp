/*
 * Records an outline as segments that are mapped to pane coordinates as each call is made, so a
 * later change of transform, or Restore, moves nothing already added. Corners and unit-circle arcs
 * are worked out in local coordinates and passed through ArcAbout, which turns them into cubic
 * curves. A figure is open from MoveTo until Close, and that flag decides whether the next line
 * continues it or starts another. AddTo replays the segments in order into a drawing context.
 */
#include "map/drawing/OutlinePath.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/drawing/DC.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

double Length(FPoint p) {
  return std::hypot(p.x, p.y);
}

}  // namespace

void OutlinePath::Save() {
  saved_.push_back(transform_);
}

void OutlinePath::Restore() {
  if (saved_.empty()) return;
  transform_ = saved_.back();
  saved_.pop_back();
}

void OutlinePath::Translate(double dx, double dy) {
  // The shift is in local units, so the scale in force multiplies it: after Scale(10, 10),
  // Translate(2, 0) moves the origin 20 pixels.
  transform_.tx += transform_.sx * dx;
  transform_.ty += transform_.sy * dy;
}

void OutlinePath::Scale(double sx, double sy) {
  transform_.sx *= sx;
  transform_.sy *= sy;
}

FPoint OutlinePath::Map(double x, double y) const {
  return {transform_.sx * x + transform_.tx, transform_.sy * y + transform_.ty};
}

FPoint OutlinePath::LocalCurrent() const {
  if (segments_.empty()) return {};
  // A close segment stores no end, so the pane's origin stands in for it. ArcTo does not use that
  // value, because Close has also cleared open_.
  const FPoint end = segments_.back().kind == Segment::kClose ? FPoint() : segments_.back().end;
  // Undoes Map; a scale of zero has no inverse and gives 0 instead of a division by zero.
  const double x = transform_.sx != 0 ? (end.x - transform_.tx) / transform_.sx : 0;
  const double y = transform_.sy != 0 ? (end.y - transform_.ty) / transform_.sy : 0;
  return {x, y};
}

void OutlinePath::MoveTo(double x, double y) {
  segments_.push_back({Segment::kMove, {}, {}, Map(x, y)});
  open_ = true;
}

void OutlinePath::LineTo(double x, double y) {
  if (!open_) return MoveTo(x, y);
  segments_.push_back({Segment::kLine, {}, {}, Map(x, y)});
}

void OutlinePath::CurveTo(double c1x, double c1y, double c2x, double c2y, double x, double y) {
  if (!open_) MoveTo(c1x, c1y);
  segments_.push_back({Segment::kCurve, Map(c1x, c1y), Map(c2x, c2y), Map(x, y)});
}

// With the current point at (4, 1), corner (4, 2), next point (2, 2) and radius 1, the angle is a
// right angle, so reach is 1. The arc touches the lines at (4, 1) and (3, 2), its centre is (3,
// 1), and it sweeps a quarter turn from angle 0.
void OutlinePath::ArcTo(double cornerX, double cornerY, double nextX, double nextY,
                        double radius) {
  const FPoint start = LocalCurrent();
  const FPoint toStart{start.x - cornerX, start.y - cornerY};
  const FPoint toNext{nextX - cornerX, nextY - cornerY};
  const double a = Length(toStart), b = Length(toNext);
  // Either length being zero would divide by zero below, so such a corner stays sharp.
  if (!open_ || radius <= 0 || a == 0 || b == 0) return LineTo(cornerX, cornerY);
  const FPoint u{toStart.x / a, toStart.y / a}, v{toNext.x / b, toNext.y / b};
  // Rounding can push the product just past 1, where acos gives NaN.
  const double cosine = std::clamp(u.x * v.x + u.y * v.y, -1.0, 1.0);
  const double angle = std::acos(cosine);
  // Lines that run straight on, or fold back, have no arc between them.
  if (angle < 1e-9 || kPi - angle < 1e-9) return LineTo(cornerX, cornerY);
  const double reach = radius / std::tan(angle / 2);
  const FPoint first{cornerX + u.x * reach, cornerY + u.y * reach};
  const FPoint last{cornerX + v.x * reach, cornerY + v.y * reach};
  FPoint bisector{u.x + v.x, u.y + v.y};
  const double length = Length(bisector);
  bisector = {bisector.x / length, bisector.y / length};
  const double distance = radius / std::sin(angle / 2);
  const FPoint centre{cornerX + bisector.x * distance, cornerY + bisector.y * distance};
  LineTo(first.x, first.y);
  const double from = std::atan2(first.y - centre.y, first.x - centre.x);
  double sweep = std::atan2(last.y - centre.y, last.x - centre.x) - from;
  // Two atan2 results can differ by nearly a full turn, but a corner's arc is under half a turn: a
  // difference of -6 becomes about 0.28.
  if (sweep > kPi) sweep -= 2 * kPi;
  if (sweep < -kPi) sweep += 2 * kPi;
  ArcAbout(centre, radius, from, sweep);
}

void OutlinePath::Arc(double from, double to) {
  // fmod keeps the sign of the difference, so a full turn is added to reach a sweep above 0 and up
  // to 2 pi. From 0.75 pi to -0.25 pi gives pi; equal angles give the whole circle.
  double sweep = std::fmod(to - from, 2 * kPi);
  if (sweep <= 0) sweep += 2 * kPi;
  const FPoint start{std::cos(from), std::sin(from)};
  LineTo(start.x, start.y);
  ArcAbout({0, 0}, 1, from, sweep);
}

// Cubic curves of at most a quarter turn each.
void OutlinePath::ArcAbout(FPoint centre, double radius, double from, double sweep) {
  // The small allowance stops rounding from splitting an exact quarter turn in two; a half turn
  // gives two pieces.
  const int pieces = std::max(1, int(std::ceil(std::abs(sweep) / (kPi / 2) - 1e-9)));
  const double step = sweep / pieces;
  // The handle length for a unit arc, about 0.552 for a quarter turn. It takes the sign of step,
  // which turns the handles round for a backward sweep.
  const double k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    const double a0 = from + i * step, a1 = a0 + step;
    const double x0 = std::cos(a0), y0 = std::sin(a0), x1 = std::cos(a1), y1 = std::sin(a1);
    auto at = [&](double x, double y) {
      return FPoint{centre.x + radius * x, centre.y + radius * y};
    };
    const FPoint c1 = at(x0 - k * y0, y0 + k * x0), c2 = at(x1 + k * y1, y1 - k * x1),
                 end = at(x1, y1);
    CurveTo(c1.x, c1.y, c2.x, c2.y, end.x, end.y);
  }
}

void OutlinePath::Close() {
  if (!open_) return;
  segments_.push_back({Segment::kClose, {}, {}, {}});
  open_ = false;
}

std::vector<FPoint> OutlinePath::Points() const {
  std::vector<FPoint> points;
  for (const Segment& segment : segments_) {
    if (segment.kind != Segment::kClose) points.push_back(segment.end);
  }
  return points;
}

FRect OutlinePath::Bounds() const {
  if (segments_.empty()) return {};
  double left = std::numeric_limits<double>::max(), top = left;
  double right = std::numeric_limits<double>::lowest(), bottom = right;
  auto take = [&](FPoint p) {
    left = std::min(left, p.x), right = std::max(right, p.x);
    top = std::min(top, p.y), bottom = std::max(bottom, p.y);
  };
  for (const Segment& segment : segments_) {
    // Its unset end would stretch the rectangle to the pane's origin.
    if (segment.kind == Segment::kClose) continue;
    take(segment.end);
    if (segment.kind == Segment::kCurve) take(segment.control1), take(segment.control2);
  }
  return {left, top, right - left, bottom - top};
}

// Begins no path itself, so a caller that wants this outline alone must call BeginPath first.
void OutlinePath::AddTo(DC* dc) const {
  if (dc == nullptr) return;
  for (const Segment& s : segments_) {
    switch (s.kind) {
      case Segment::kMove:
        dc->MoveToPoint(s.end.x, s.end.y);
        break;
      case Segment::kLine:
        dc->AddLineToPoint(s.end.x, s.end.y);
        break;
      case Segment::kCurve:
        dc->AddCurveToPoint(s.control1.x, s.control1.y, s.control2.x, s.control2.y, s.end.x,
                            s.end.y);
        break;
      case Segment::kClose:
        dc->ClosePath();
        break;
    }
  }
}
