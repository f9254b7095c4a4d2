// Shaped notes: which names make a shape, the outlines' geometry, the rectangle
// each leaves for the title, and the bodies painted along them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "map/drawing/MapDrawing.h"
#include "map/drawing/SShape.h"
#include "map/drawing/Shape.h"
#include "foundation/drawing/StClipRgnState.h"
#include "platform/Port.h"

namespace {

using map_test::BodyRecorder;
using map_test::MapDrawingTest;

// Looks for one point among those of the outline, with a tolerance for rounding. The order of the
// points and any extra ones go unchecked, so a test that uses this pins down landmarks and not the
// whole outline.
bool Has(const OutlinePath& path, double x, double y) {
  const std::vector<FPoint> points = path.Points();
  return std::any_of(points.begin(), points.end(), [&](const FPoint& p) {
    return std::abs(p.x - x) < 1e-6 && std::abs(p.y - y) < 1e-6;
  });
}

std::string Describe(const OutlinePath& path) {
  std::string text;
  for (const FPoint& p : path.Points()) {
    text += "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") ";
  }
  return text;
}

// Matching is exact in case, spacing and spelling, and any other name gives null, which callers
// have to expect. A null note is accepted for all eleven, the leaf family included, although those
// shapes take parameters from a note.
TEST(ShapeNames, OnlyTheElevenExactNamesMakeAShape) {
  for (const char* name : {"oval", "diamond", "left tag", "right tag", "hex", "lozenge", "bubble",
                           "cloud", "leaf", "lotus", "banner"}) {
    EXPECT_NE(Shape::Create(name, nullptr, SRect(0, 0, 80, 40)), nullptr) << name;
  }
  for (const char* name : {"", "Oval", "OVAL", "oval ", "rectangle", "lefttag", "hexagon"}) {
    EXPECT_EQ(Shape::Create(name, nullptr, SRect(0, 0, 80, 40)), nullptr) << name;
  }
}

TEST(ShapeOutlines, LozengeCornersAreHalfTheSmallerSide) {
  // 100 x 40: radius 20, so the right end's arc runs from its middle to x = 80.
  const OutlinePath wide = SLozengeShape(SRect(0, 0, 100, 40)).Outline();
  EXPECT_TRUE(Has(wide, 100, 20)) << Describe(wide);
  EXPECT_TRUE(Has(wide, 80, 40)) << Describe(wide);
  EXPECT_TRUE(Has(wide, 20, 0)) << Describe(wide);
  // 30 x 100: radius 15, a vertical capsule.
  const OutlinePath tall = SLozengeShape(SRect(0, 0, 30, 100)).Outline();
  EXPECT_TRUE(Has(tall, 15, 100)) << Describe(tall);
  EXPECT_TRUE(Has(tall, 0, 85)) << Describe(tall);
  // A rectangle without width gives an empty outline instead of arcs of radius 0.
  EXPECT_TRUE(SLozengeShape(SRect(5, 5, 5, 30)).Outline().IsEmpty());
}

TEST(ShapeOutlines, PolygonsPointWhereTheirSidesAreLongest) {
  // A hexagon's points are as deep as half its shorter side: 20 for both 100 by 40 and 40 by 100,
  // but at the left and right in the first and at the top and bottom in the second. A right tag of
  // 20 by 40 would have no straight top at that depth, so its shoulder stays at x = 5, a quarter
  // of the width. The triangle's flag picks the side it points to.
  struct Case {
    std::string what;
    OutlinePath path;
    std::vector<FPoint> points;
  };
  const SRect wide(0, 0, 100, 40), tall(0, 0, 40, 100);
  for (const Case& c : std::vector<Case>{
           {"wide hex", SBiTagShape(wide).Outline(),
            {{0, 20}, {20, 0}, {80, 0}, {100, 20}, {80, 40}, {20, 40}}},
           {"tall hex", SBiTagShape(tall).Outline(),
            {{0, 20}, {20, 0}, {40, 20}, {40, 80}, {20, 100}, {0, 80}}},
           {"right tag", SRightTagShape(wide).Outline(),
            {{0, 0}, {80, 0}, {100, 20}, {80, 40}, {0, 40}}},
           {"narrow right tag", SRightTagShape(SRect(0, 0, 20, 40)).Outline(),
            {{5, 0}, {20, 20}, {5, 40}}},
           {"left tag", SLeftTagShape(wide).Outline(), {{100, 0}, {20, 0}, {0, 20}, {20, 40}}},
           {"diamond", SDiamondShape(SRect(10, 10, 110, 50)).Outline(),
            {{60, 10}, {110, 30}, {60, 50}, {10, 30}}},
           {"chart", SChartShape(wide, 10).Outline(), {{90, 10}, {100, 20}, {90, 30}}},
           {"right triangle", STriangleShape(wide, true).Outline(), {{0, 0}, {100, 20}, {0, 40}}},
           {"left triangle", STriangleShape(wide, false).Outline(),
            {{100, 0}, {0, 20}, {100, 40}}}}) {
    for (const FPoint& p : c.points) {
      EXPECT_TRUE(Has(c.path, p.x, p.y)) << c.what << " lacks " << p.x << "," << p.y << ": "
                                         << Describe(c.path);
    }
  }
}

TEST(ShapeOutlines, LeafAndBannerFollowTheirParameters) {
  const SRect r(0, 0, 100, 40);
  const OutlinePath leaf = SLeafShape(r, 0.5, 0.5, 0, false).Outline();
  // Stem at the left middle, widest a quarter in, tip at the right middle.
  EXPECT_TRUE(Has(leaf, 0, 20)) << Describe(leaf);
  EXPECT_TRUE(Has(leaf, 25, 0)) << Describe(leaf);
  EXPECT_TRUE(Has(leaf, 25, 40)) << Describe(leaf);
  EXPECT_TRUE(Has(leaf, 100, 20)) << Describe(leaf);
  const OutlinePath mirrored = SLeafShape(r, 0.5, 0.5, 0, true).Outline();
  // The last argument mirrors the outline left to right: the widest place moves from x = 25 to 100
  // - 25 = 75, and stem and tip change sides.
  EXPECT_TRUE(Has(mirrored, 100, 20)) << Describe(mirrored);
  EXPECT_TRUE(Has(mirrored, 75, 0)) << Describe(mirrored);
  EXPECT_TRUE(Has(mirrored, 0, 20)) << Describe(mirrored);
  const OutlinePath bent = SLeafShape(r, 0.5, 0.5, 0.5, false).Outline();
  // A bend of 0.5 moves the tip down by half of the half height: 20 + 0.5 × 20 = 30.
  EXPECT_TRUE(Has(bent, 100, 30)) << Describe(bent);
  // Sides 0.6 of the half height below the centre line; upside down with direction.
  const OutlinePath banner = SBannerShape(r, 0.5, 0.5, 0, false).Outline();
  // 0.6 of the half height is 12, so the side ends at 20 + 12 = 32, or at 20 - 12 = 8 when the
  // flag is set. Here the flag turns the shape upside down, where it mirrors a leaf sideways.
  EXPECT_TRUE(Has(banner, 0, 32)) << Describe(banner);
  EXPECT_TRUE(Has(banner, 100, 0)) << Describe(banner);
  const OutlinePath flipped = SBannerShape(r, 0.5, 0.5, 0, true).Outline();
  EXPECT_TRUE(Has(flipped, 0, 8)) << Describe(flipped);
  EXPECT_TRUE(Has(flipped, 100, 40)) << Describe(flipped);
  // The lotus's petals meet at the notch.
  const OutlinePath lotus = SLotusShape(r, 0.5, 0.5, 0, false).Outline();
  EXPECT_TRUE(Has(lotus, 75, 20)) << Describe(lotus);
  EXPECT_TRUE(Has(lotus, 100, 0)) << Describe(lotus);
}

TEST(ShapeOutlines, RoundedBoxesAndCurvedShapesStayInTheirRectangle) {
  const SRect r(10, 20, 110, 80);
  struct Case {
    std::string what;
    OutlinePath path;
  };
  for (const Case& c : std::vector<Case>{{"bubble", SBubbleShape(r).Outline()},
                                         {"cloud", SCloudShape(r).Outline()},
                                         {"container", SContainerShape(r, 8).Outline()},
                                         {"agent", SAgentShape(r, 8).Outline()}}) {
    ASSERT_FALSE(c.path.IsEmpty()) << c.what;
    for (const FPoint& p : c.path.Points()) {
      EXPECT_GE(p.x, r.Left() - 1e-6) << c.what;
      EXPECT_LE(p.x, r.Right() + 1e-6) << c.what;
      EXPECT_GE(p.y, r.Top() - 1e-6) << c.what;
      EXPECT_LE(p.y, r.Bottom() + 1e-6) << c.what;
    }
  }
  // The container rounds its bottom corners, the agent its top ones.
  EXPECT_TRUE(Has(SContainerShape(r, 8).Outline(), 10, 20));
  // A square corner appears in the outline as a point of its own, while a rounded one is replaced
  // by an arc that misses it. With radius 0 the container is down to its four corners.
  EXPECT_FALSE(Has(SContainerShape(r, 8).Outline(), 10, 80));
  EXPECT_TRUE(Has(SAgentShape(r, 8).Outline(), 10, 80));
  EXPECT_FALSE(Has(SAgentShape(r, 8).Outline(), 10, 20));
  EXPECT_EQ(SContainerShape(r, 0).Outline().Points().size(), 4u);
  // The bubble's tail is its lowest point, left of the middle.
  const std::vector<FPoint> bubble = SBubbleShape(r).Outline().Points();
  // Here y grows downwards, so the lowest point is the one with the largest y. The limits come
  // from the rectangle: 60 is its middle, and 20 + 48 is four fifths of the way down, where the
  // bubble's title also ends.
  const FPoint tail = *std::max_element(bubble.begin(), bubble.end(),
                                        [](FPoint a, FPoint b) { return a.y < b.y; });
  EXPECT_LT(tail.x, 60);
  EXPECT_GT(tail.y, 20 + 48);
}

TEST(ShapeTitles, EachOutlineLeavesItsOwnTitleRectangle) {
  struct Case {
    std::string name;
    SRect title;
  };
  // A width of 96 keeps the shares whole: the diamond gives up a sixth, 16, on both sides, and the
  // lozenge, hex, bubble and cloud an eighth, 12. Tags lose room on the pointed side alone, and
  // bubble and cloud also the lowest fifth, 8 of 40. Oval and banner return the rectangle
  // unchanged.
  const SRect r(0, 0, 96, 40);
  for (const Case& c : std::vector<Case>{{"oval", r},
                                         {"diamond", SRect(16, 0, 80, 40)},
                                         {"left tag", SRect(10, 0, 96, 40)},
                                         {"right tag", SRect(0, 0, 86, 40)},
                                         {"lozenge", SRect(12, 0, 84, 40)},
                                         {"hex", SRect(12, 0, 84, 40)},
                                         {"bubble", SRect(12, 0, 84, 32)},
                                         {"cloud", SRect(12, 0, 84, 32)},
                                         {"leaf", SRect(8, 0, 85, 40)},
                                         {"lotus", SRect(14, 0, 83, 40)},
                                         {"banner", r}}) {
    EXPECT_EQ(Shape::Create(c.name, nullptr, r)->AdjustTitleRect(r), c.title) << c.name;
  }
}

class ShapedBodyTest : public MapDrawingTest {
 protected:
  // The frame's middle is (60, 40). Fill and border have different colours so that a pixel tells
  // which of them was painted, and the shadow is off so that bare places stay white.
  CNode& Shaped(const std::string& shape) {
    CNode& note = Note(shape, SRect(10, 10, 110, 70));
    note.Set("Shape", shape);
    note.Set("Color", "#ff0000");
    note.Set("BorderColor", "#0000ff");
    note.SetLong("Border", 2);
    note.SetBoolean("Shadow", false);
    return note;
  }
};

TEST_F(ShapedBodyTest, EveryShapeFillsItsMiddleAndLeavesItsCornersBare) {
  const QColor red(255, 0, 0);
  for (const char* shape : {"oval", "diamond", "left tag", "right tag", "hex", "lozenge", "bubble",
                            "cloud", "leaf", "lotus", "banner"}) {
    Canvas canvas = Rendered(Shaped(shape));
    EXPECT_TRUE(canvas.Near(60, 40, red)) << shape << " " << canvas.Describe(60, 40);
    const int bareCorners = canvas.IsWhite(11, 11) + canvas.IsWhite(108, 11) +
                            canvas.IsWhite(11, 68) + canvas.IsWhite(108, 68);
    // One bare corner is enough, because some outlines keep others: the right tag, for example, is
    // square on its left side.
    EXPECT_GE(bareCorners, 1) << shape;
    EXPECT_TRUE(canvas.IsWhite(5, 5)) << shape;
  }
  // A rectangle, for comparison, reaches its corner.
  Canvas square = Rendered(Shaped("rectangle"));
  // "rectangle" is not a shape name, so the note gets the ordinary body.
  EXPECT_FALSE(square.IsWhite(12, 12));
}

TEST_F(ShapedBodyTest, ShadowThenBorderThenTheClippedFill) {
  CNode& note = Shaped("oval");
  note.SetBoolean("Shadow", true);
  const BodyRecorder dc = Recorded(note);
  const int shadow = dc.First("Shadow"), stroke = dc.First("StrokePath"),
            clip = dc.First("ClipToPath"), fill = dc.First("FillRect");
  // First gives -1 for a call that was not made, which would pass as being before the others. Once
  // the shadow is known to be present, each comparison also proves that the later call was made.
  ASSERT_GE(shadow, 0);
  EXPECT_LT(shadow, dc.First("FillPath"));
  EXPECT_LT(dc.First("FillPath"), stroke);
  EXPECT_LT(stroke, clip);
  EXPECT_LT(clip, fill);
  EXPECT_EQ(dc.Only("Shadow")[0], "Shadow 5 -5 10 #000000");
}

TEST_F(ShapedBodyTest, ATransparentShapeHasItsBorderOnly) {
  CNode& note = Shaped("diamond");
  note.Set("Color", "transparent");
  note.SetBoolean("Shadow", true);
  const BodyRecorder dc = Recorded(note);
  EXPECT_EQ(dc.First("Shadow"), -1);
  EXPECT_EQ(dc.First("FillPath"), -1);
  EXPECT_GE(dc.First("StrokePath"), 0);
  Canvas canvas = Rendered(note);
  EXPECT_TRUE(canvas.IsWhite(60, 40)) << canvas.Describe(60, 40);
  // Along the edge from the top point to the right one.
  bool blue = false;
  for (int dx = -2; dx <= 2; ++dx) {
    // The edge runs from (60, 10) to (110, 40), so (85, 25) is its midpoint. A square of 5 by 5
    // around it is searched because the exact pixels of a slanted 2-pixel line depend on rounding.
    for (int dy = -2; dy <= 2; ++dy) blue = blue || canvas.Near(85 + dx, 25 + dy, QColor(0, 0, 255));
  }
  EXPECT_TRUE(blue) << canvas.Describe(85, 25);
}

TEST_F(ShapedBodyTest, ShapedBordersArePlainStrokesUnlessBevelIsNone) {
  CNode& note = Shaped("lozenge");
  note.Set("BorderBevel", "raised");
  EXPECT_EQ(Recorded(note).Only("PenSize"), std::vector<std::string>{"PenSize 2"});
  note.Set("BorderBevel", "none");
  EXPECT_EQ(Recorded(note).First("StrokePath"), -1);
  // The bevel goes back to one that draws, so that the missing stroke below is due to the border
  // of 0.
  note.Set("BorderBevel", "plain");
  note.SetLong("Border", 0);
  EXPECT_EQ(Recorded(note).First("StrokePath"), -1);
}

TEST_F(ShapedBodyTest, ContainersAndAgentsAreAlwaysRectangles) {
  CNode& container = Shaped("oval");
  world.Make("child", &container);
  Canvas canvas = Rendered(container);
  EXPECT_FALSE(canvas.IsWhite(12, 12)) << canvas.Describe(12, 12);
  // Without a clip to a path the body was not painted as a shape, although Shape still says oval.
  EXPECT_EQ(Recorded(container).First("ClipToPath"), -1);
}

TEST_F(ShapedBodyTest, TheOlderPortGetsNoShapedBody) {
  CNode& note = Shaped("cloud");
  BodyRecorder dc;
  // Makes the recorder pass for the older kind of port; Draw then returns without a single call.
  dc.quickdraw = true;
  Shape::Create("cloud", &note, Record(note).frame)
      ->Draw(&dc, &Record(note), 1.0, &painter.FillCache());
  EXPECT_TRUE(dc.calls.empty());
}

class ShapePort : public MapDrawingTest {};

TEST_F(ShapePort, ThePortClipsToEachShapesRegion) {
  struct Case {
    std::string shape;
    SPoint inside;
    SPoint outside;
  };
  // Lozenge-like shapes clip to a rounded rectangle; leaf-like ones to the
  // rectangle inset by the base's share of each side: (20, 8, 80, 32) here.
  CNode& leafy = world.Make("leafy");
  // The inset is 0.2 × 100 = 20 at the sides and 0.2 × 40 = 8 at top and bottom. (10, 20) and (50,
  // 4) in the cases below fall in that margin, one beside and one above the inner rectangle.
  leafy.SetDouble("LeafBase", 0.2);
  for (const Case& c : std::vector<Case>{{"oval", {50, 20}, {2, 2}},
                                         {"diamond", {50, 20}, {10, 3}},
                                         {"right tag", {10, 3}, {98, 3}},
                                         {"lozenge", {50, 2}, {1, 1}},
                                         {"cloud", {50, 2}, {1, 1}},
                                         {"leaf", {50, 20}, {10, 20}},
                                         {"lotus", {50, 20}, {50, 4}}}) {
    Canvas canvas(100, 40);
    {
      QuartzDC dc(&canvas.image);
      // Without smoothing a pixel is either painted or left white, so the points tested near a
      // slanted side give a clear answer.
      dc.Antialias(false);
      StPort port(&dc);
      // Declared after the port, so it is destroyed first and can restore the clip while that port
      // is still current. The block ends before the pixels are read.
      StClipRgnState saved;
      const std::unique_ptr<Shape> shape = Shape::Create(c.shape, &leafy, SRect(0, 0, 100, 40));
      shape->Clip(saved);
      // Paints the full rectangle through whatever clip the shape has set, so the black left on
      // the canvas is the shape's region.
      SRect(0, 0, 100, 40).Paint();
    }
    EXPECT_FALSE(canvas.IsWhite(c.inside.h, c.inside.v)) << c.shape;
    EXPECT_TRUE(canvas.IsWhite(c.outside.h, c.outside.v)) << c.shape;
  }
  Canvas framed(100, 40);
  {
    QuartzDC dc(&framed.image);
    StPort port(&dc);
    Shape::Create("banner", &leafy, SRect(0, 0, 100, 40))->Frame();
  }
  // y = 8 is the top side of the inner rectangle, and the white middle below shows that it was
  // outlined and not filled.
  EXPECT_FALSE(framed.IsWhite(50, 8)) << "the leaf family frames its inner rectangle";
  EXPECT_TRUE(framed.IsWhite(50, 20));
  // At the default base the inset crosses: no region, nothing shows.
  Canvas hidden(100, 40);
  {
    QuartzDC dc(&hidden.image);
    StPort port(&dc);
    StClipRgnState saved;
    // The null note has no LeafBase to give. Once the inset reaches half a side, left meets or
    // passes right, and nothing remains to paint in.
    Shape::Create("leaf", nullptr, SRect(0, 0, 100, 40))->Clip(saved);
    SRect(0, 0, 100, 40).Paint();
  }
  EXPECT_TRUE(hidden.IsWhite(50, 20));
}

}  // namespace
