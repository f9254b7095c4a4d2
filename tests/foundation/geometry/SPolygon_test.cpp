/*
 * Checks that SPolygon gives each vertex both as the real point added and as an integer point, and
 * that its inside test uses the even-odd rule with half-open edges.
 */
#include "foundation/geometry/SPolygon.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"

TEST(SPolygonTest, KeepsRealAndTruncatedVertices) {
  SPolygon polygon;
  polygon.Add(0.6, 0.6);
  polygon.Add(10.7, 0.2);
  polygon.Add(5.5, 8.9);
  polygon.Add(SPoint(-3, 70000));
  polygon.Add(-2.7, 1e12);
  ASSERT_EQ(polygon.Count(), 5);
  EXPECT_EQ(polygon.GetPoint(0), SPoint(0, 0));
  EXPECT_EQ(polygon.GetPoint(1), SPoint(10, 0));
  EXPECT_EQ(polygon.GetPoint(2), SPoint(5, 8));
  EXPECT_EQ(polygon.GetPoint(3), SPoint(-3, 70000));
  // Truncation is towards zero, and a value past 32 bits clamps to the largest integer.
  EXPECT_EQ(polygon.GetPoint(4), SPoint(-2, 2147483647));
  EXPECT_EQ(polygon.GetFPoint(1), (FPoint{10.7, 0.2}));
  polygon.clear();
  EXPECT_EQ(polygon.Count(), 0);
  polygon.Add(1, 1);
  EXPECT_EQ(polygon.GetFPoint(0), (FPoint{1, 1}));
  EXPECT_THROW(polygon.GetFPoint(1), Failure);
  EXPECT_THROW(polygon.GetPoint(-1), Failure);
}

TEST(SPolygonTest, IsInsideByPixelAndEvenOdd) {
  SPolygon square;
  for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}, {0, 10}}) square.Add(x, y);
  // Half-open like a rectangle.
  EXPECT_TRUE(square.IsInside(SPoint(0, 0)));
  EXPECT_TRUE(square.IsInside(SPoint(9, 9)));
  EXPECT_FALSE(square.IsInside(SPoint(10, 5)));
  EXPECT_FALSE(square.IsInside(SPoint(5, 10)));
  EXPECT_FALSE(square.IsInside(SPoint(-1, 5)));

  SPolygon triangle;
  for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {0, 10}}) triangle.Add(x, y);
  EXPECT_TRUE(triangle.IsInside(SPoint(4, 4)));
  // (5, 5) lies on the slanted edge, where h + v = 10, and counts as outside.
  EXPECT_FALSE(triangle.IsInside(SPoint(5, 5)));

  // A five-pointed star drawn in one stroke leaves its centre outside.
  SPolygon star;
  for (auto [x, y] : {std::pair{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}) star.Add(x, y);
  // Going right from (50, 50), the outline is crossed twice, near h = 66 and h = 77; an even count
  // means outside. From (50, 10) it is crossed once.
  EXPECT_FALSE(star.IsInside(SPoint(50, 50)));
  EXPECT_TRUE(star.IsInside(SPoint(50, 10)));

  SPolygon segment;
  segment.Add(0, 0);
  segment.Add(10, 10);
  EXPECT_FALSE(segment.IsInside(SPoint(5, 5)));
}

TEST(SPolygonTest, LargeCoordinatesDoNotWrap) {
  SPolygon far;
  for (auto [x, y] : {std::pair{40000, 40000}, {40100, 40000}, {40100, 40100}, {40000, 40100}}) {
    far.Add(x, y);
  }
  EXPECT_TRUE(far.IsInside(SPoint(40050, 40050)));
  // Cut to 16 bits, 40050 and 40050 - 65536 = -25486 are the same number, so narrowed coordinates
  // would wrongly put this point inside.
  EXPECT_FALSE(far.IsInside(SPoint(40050 - 65536, 40050 - 65536)));
}
