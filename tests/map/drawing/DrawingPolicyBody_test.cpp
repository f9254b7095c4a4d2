// Rectangular note bodies: border widths and bevel rings, the pattern inside the
// border, bar gauges, the drop shadow and the order in which they are painted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "map/drawing/BarGauge.h"
#include "map/drawing/MapDrawing.h"

namespace {

using map_test::BodyRecorder;
using map_test::MapDrawingTest;

// A single note is painted in two ways here: Recorded returns the list of drawing calls, whose
// presence and order are compared, and Rendered returns a canvas whose pixels are read. Body
// supplies a note with known colours, a border of 2 and no shadow, and each test changes just the
// attributes it is about. Tests that call the painter directly lend it a recorder with UseDC and
// must replace that recorder with SetDC before it goes out of scope.
class BodyTest : public MapDrawingTest {
 protected:
  // The default frame covers 100 by 50 pixels from (10,10). Grey body, green second colour and
  // blue border are far enough apart for a pixel check to tell which part was painted.
  CNode& Body(const std::string& name, const SRect& frame = SRect(10, 10, 110, 60)) {
    CNode& note = Note(name, frame);
    note.Set("Color", "#808080");
    note.Set("Color2", "#00ff00");
    note.Set("BorderColor", "#0000ff");
    note.SetLong("Border", 2);
    note.SetBoolean("Shadow", false);
    return note;
  }
};

TEST_F(BodyTest, AnOpaqueBodyCastsOneShadowBeforeItsBorderAndBodyAreDrawn) {
  CNode& note = Body("n");
  note.SetBoolean("Shadow", true);
  note.Set("BorderBevel", "raised");
  note.Set("Pattern", "gradient");
  const BodyRecorder dc = Recorded(note);
  // The whole rectangle is filled under the shadow, which then goes with the
  // restored state, before the bevel rings, the body and its pattern.
  EXPECT_EQ(dc.Only("Shadow").size(), 1u);
  // The recorder writes left, top, width and height, so the frame 10,10,110,60 appears as
  // [10,10,100,50].
  const int shadow = dc.First("Shadow"), cast = dc.First("FillRect [10,10,100,50]");
  const int restored = dc.First("Restore"), pattern = dc.First("Linear");
  // First gives -1 for a call that was not made. Checking the first index is enough, since each
  // later one must be greater than the one before it.
  ASSERT_GE(shadow, 0);
  EXPECT_LT(shadow, cast);
  EXPECT_LT(cast, restored);
  EXPECT_LT(restored, pattern);
}

// Here the shadow stays switched on while the border is stroked and the body filled, and NoShadow
// ends it before the gradient, which therefore casts none.
TEST_F(BodyTest, ADashedBorderAndTheBodyCastTheirShadowsThemselvesUntilThePattern) {
  CNode& note = Body("n");
  note.SetBoolean("Shadow", true);
  note.Set("BorderBevel", "plain");
  note.SetDouble("BorderDash", 3);
  note.Set("Pattern", "gradient");
  const BodyRecorder dc = Recorded(note);
  const int shadow = dc.First("Shadow"), border = dc.First("StrokeRect"),
            body = dc.First("FillRect"), off = dc.First("NoShadow"), pattern = dc.First("Linear");
  ASSERT_GE(shadow, 0);
  EXPECT_LT(shadow, border);
  EXPECT_LT(border, body);
  EXPECT_LT(body, off);
  EXPECT_LT(off, pattern);
}

TEST_F(BodyTest, PlainBordersAreCappedAtTwentyPixelsAndAQuarterOfTheSmallerSide) {
  struct Case {
    long border;
    SRect frame;
    std::string pen;
  };
  // The smallest of the border, 20 and a quarter of the shorter side is used. For 50 on 200 by 100
  // the quarter is 25, so 20 applies; on 60 by 40 it is 10; for 8 on 12 by 100 it is 3.
  for (const Case& c : std::vector<Case>{{2, SRect(0, 0, 200, 100), "PenSize 2"},
                                         {50, SRect(0, 0, 200, 100), "PenSize 20"},
                                         {50, SRect(0, 0, 60, 40), "PenSize 10"},
                                         {8, SRect(0, 0, 12, 100), "PenSize 3"}}) {
    CNode& note = Body("n", c.frame);
    note.SetLong("Border", c.border);
    note.Set("BorderBevel", "plain");
    const std::vector<std::string> pens = Recorded(note).Only("PenSize");
    ASSERT_FALSE(pens.empty());
    EXPECT_EQ(pens[0], c.pen) << c.border << " on " << c.frame.ToString();
  }
  // Body has set a border of 2, so the missing stroke comes from the bevel "none" and not from a
  // zero width.
  CNode& none = Body("none");
  none.Set("BorderBevel", "none");
  EXPECT_EQ(Recorded(none).First("StrokeRect"), -1);
}

TEST_F(BodyTest, DashedPlainBorders) {
  CNode& note = Body("n");
  note.Set("BorderBevel", "plain");
  note.SetDouble("BorderDash", 4);
  // The BorderDash value reaches the context as it is, not multiplied by the border width of 2.
  EXPECT_EQ(Recorded(note).Only("Dash"), std::vector<std::string>{"Dash 4"});
}

TEST_F(BodyTest, RaisedBordersAreRingsFromStrongestOutsideToWeakestInside) {
  CNode& note = Body("n");
  note.SetLong("Border", 3);
  note.Set("BorderBevel", "raised");
  note.Set("BorderColor", "#606060");
  Canvas canvas = Rendered(note);
  // The top edges of the three rings, lightened by 1.5, 1.0 and 0.5.
  const int outer = canvas.At(60, 10).lightness(), middle = canvas.At(60, 11).lightness(),
            inner = canvas.At(60, 12).lightness();
  EXPECT_GT(outer, middle);
  EXPECT_GT(middle, inner);
  // For whole numbers, greater than the body less one means at least as light as the body, so the
  // weakest ring may equal it.
  EXPECT_GT(inner, canvas.At(60, 30).lightness() - 1);
  // Bottom edges are darkened instead.
  EXPECT_LT(canvas.At(60, 59).lightness(), canvas.At(60, 30).lightness());
  // A one-pixel border is a single ring; the body starts right inside it.
  note.SetLong("Border", 1);
  Canvas thin = Rendered(note);
  // The single ring takes the row y = 10, so y = 11 must already show the grey of the body.
  EXPECT_TRUE(thin.Near(60, 11, QColor(128, 128, 128))) << thin.Describe(60, 11);
}

TEST_F(BodyTest, BarGaugesFillWithTheSecondColour) {
  struct Case {
    std::string pattern;
    bool vertical;
    double fraction;
  };
  CNode& note = world.Make("n");
  // The fraction is the value's place between minimum and maximum, held to 0 through 1. The range
  // is 0 to 100 unless both ends are given, so bar(5,10) ignores the 10 and yields 0.05. An empty
  // range such as bar(5,5,5) gives 0, and a gauge without arguments gives 0.5.
  for (const Case& c : std::vector<Case>{{"bar(25)", false, 0.25},
                                         {"vbar(25)", true, 0.25},
                                         {"bar(5,0,10)", false, 0.5},
                                         {"bar(20,0,10)", false, 1},
                                         {"bar(-3,0,10)", false, 0},
                                         {"bar(5,5,5)", false, 0},
                                         {"bar", false, 0.5},
                                         {"vbar", true, 0.5},
                                         {"bar()", false, 0.5},
                                         {"bar(5,10)", false, 0.05},
                                         {"bar($Width*10)", false, 0.2}}) {
    // Read by the last case, where $Width*10 is 20 and so 0.2 of the default range.
    note.SetDouble("Width", 2);
    const BarGauge gauge(&note, c.pattern);
    EXPECT_EQ(gauge.IsVertical(), c.vertical) << c.pattern;
    EXPECT_DOUBLE_EQ(gauge.Fraction(), c.fraction) << c.pattern;
  }
  CNode& body = Body("gauge");
  body.SetLong("Border", 0);
  body.Set("Pattern", "bar(25)");
  Canvas canvas = Rendered(body);
  // With no border the gauge spans x from 10 to 110, and a quarter ends at 35: 20 lies in the
  // filled part and 80 outside it.
  EXPECT_TRUE(canvas.Near(20, 35, QColor(0, 255, 0))) << canvas.Describe(20, 35);
  EXPECT_TRUE(canvas.Near(80, 35, QColor(128, 128, 128))) << canvas.Describe(80, 35);
  body.Set("Pattern", "vbar(25)");
  Canvas upright = Rendered(body);
  // An upright gauge fills from the bottom. A quarter of the 50 pixels reaches up to about y = 47,
  // so 55 is green and 20 is still body.
  EXPECT_TRUE(upright.Near(60, 55, QColor(0, 255, 0))) << upright.Describe(60, 55);
  EXPECT_TRUE(upright.Near(60, 20, QColor(128, 128, 128))) << upright.Describe(60, 20);
}

TEST_F(BodyTest, PatternKinds) {
  struct Case {
    std::string pattern;
    bool plot;
    bool bar;
  };
  // The keyword may stand inside a longer word, as in "myxyplot" or "vbars", but a part of it such
  // as "plo" is not enough. A bar graph answers yes to both questions, so the two do not exclude
  // each other.
  for (const Case& c : std::vector<Case>{{"plot($A,0,1)", true, false},
                                         {"plotline", true, false},
                                         {"myxyplot", true, false},
                                         {"bargraph($A)", true, true},
                                         {"plo", false, false},
                                         {"xyp", false, false},
                                         {"vbars", false, true},
                                         {"bar", false, true},
                                         {"gradient", false, false},
                                         {"", false, false}}) {
    EXPECT_EQ(painter.IsPlot(c.pattern), c.plot) << c.pattern;
    EXPECT_EQ(painter.IsBarPattern(c.pattern), c.bar) << c.pattern;
  }
}

TEST_F(BodyTest, KnownPatternsAreShadedAndUnknownOnesArePlain) {
  CNode& note = Body("n");
  note.SetLong("Border", 0);
  note.Set("Pattern", "radial");
  EXPECT_EQ(Recorded(note).Only("Radial").size(), 1u);
  note.Set("Pattern", "zigzag");
  const BodyRecorder plain = Recorded(note);
  EXPECT_EQ(plain.First("Radial"), -1);
  EXPECT_EQ(plain.First("Linear"), -1);
  Canvas canvas = Rendered(note);
  EXPECT_TRUE(canvas.Near(60, 35, QColor(128, 128, 128))) << canvas.Describe(60, 35);
}

TEST_F(BodyTest, ShadowsShrinkInsideAContainerThatShowsItsInsideSmaller) {
  CNode& container = Body("container");
  struct Case {
    double interiorScale;
    bool inside;
    std::string shadow;
  };
  // Inside a container the offset and blur are divided by the interior scale, 5 / 4 = 1.25 and 10
  // / 4 = 2.5. A scale below 1 does not enlarge them, and outside the scale has no effect.
  for (const Case& c : std::vector<Case>{{4, false, "Shadow 5 -5 10 #000000"},
                                         {4, true, "Shadow 1.25 -1.25 2.5 #000000"},
                                         {0.5, true, "Shadow 5 -5 10 #000000"}}) {
    container.SetDouble("InteriorScale", c.interiorScale);
    CNode& note = Note("inner", SRect(10, 10, 110, 60), 36, &container);
    note.SetBoolean("Shadow", true);
    Record(note).inside = c.inside;
    EXPECT_EQ(Recorded(note).Only("Shadow"), std::vector<std::string>{c.shadow})
        << c.interiorScale << (c.inside ? " inside" : "");
    // Takes away the record of this round's note before the next round makes another.
    records.pop_back();
  }
}

TEST_F(BodyTest, ShadowsFallRightAndDownOnlyOnAQuartzContext) {
  CNode& note = Body("n");
  note.SetBoolean("Shadow", true);
  note.Set("ShadowColor", "#000000");
  Canvas canvas = Rendered(note);
  // Past the right and bottom edges, not past the left and top ones.
  EXPECT_FALSE(canvas.IsWhite(112, 62)) << canvas.Describe(112, 62);
  EXPECT_TRUE(canvas.IsWhite(7, 7));
  BodyRecorder port;
  // Makes the recorder pass for a QuickDraw context, on which neither shadow method may make a
  // call.
  port.quickdraw = true;
  painter.UseDC(&port);
  painter.SetShadow(&Record(note));
  painter.DrawShadow(&Record(note), Record(note).frame);
  // The painter belongs to the fixture and outlives port, so it gets a context of its own before
  // port is destroyed.
  painter.SetDC(new QuickdrawDC);
  EXPECT_TRUE(port.calls.empty());
  note.SetBoolean("Shadow", false);
  EXPECT_EQ(Recorded(note).First("Shadow"), -1);
}

TEST_F(BodyTest, BevelBarHasNoBorderNoShadowAndNoPlot) {
  CNode& note = Body("n");
  note.SetBoolean("Shadow", true);
  note.Set("Pattern", "plot($Width)");
  // The children give the plot values to draw. Without them a missing FillPath would say nothing
  // about BevelBar.
  world.Make("child", &note).SetDouble("Width", 1);
  world.Make("child2", &note).SetDouble("Width", 3);
  BodyRecorder dc;
  painter.UseDC(&dc);
  painter.BevelBar(&Record(note), Record(note).frame);
  painter.SetDC(new QuickdrawDC);
  EXPECT_EQ(dc.First("Shadow"), -1);
  EXPECT_EQ(dc.First("StrokeRect"), -1);
  EXPECT_EQ(dc.First("FillPath"), -1);
  EXPECT_FALSE(dc.Only("FillRect").empty());
}

}  // namespace
