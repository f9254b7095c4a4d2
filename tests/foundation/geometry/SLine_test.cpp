/*
 * Checks how SLine makes a curve between two points: BezierPoints picks the number of samples,
 * BezierControlPoints places the four control points, CalculateCurve samples the cubic, and Bezier
 * gives the finished line in one call. Expected points are exact integers, so rounding matters as
 * much as shape.
 */
#include "foundation/geometry/SLine.h"

#include <gtest/gtest.h>

#include <cmath>

#include "foundation/core/Failure.h"

TEST(SLineTest, SetPointsKeepsAtLeastTwoEntries) {
  SLine line;
  EXPECT_EQ(line.Count(), 0);
  line.SetPoints(1);
  // The count is 1, yet index 1 still reads as a zero point; index 2 is the first to throw.
  EXPECT_EQ(line.Count(), 1);
  EXPECT_EQ(line[1], SPoint(0, 0));
  EXPECT_THROW(line[2], Failure);
  EXPECT_THROW(line[-1], Failure);
  line.SetPoints(5);
  EXPECT_EQ(line.Count(), 5);
  EXPECT_EQ(line[4], SPoint(0, 0));
  SLine segment(1, 2, 40000, -4);
  EXPECT_EQ(segment.Count(), 2);
  EXPECT_EQ(segment[1], SPoint(40000, -4));
}

TEST(SLineTest, Bounds) {
  SLine line;
  line.SetPoints(3);
  line[0] = SPoint(5, 9);
  line[1] = SPoint(-2, 4);
  line[2] = SPoint(7, 1);
  // Right and bottom are the largest coordinates themselves, not one past them.
  EXPECT_EQ(line.Bounds(), SRect(-2, 1, 7, 9));
  line.SetPoints(1);
  EXPECT_EQ(line.Bounds(), SRect(5, 9, 5, 9));
  EXPECT_EQ(SLine().Bounds(), SRect());
}

TEST(SLineTest, BezierPoints) {
  // The ends are about 112 apart: past the limit of 20 gives 128 samples, within 200 just the 2
  // ends.
  EXPECT_EQ(SLine::BezierPoints(SPoint(0, 0), SPoint(100, 50), 20), 128);
  EXPECT_EQ(SLine::BezierPoints(SPoint(0, 0), SPoint(100, 50), 200), 2);
  EXPECT_EQ(SLine::BezierPoints(SPoint(0, 0), SPoint(0, 80), 20), 2);
  EXPECT_EQ(SLine::BezierPoints(SPoint(0, 7), SPoint(80, 7), 20), 2);
  // Distances beyond 16 bits are measured whole (this one is 98995).
  EXPECT_EQ(SLine::BezierPoints(SPoint(0, 0), SPoint(70000, 70000), 98000), 128);
  EXPECT_EQ(SLine::BezierPoints(SPoint(0, 0), SPoint(70000, 70000), 99000), 2);
}

TEST(SLineTest, BezierControlPoints) {
  SLine::ControlPoints control;
  // The two flags set, for start and end, whether the control point leaves its end vertically (1)
  // or horizontally (0). At tension 0 both lie two thirds of the way from the start: 120 * 2 / 3 =
  // 80.
  SLine::BezierControlPoints(control, SPoint(0, 0), SPoint(90, 120), 1, 1, 0);
  EXPECT_EQ(control[0], SPoint(0, 0));
  EXPECT_EQ(control[1], SPoint(0, 80));
  EXPECT_EQ(control[2], SPoint(90, 80));
  EXPECT_EQ(control[3], SPoint(90, 120));
  SLine::BezierControlPoints(control, SPoint(0, 0), SPoint(90, 120), 0, 0, 0);
  EXPECT_EQ(control[1], SPoint(60, 0));
  EXPECT_EQ(control[2], SPoint(60, 120));
  // Tension 2 meets in the middle.
  SLine::BezierControlPoints(control, SPoint(0, 0), SPoint(90, 120), 1, 0, 2);
  EXPECT_EQ(control[1], SPoint(0, 60));
  EXPECT_EQ(control[2], SPoint(45, 120));
  // The level is truncated towards zero.
  SLine::BezierControlPoints(control, SPoint(0, 0), SPoint(-10, -10), 1, 1, 0);
  EXPECT_EQ(control[1], SPoint(0, -6));
}

TEST(SLineTest, CalculateCurveSamplesAtStepsOfOneOverN) {
  SLine::ControlPoints control{SPoint(0, 0), SPoint(0, 80), SPoint(90, 80), SPoint(90, 120)};
  SLine line;
  line.CalculateCurve(control, 4);
  ASSERT_EQ(line.Count(), 4);
  auto at = [&](double t) {
    double u = 1 - t;
    auto cubic = [&](double a, double b, double c, double d) {
      return u * u * u * a + 3 * u * u * t * b + 3 * u * t * t * c + t * t * t * d;
    };
    return SPoint(std::lround(cubic(0, 0, 90, 90)), std::lround(cubic(0, 80, 80, 120)));
  };
  EXPECT_EQ(line[0], SPoint(0, 0));
  EXPECT_EQ(line[1], at(0.25));
  EXPECT_EQ(line[2], at(0.5));
  // The last sample is the end point itself, not t = 0.75, which would give (76, 96) and stop the
  // curve short.
  EXPECT_EQ(line[3], SPoint(90, 120));
  EXPECT_EQ(at(0.5), SPoint(45, 75));
}

TEST(SLineTest, BezierBuildsCurveOrSegment) {
  SLine curve;
  curve.Bezier(SPoint(0, 0), SPoint(90, 120), 1, 1, 20, 0);
  ASSERT_EQ(curve.Count(), 128);
  EXPECT_EQ(curve[0], SPoint(0, 0));
  EXPECT_EQ(curve[127], SPoint(90, 120));
  // Leaving vertically: the first steps barely move sideways.
  EXPECT_LE(curve[1].h, 1);
  // At t = 1/128, v is about 3 * 80 / 128 = 1.9, while h is about 0.02.
  EXPECT_GT(curve[1].v, 0);
  // Every sample lies in the hull of the control points.
  EXPECT_TRUE(SRect(0, 0, 91, 121).Contains(curve.Bounds()));

  SLine straight;
  straight.Bezier(SPoint(0, 0), SPoint(0, 120), 1, 1, 20, 0);
  EXPECT_EQ(straight.Count(), 2);
  EXPECT_EQ(straight[1], SPoint(0, 120));
}
