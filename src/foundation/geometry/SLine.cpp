/*
 * Keeps a line as a list of points and draws it either into the port, through the platform's
 * helper, or through a drawing context as a path that is then stroked. A curve passes through
 * three steps: BezierPoints decides whether it is worth bending, BezierControlPoints places the
 * control points, and CalculateCurve replaces the list with samples along the cubic. The number of
 * points in use is held apart from the list, and the drawing loops go by that number.
 */
#include "foundation/geometry/SLine.h"

#include <cmath>
#include <memory>

#include "foundation/geometry/Coordinates.h"
#include "foundation/drawing/DC.h"
#include "foundation/core/Failure.h"
#include "foundation/drawing/PColor.h"
#include "foundation/core/Platform.h"
#include "foundation/geometry/SLineImpl.h"
#include "foundation/drawing/StDC.h"

namespace {

constexpr int kCurvePoints = 128;

double Lerp(double a, double b, double t) {
  return a + (b - a) * t;
}

// The cubic at t by repeated linear interpolation of the control values.
double DeCasteljau(double p0, double p1, double p2, double p3, double t) {
  // With 0, 80, 120, 120 at t = 0.5, the first round gives 40, 100, 120, the second 70, 110, and
  // the result is 90.
  double a = Lerp(p0, p1, t), b = Lerp(p1, p2, t), c = Lerp(p2, p3, t);
  double d = Lerp(a, b, t), e = Lerp(b, c, t);
  return Lerp(d, e, t);
}

}  // namespace

SLine::SLine(std::int32_t fromH, std::int32_t fromV, std::int32_t toH, std::int32_t toV)
    : SLine(SPoint(fromH, fromV), SPoint(toH, toV)) {}

SLine::SLine(const SPoint& from, const SPoint& to) : count_(2), points_{from, to} {}

// The count can be smaller than the list: SetPoints(1) leaves two points that operator[] accepts,
// but Draw sees fewer than two in use and draws nothing.
void SLine::SetPoints(int n) {
  points_.resize(std::size_t(n < 2 ? 2 : n));
  count_ = n;
}

void SLine::Set(const SPoint& from, const SPoint& to) {
  SetPoints(2);
  points_[0] = from;
  points_[1] = to;
}

void SLine::Clear() {
  points_.clear();
  count_ = 0;
}

SPoint& SLine::operator[](int i) {
  ThrowIfNot(i >= 0 && std::size_t(i) < points_.size(), "line point out of range");
  return points_[std::size_t(i)];
}

const SPoint& SLine::operator[](int i) const {
  ThrowIfNot(i >= 0 && std::size_t(i) < points_.size(), "line point out of range");
  return points_[std::size_t(i)];
}

void SLine::Draw() const {
  if (count_ < 2) return;
  Impl().MoveTo(points_[0]);
  for (int i = 1; i < count_; ++i) Impl().LineTo(points_[std::size_t(i)]);
}

void SLine::Draw(const PColor& color, int width) const {
  if (width > 1) Impl().PenSize(width, width);
  color.Foreground();
  Draw();
}

void SLine::Draw(DC* dc, const PColor& color, int width) const {
  if (dc == nullptr) {
    Draw(color, width);
    return;
  }
  // A width of 1 or less leaves the context's pen size as the caller set it.
  if (width > 1) dc->PenSize(width);
  color.Stroke(dc);
  Draw(dc);
}

void SLine::Draw(DC* dc) const {
  if (dc == nullptr) {
    Draw();
    return;
  }
  Path(dc);
  dc->StrokePath();
}

void SLine::Path(DC* dc) const {
  if (dc == nullptr || count_ < 2) return;
  StDrawingState state(dc);
  dc->BeginPath();
  dc->MoveToPoint(points_[0].h, points_[0].v);
  for (int i = 1; i < count_; ++i)
    dc->AddLineToPoint(points_[std::size_t(i)].h, points_[std::size_t(i)].v);
}

SRect SLine::Bounds() const {
  if (count_ < 1) return SRect();
  SRect bounds(points_[0], points_[0]);
  for (int i = 1; i < count_; ++i) {
    const SPoint& p = points_[std::size_t(i)];
    bounds = bounds.Union(SRect(p, p));
  }
  return bounds;
}

void SLine::Bezier(const SPoint& p1, const SPoint& p2, double startTangent, double endTangent,
                   int minLength, double tension) {
  SetPoints(2);
  points_[0] = p1;
  points_[1] = p2;
  // The two ends already stored are the finished straight segment; only a larger n makes
  // CalculateCurve resize the list and fill it again.
  int n = BezierPoints(p1, p2, minLength);
  ControlPoints control;
  BezierControlPoints(control, p1, p2, startTangent, endTangent, tension);
  if (n > 2) CalculateCurve(control, n);
}

// The differences are taken as doubles because those of far apart 32-bit coordinates would
// overflow. Coordinates are whole numbers, so a square below 1 means the same row or column. From
// (0, 0) to (30, 40) the distance is 50: minLength 50 still gives a curve, 51 a straight segment.
int SLine::BezierPoints(const SPoint& p1, const SPoint& p2, int minLength) {
  double dh = double(p1.h) - p2.h, dv = double(p1.v) - p2.v;
  if (minLength > std::sqrt(dh * dh + dv * dv) || dh * dh < 1 || dv * dv < 1) return 2;
  return kCurvePoints;
}

void SLine::BezierControlPoints(ControlPoints& out, const SPoint& p1, const SPoint& p2,
                                double startTangent, double endTangent, double tension) {
  // The level where the curve turns: two thirds of the way at tension 0, the
  // middle at tension 2, nearer p1 beyond.
  double w = 2 * tension + 4;
  // From v = 0 to 120, tension 0 gives 960 / 12 = 80, tension 2 gives 960 / 16 = 60 and tension 6
  // gives 960 / 24 = 40.
  std::int32_t ev = Coordinates::Truncate((p1.v * w + p2.v * 8.0) / (w + 8));
  std::int32_t eh = Coordinates::Truncate((p1.h * w + p2.h * 8.0) / (w + 8));
  out[0] = p1;
  // Only whether a tangent is 0 matters, not its size. A control point in the same column as its
  // end makes the curve vertical there, one in the same row makes it horizontal. The two ends are
  // chosen independently, so a curve may leave vertically and arrive horizontally.
  out[1] = startTangent != 0 ? SPoint(p1.h, ev) : SPoint(eh, p1.v);
  out[2] = endTangent != 0 ? SPoint(p2.h, ev) : SPoint(eh, p2.v);
  out[3] = p2;
}

void SLine::CalculateCurve(const ControlPoints& control, int n) {
  if (n < 2) n = 2;
  SetPoints(n);
  points_[0] = control[0];
  const double step = 1.0 / n;
  double t = step;
  // For n = 128 this fills points 1 to 126 at t = 1/128 to 126/128. Both ends are copied from the
  // control points instead of computed, so they are exact whatever rounding builds up in t.
  for (int i = 1; i < n - 1 && t < 1; ++i, t += step) {
    double h = DeCasteljau(control[0].h, control[1].h, control[2].h, control[3].h, t);
    double v = DeCasteljau(control[0].v, control[1].v, control[2].v, control[3].v, t);
    points_[std::size_t(i)] = SPoint(Coordinates::Round(h), Coordinates::Round(v));
  }
  points_[std::size_t(n - 1)] = control[3];
}

// Uses just the first and last points and works the control points out again, so it matches a
// curve made by Bezier only when given the same tangents and tension. The minimum length plays no
// part here.
void SLine::DrawBezier(DC* dc, double startTangent, double endTangent, double tension) const {
  if (count_ < 2) return;
  if (dc == nullptr) {
    Draw();
    return;
  }
  ControlPoints control;
  BezierControlPoints(control, points_[0], points_[std::size_t(count_ - 1)], startTangent,
                      endTangent, tension);
  {
    StDrawingState state(dc);
    dc->BeginPath();
    dc->MoveToPoint(control[0].h, control[0].v);
    dc->AddCurveToPoint(control[1].h, control[1].v, control[2].h, control[2].v, control[3].h,
                        control[3].v);
  }
  dc->StrokePath();
}

void SLine::Draw(const SPoint& from, const SPoint& to) {
  SLine(from, to).Draw();
}

void SLine::Draw(std::int32_t fromH, std::int32_t fromV, std::int32_t toH, std::int32_t toV) {
  SLine(fromH, fromV, toH, toV).Draw();
}

void SLine::Draw(DC* dc, const SPoint& from, const SPoint& to) {
  SLine(from, to).Draw(dc);
}

void SLine::Draw(DC* dc, std::int32_t fromH, std::int32_t fromV, std::int32_t toH,
                 std::int32_t toV) {
  SLine(fromH, fromV, toH, toV).Draw(dc);
}

SLineImpl& SLine::Impl() {
  return Platform::SLineHelper();
}
