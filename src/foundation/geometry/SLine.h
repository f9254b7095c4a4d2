// A polyline: a straight segment, a connected outline, or the cubic curve of a
// curved link on the map kept as points along the curve. Drawn into the current
// port with its pen, or through a drawing context.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "foundation/geometry/SPoint.h"
#include "foundation/geometry/SRect.h"

class DC;
class PColor;
class SLineImpl;

class SLine {
 public:
  // The start, the two control points and the end of a cubic curve.
  using ControlPoints = std::array<SPoint, 4>;

  SLine() = default;
  SLine(std::int32_t fromH, std::int32_t fromV, std::int32_t toH, std::int32_t toV);
  SLine(const SPoint& from, const SPoint& to);

  // n points in use; the list holds at least two, new ones at (0, 0).
  void SetPoints(int n);
  // A straight segment, kept in the storage the line already has.
  void Set(const SPoint& from, const SPoint& to);
  // No points, as a new line; the storage is kept.
  void Clear();
  int Count() const { return count_; }
  // Point i of the list; 'asrt' outside it.
  SPoint& operator[](int i);
  const SPoint& operator[](int i) const;

  // Port forms: the pen moves to point 0 and draws to each further point.
  void Draw() const;
  // Sets the pen to width x width when width > 1 and the foreground to the colour;
  // neither is restored.
  void Draw(const PColor& color, int width) const;
  // Context forms; a null context draws into the port.
  void Draw(DC* dc, const PColor& color, int width) const;
  void Draw(DC* dc) const;
  // Adds the polyline to the context's path for the caller to stroke or fill.
  void Path(DC* dc) const;
  // The smallest rectangle holding the points in use; (0, 0, 0, 0) without any.
  SRect Bounds() const;

  // A curve from p1 to p2 that leaves and arrives vertically (tangent not 0) or
  // horizontally; a straight segment when BezierPoints says so.
  void Bezier(const SPoint& p1, const SPoint& p2, double startTangent, double endTangent,
              int minLength, double tension);
  // 2 when the ends are closer than minLength or share a row or column, else 128.
  static int BezierPoints(const SPoint& p1, const SPoint& p2, int minLength);
  static void BezierControlPoints(ControlPoints& out, const SPoint& p1, const SPoint& p2,
                                  double startTangent, double endTangent, double tension);
  // n points along the curve: the ends, and the curve at t = 1/n ... (n-2)/n.
  void CalculateCurve(const ControlPoints& control, int n);
  // Draws the true cubic between the first and last point (the port draws the
  // point list).
  void DrawBezier(DC* dc, double startTangent, double endTangent, double tension) const;

  // Two-point lines drawn at once.
  static void Draw(const SPoint& from, const SPoint& to);
  static void Draw(std::int32_t fromH, std::int32_t fromV, std::int32_t toH, std::int32_t toV);
  static void Draw(DC* dc, const SPoint& from, const SPoint& to);
  static void Draw(DC* dc, std::int32_t fromH, std::int32_t fromV, std::int32_t toH,
                   std::int32_t toV);

  static SLineImpl& Impl();

 private:
  int count_ = 0;
  std::vector<SPoint> points_;
};
