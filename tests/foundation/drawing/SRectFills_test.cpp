// What the context forms of SRect's fills ask of a context; their colours are
// checked in pixels by the platform tests.
#include <gtest/gtest.h>

#include "foundation/RecordingDC.h"
#include "foundation/geometry/SRect.h"

using Calls = std::vector<std::string>;

namespace {

// The recorder writes these as #ff0000 and #0000ff, which shows the direction of each gradient in
// the expected calls.
const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);

// Only the calls that draw a line or a figure's corners.
Calls PathPoints(const Calls& calls) {
  // Searching from position 0 tests for a prefix. Pen, path and stroke calls are dropped, so a
  // test can compare the corners alone.
  Calls points;
  for (const std::string& call : calls) {
    if (call.rfind("MoveTo", 0) == 0 || call.rfind("LineTo", 0) == 0) points.push_back(call);
  }
  return points;
}

}  // namespace

TEST(SRectFillsTest, GradientFillByKind) {
  // The rectangle is 100 wide and 40 high with its middle at (60, 40). The radial start is halfway
  // from the corner (10, 20) to that middle, (35, 30); the far corner (110, 60) is 75 across and
  // 30 down from it, so the radius is the root of 6525, about 80.78. The cylinder splits at y = 40
  // into two halves of height 20.
  const SRect rect(10, 20, 110, 60);
  struct Case {
    std::string kind;
    // The expected return value. An empty kind counts as solid; names are matched by case, and an
    // unknown one must draw nothing at all.
    bool known;
    Calls calls;
  };
  const Case cases[] = {
      {"", true, {"Save", "FillRect [10,20,100,40]", "Restore"}},
      {"solid", true, {"Save", "FillRect [10,20,100,40]", "Restore"}},
      {"gradient",
       true,
       {"Save", "ClipToRect [10,20,100,40]", "Linear #ff0000 #0000ff (60,20) (60,60)", "Restore"}},
      {"radial",
       true,
       {"Save", "ClipToRect [10,20,100,40]", "Radial #ff0000 #0000ff (35,30) 80.777472",
        "Restore"}},
      {"diagonal",
       true,
       {"Save", "ClipToRect [10,20,100,40]", "Linear #ff0000 #0000ff (10,20) (110,60)", "Restore"}},
      // Blue back to red below the middle.
      {"cylinder",
       true,
       {"Save", "ClipToRect [10,20,100,20]", "Linear #ff0000 #0000ff (60,20) (60,40)", "Restore",
        "Save", "ClipToRect [10,40,100,20]", "Linear #0000ff #ff0000 (60,40) (60,60)", "Restore"}},
      {"Gradient", false, {}},
      {"stripes", false, {}},
  };
  for (const Case& c : cases) {
    RecordingDC dc;
    EXPECT_EQ(rect.GradientFill(&dc, c.kind, kRed, kBlue), c.known) << c.kind;
    EXPECT_EQ(dc.calls, c.calls) << c.kind;
    // A second recorder is needed because calls accumulate; PaintTransparent must ask for exactly
    // the same drawing.
    RecordingDC translucent;
    rect.PaintTransparent(&translucent, c.kind, kRed, kBlue);
    EXPECT_EQ(translucent.calls, c.calls) << c.kind;
  }
}

TEST(SRectFillsTest, ThePortKnowsNoRadialFill) {
  const SRect rect(0, 0, 10, 10);
  // The context form accepts \"radial\", so the answer for a kind depends on which form is called.
  EXPECT_FALSE(rect.GradientFill("radial", kRed, kBlue));
  EXPECT_FALSE(rect.GradientFill("stripes", kRed, kBlue));
  EXPECT_TRUE(rect.GradientFill("cylinder", kRed, kBlue));
  // A context standing for the port gets the port form, and so the same answers.
  RecordingDC port;
  port.quickdraw = true;
  EXPECT_FALSE(rect.GradientFill(&port, "radial", kRed, kBlue));
  EXPECT_TRUE(rect.GradientFill(&port, "lines", kRed, kBlue));
  // The port form draws past the context, so the recorder sees nothing even for a kind that is
  // known.
  EXPECT_TRUE(port.calls.empty());
}

TEST(SRectFillsTest, LineFillStrokesOneRowAfterAnother) {
  RecordingDC dc;
  // A height of 3 gives rows at y = 0, 1 and 2, each stroked as a path of its own before the next
  // begins. The bottom edge, y = 3, gets no line.
  SRect(0, 0, 10, 3).LineFill(&dc, kRed, kBlue);
  EXPECT_EQ(dc.calls,
            (Calls{"Save", "PenSize 1", "BeginPath", "MoveTo (0,0)", "LineTo (10,0)", "StrokePath",
                   "BeginPath", "MoveTo (0,1)", "LineTo (10,1)", "StrokePath", "BeginPath",
                   "MoveTo (0,2)", "LineTo (10,2)", "StrokePath", "Restore"}));
}

TEST(SRectFillsTest, BevelDrawsFourEdgesInsideTheRectangle) {
  RecordingDC dc;
  SRect(0, 0, 10, 5).Bevel(&dc, kRed, 0.5);
  EXPECT_EQ(dc.calls.front(), "Save");
  EXPECT_EQ(dc.calls[1], "PenSize 1");
  EXPECT_EQ(dc.calls.back(), "Restore");
  // The lines lie inside the rectangle, at right 10 - 1 = 9 and bottom 5 - 1 = 4. They run up the
  // left side, along the top, down the right and back along the bottom, and each edge starts with
  // its own MoveTo.
  EXPECT_EQ(PathPoints(dc.calls),
            (Calls{"MoveTo (0,4)", "LineTo (0,0)", "MoveTo (0,0)", "LineTo (9,0)", "MoveTo (9,0)",
                   "LineTo (9,4)", "MoveTo (9,4)", "LineTo (0,4)"}));
}

TEST(SRectFillsTest, NothingIsDrawnWithoutHeightOrWidth) {
  // The first rectangle has no height; the second has its bottom above its top, a height of 2 - 5
  // = -3. Not even a Save may be recorded for either.
  for (const SRect& rect : {SRect(0, 0, 10, 0), SRect(0, 5, 10, 2)}) {
    RecordingDC dc;
    rect.PlainGradient(&dc, kRed, kBlue);
    rect.CylinderGradient(&dc, kRed, kBlue);
    rect.DiagonalGradient(&dc, kRed, kBlue);
    rect.RadialGradient(&dc, kRed, kBlue);
    rect.LineFill(&dc, kRed, kBlue);
    rect.Bevel(&dc, kRed, 0.5);
    EXPECT_TRUE(dc.calls.empty()) << rect.ToString();
  }
  RecordingDC dc;
  // Here the width is 0 while the height is good, so Bevel has to check both.
  SRect(5, 0, 5, 10).Bevel(&dc, kRed, 0.5);
  EXPECT_TRUE(dc.calls.empty());
}

TEST(SRectFillsTest, NullContextsAndImagesDrawNothing) {
  const SRect rect(0, 0, 10, 10);
  // The answer still tells whether the kind is known, even with no context to draw into.
  EXPECT_TRUE(rect.GradientFill(nullptr, "gradient", kRed, kBlue));
  EXPECT_FALSE(rect.GradientFill(nullptr, "stripes", kRed, kBlue));
  rect.LineFill(nullptr, kRed, kBlue);
  rect.Bevel(nullptr, kRed, 0.5);
  rect.PaintTransparent(nullptr, "gradient", kRed, kBlue);
  RecordingDC dc;
  // A null image must leave a valid context untouched.
  rect.DrawImage(&dc, nullptr);
  EXPECT_TRUE(dc.calls.empty());
}
