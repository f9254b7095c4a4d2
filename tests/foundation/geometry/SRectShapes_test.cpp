// The outlines that the context forms of SRect's shapes hand to a context.
#include <gtest/gtest.h>

#include "foundation/RecordingDC.h"
#include "foundation/geometry/SRect.h"

using Calls = std::vector<std::string>;

TEST(SRectShapesTest, RoundedPathHasCircularCornersNoWiderThanHalfASide) {
  struct Case {
    SRect rect;
    int r;
    Calls outline;
  };
  const Case cases[] = {
      {SRect(0, 0, 100, 40),
       10,
       {"BeginPath", "MoveTo (100,20)", "LineTo (100,30)", "CurveTo (90,40)", "LineTo (10,40)",
        "CurveTo (0,30)", "LineTo (0,10)", "CurveTo (10,0)", "LineTo (90,0)", "CurveTo (100,10)",
        "LineTo (100,20)", "Close"}},
      // Radius 0 is the rectangle itself.
      {SRect(0, 0, 100, 40),
       0,
       {"BeginPath", "MoveTo (100,20)", "LineTo (100,40)", "LineTo (0,40)", "LineTo (0,0)",
        "LineTo (100,0)", "LineTo (100,20)", "Close"}},
      // A radius past half the height makes round ends, not loops.
      {SRect(0, 0, 100, 40),
       50,
       {"BeginPath", "MoveTo (100,20)", "CurveTo (80,40)", "LineTo (20,40)", "CurveTo (0,20)",
        "CurveTo (20,0)", "LineTo (80,0)", "CurveTo (100,20)", "Close"}},
  };
  for (const Case& c : cases) {
    RecordingDC dc;
    c.rect.RoundedPath(&dc, c.r);
    EXPECT_EQ(dc.calls, c.outline) << "r = " << c.r;
  }
}

TEST(SRectShapesTest, OvalPathHasTruncatedHalvesAsRadiiAboutTheCentre) {
  RecordingDC dc;
  // 101 wide: radius 50 about h = 50, so the oval ends at 100.
  SRect(0, 0, 101, 41).OvalPath(&dc);
  EXPECT_EQ(dc.calls, (Calls{"BeginPath", "MoveTo (100,20)", "CurveTo (50,40)", "CurveTo (0,20)",
                             "CurveTo (50,0)", "CurveTo (100,20)", "Close"}));
}

TEST(SRectShapesTest, ContextFormsFillStrokeOrClipTheirOutline) {
  const SRect rect(0, 0, 100, 50);
  struct Case {
    void (SRect::*draw)(DC*) const;
    std::string last;
  };
  const Case cases[] = {
      {&SRect::PaintDiamond, "FillPath"},   {&SRect::FrameDiamond, "StrokePath"},
      {&SRect::ClipDiamond, "ClipToPath"},  {&SRect::PaintLeftTag, "FillPath"},
      {&SRect::FrameLeftTag, "StrokePath"}, {&SRect::ClipLeftTag, "ClipToPath"},
      {&SRect::PaintOval, "FillPath"},      {&SRect::FrameOval, "StrokePath"},
      {&SRect::ClipOval, "ClipToPath"},
  };
  for (const Case& c : cases) {
    RecordingDC dc;
    (rect.*c.draw)(&dc);
    ASSERT_GE(dc.calls.size(), 3u);
    EXPECT_EQ(dc.calls.front(), "BeginPath");
    EXPECT_EQ(dc.calls.back(), c.last);
    // Nothing for a null context, nor through a context that stands for the port:
    // these have no port form, or draw into the port, which has no context here.
    (rect.*c.draw)(nullptr);
    RecordingDC port;
    port.quickdraw = true;
    (rect.*c.draw)(&port);
    EXPECT_TRUE(port.calls.empty());
  }
  RecordingDC diamond;
  rect.FrameDiamond(&diamond);
  EXPECT_EQ(diamond.calls, (Calls{"BeginPath", "MoveTo (50,0)", "LineTo (100,25)", "LineTo (50,50)",
                                  "LineTo (0,25)", "LineTo (50,0)", "Close", "StrokePath"}));
  RecordingDC rounded;
  rect.ClipRounded(&rounded, 8);
  EXPECT_EQ(rounded.calls.back(), "ClipToPath");
}
