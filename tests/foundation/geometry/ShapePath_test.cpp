/*
 * Compares outlines as text: point lists are written out by a helper, and paths are replayed into
 * a recording context whose calls are then listed in order. Both the coordinates and the drawing
 * order are therefore fixed by these tests.
 */
#include "foundation/geometry/ShapePath.h"

#include <gtest/gtest.h>

#include "foundation/RecordingDC.h"
#include "foundation/geometry/SRect.h"

namespace {

std::string Describe(const std::vector<SPoint>& points) {
  std::string text;
  for (const SPoint& p : points)
    text += "(" + std::to_string(p.h) + "," + std::to_string(p.v) + ")";
  return text;
}

}  // namespace

TEST(ShapePathTest, PolygonOutlinesRunRoundToTheirFirstPoint) {
  using Points = std::vector<SPoint> (*)(const SRect&);
  struct Case {
    Points points;
    SRect rect;
    std::string expected;
  };
  // The slanted part of a tag is half the height deep, so a height of 40 puts it at 20. A width of
  // 12 limits it to 12 - 5 = 7. A height of 41 gives 20.5, which becomes 21, so the right tag
  // turns at 100 - 21 = 79.
  const Case cases[] = {
      {ShapePath::LeftTagPoints, SRect(0, 0, 100, 40), "(20,0)(100,0)(100,40)(20,40)(0,20)(20,0)"},
      // The point reaches in at most five short of the width.
      {ShapePath::LeftTagPoints, SRect(0, 0, 12, 40), "(7,0)(12,0)(12,40)(7,40)(0,20)(7,0)"},
      // Half of 41 rounds away from zero, for the depth and the tip alike.
      {ShapePath::RightTagPoints, SRect(0, 0, 100, 41), "(0,0)(79,0)(100,21)(79,41)(0,41)(0,0)"},
      {ShapePath::LeftTagPoints, SRect(10, 20, 110, 61),
       "(31,20)(110,20)(110,61)(31,61)(10,41)(31,20)"},
      {ShapePath::DiamondPoints, SRect(0, 0, 100, 50), "(50,0)(100,25)(50,50)(0,25)(50,0)"},
      // Middles are truncated means.
      {ShapePath::DiamondPoints, SRect(-3, 0, 0, 3), "(-1,0)(0,1)(-1,3)(-3,1)(-1,0)"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Describe(c.points(c.rect)), c.expected) << c.rect.ToString();
  }
}

TEST(ShapePathTest, ReversedTracesTheSameOutlineBackwards) {
  RecordingDC forwards, backwards;
  // The reversed polygon starts at the last corner, and Close draws the side back to it.
  const ShapePath triangle = ShapePath::Polygon({SPoint(0, 0), SPoint(10, 0), SPoint(0, 10)});
  triangle.AddTo(forwards);
  triangle.Reversed().AddTo(backwards);
  using Calls = std::vector<std::string>;
  EXPECT_EQ(forwards.calls, (Calls{"MoveTo (0,0)", "LineTo (10,0)", "LineTo (0,10)", "Close"}));
  EXPECT_EQ(backwards.calls, (Calls{"MoveTo (0,10)", "LineTo (10,0)", "LineTo (0,0)", "Close"}));

  RecordingDC oval;
  // The recorded text holds only the end point of each curve. The reversed ellipse still starts at
  // (4,0), but goes to (0,-2) first.
  ShapePath::Ellipse(FPoint{0, 0}, 4, 2).Reversed().AddTo(oval);
  EXPECT_EQ(oval.calls, (Calls{"MoveTo (4,0)", "CurveTo (0,-2)", "CurveTo (-4,0)", "CurveTo (0,2)",
                               "CurveTo (4,0)", "Close"}));
}
