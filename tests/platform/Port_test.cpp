// The port forms: drawing with the focused port's pen and colours.
#include "platform/Port.h"

#include <gtest/gtest.h>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SPolygon.h"
#include "foundation/geometry/SRect.h"
#include "platform/Canvas.h"
#include "platform/QuartzDC.h"

namespace {
// Draws with the calls that name no context and so use the focused port's pen and colours, then
// probes the pixels. An StPort focuses a fresh port on a context for as long as it lives, then
// hands the focus back to the one before. Tests that draw through a port keep it and its context
// in an inner scope and read the canvas once that closes.
const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);
}  // namespace

TEST(PortTest, FreshPortHasQuickDrawDefaults) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  StPort port(&dc);
  EXPECT_EQ(PColor::GetForeground(), PColor::Black());
  EXPECT_EQ(PColor::GetBackground(), PColor::White());
  EXPECT_EQ(dc.GetStroke(), PColor());
  EXPECT_EQ(Port::Current().Context(), &dc);
}

TEST(PortTest, ColoursBelongToTheFocusedPort) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  {
    StPort outer(&dc);
    kRed.Foreground();
    {
      StPort inner(&dc);
      // The inner port shares the context but not the colours: it starts at black, not at the
      // outer port's red.
      EXPECT_EQ(PColor::GetForeground(), PColor::Black());
      kBlue.Background();
    }
    EXPECT_EQ(PColor::GetForeground(), kRed);
    EXPECT_EQ(PColor::GetBackground(), PColor::White());
  }
  EXPECT_EQ(Port::Current().Context(), nullptr);
}

TEST(PortTest, PaintsFillsAndErasesRectanglesHalfOpen) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    SRect(0, 0, 200, 120).Fill(kBlue);
    // Fill takes its colour as an argument and leaves the port's foreground as it was.
    EXPECT_EQ(PColor::GetForeground(), PColor::Black());
    SRect(10, 10, 30, 30).Paint();
    kRed.Background();
    SRect(40, 10, 60, 30).Erase();
    // Inverting turns blue (0, 0, 255) into yellow (255, 255, 0).
    SRect(70, 10, 90, 30).Invert();
    // Left equals right, so the rectangle is empty and column 100 stays blue.
    SRect(100, 10, 100, 30).Paint();
  }
  EXPECT_EQ(canvas.At(10, 10), QColor(Qt::black));
  EXPECT_EQ(canvas.At(29, 29), QColor(Qt::black));
  EXPECT_EQ(canvas.At(30, 29), QColor(Qt::blue));
  EXPECT_EQ(canvas.At(50, 20), QColor(Qt::red));
  EXPECT_EQ(canvas.At(80, 20), QColor(Qt::yellow));
  EXPECT_EQ(canvas.At(100, 20), QColor(Qt::blue));
}

TEST(PortTest, FramesInsideWithThePen) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    SRect(10, 10, 30, 30).Frame();
    port.Get().penSize = SPoint(3, 2);
    SRect(50, 10, 80, 40).Frame();
    // Two sides of 3 columns need 6, and the rectangle has only 4.
    SRect(100, 10, 104, 40).Frame();
  }
  EXPECT_EQ(canvas.At(10, 20), QColor(Qt::black));
  // Right and bottom are exclusive: a frame to 30 has its last column and row at 29.
  EXPECT_EQ(canvas.At(29, 20), QColor(Qt::black));
  EXPECT_EQ(canvas.At(20, 29), QColor(Qt::black));
  EXPECT_TRUE(canvas.IsWhite(11, 20));
  EXPECT_TRUE(canvas.IsWhite(30, 20));
  // A 3 x 2 pen: three columns at the sides, two rows at top and bottom.
  EXPECT_EQ(canvas.DarkPixels(50, 20, 60, 21), 3);
  EXPECT_EQ(canvas.DarkPixels(70, 20, 80, 21), 3);
  EXPECT_EQ(canvas.DarkPixels(60, 10, 61, 20), 2);
  EXPECT_EQ(canvas.DarkPixels(60, 30, 61, 40), 2);
  // Too narrow for a hole: all painted.
  EXPECT_EQ(canvas.DarkPixels(100, 20, 104, 21), 4);
}

TEST(PortTest, LinesIncludeBothEndsAndTakeThePenSize) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    SLine::Draw(10, 10, 19, 10);
    // A line whose ends coincide still marks one pixel.
    SLine(SPoint(10, 20), SPoint(10, 20)).Draw();
    SLine thick(30, 10, 30, 19);
    // The colour and pen size given here stay in the port, so the diagonal below is red and 3
    // pixels thick as well.
    thick.Draw(kRed, 3);
    EXPECT_EQ(PColor::GetForeground(), kRed);
    SLine::Draw(50, 50, 60, 60);
  }
  // Columns 10 to 19 make 10 pixels, and the thick line adds columns 30 to 32. Red counts as dark,
  // its grey value being 87.
  EXPECT_EQ(canvas.DarkPixels(0, 10, 40, 11), 10 + 3);
  EXPECT_EQ(canvas.DarkPixels(9, 20, 12, 21), 1);
  // A 3 x 3 pen from (30, 10) to (30, 19) covers columns 30-32, rows 10-21.
  EXPECT_EQ(canvas.At(32, 21), QColor(Qt::red));
  EXPECT_TRUE(canvas.IsWhite(33, 15));
  EXPECT_TRUE(canvas.IsWhite(31, 22));
  // The diagonal, drawn with the 3 x 3 pen that stays, touches both ends.
  EXPECT_EQ(canvas.At(50, 50), QColor(Qt::red));
  // The pen hangs down and to the right of its point, so the end at (60, 60) reaches (62, 62).
  EXPECT_EQ(canvas.At(62, 62), QColor(Qt::red));
  EXPECT_TRUE(canvas.IsWhite(60, 50));
}

TEST(PortTest, BlendPaintsTranslucentlyUntilNoBlend) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    // 0x8000 is about half of 0xFFFF, so blended black over white leaves about 127 of 255.
    PColor(0x8000, 0x8000, 0x8000).Opaque();
    PColor::Blend();
    SRect(0, 0, 20, 20).Paint();
    PColor::Overlay();
    SRect(20, 0, 40, 20).Paint();
    // Blending is turned on again so that NoBlend has something to undo.
    PColor::Blend();
    PColor::NoBlend();
    SRect(40, 0, 60, 20).Paint();
  }
  EXPECT_TRUE(canvas.Near(10, 10, QColor(127, 127, 127), 1)) << canvas.Describe(10, 10);
  EXPECT_EQ(canvas.At(30, 10), QColor(Qt::black));
  EXPECT_EQ(canvas.At(50, 10), QColor(Qt::black));
}

TEST(PortTest, PolygonsInThePort) {
  Canvas canvas;
  SPolygon triangle;
  for (auto [x, y] : {std::pair{10, 10}, {50, 10}, {10, 50}}) triangle.Add(x, y);
  SPolygon line;
  line.Add(100, 10);
  line.Add(140, 10);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    triangle.Paint();
    // Two vertices enclose no area, so painting them leaves no mark.
    line.Paint();
    SPolygon moved;
    for (auto [x, y] : {std::pair{110, 30}, {150, 30}, {110, 70}}) moved.Add(x, y);
    moved.Frame();
    // A null context paints and frames into the port too.
    SPolygon square;
    for (auto [x, y] : {std::pair{60, 80}, {80, 80}, {80, 100}, {60, 100}}) square.Add(x, y);
    square.Paint(nullptr);
  }
  EXPECT_EQ(canvas.At(20, 20), QColor(Qt::black));
  // The slanted edge runs where x + y = 60: (20, 20) is inside it, (40, 40) beyond.
  EXPECT_TRUE(canvas.IsWhite(40, 40));
  EXPECT_EQ(canvas.DarkPixels(95, 5, 145, 15), 0);
  // The outline: the edges, including the closing one back from the last vertex.
  EXPECT_EQ(canvas.At(130, 30), QColor(Qt::black));
  EXPECT_EQ(canvas.At(110, 50), QColor(Qt::black));
  // 130 + 50 = 180 lies on the slanted edge from (150, 30) to (110, 70); (120, 40) is inside and
  // stays white, as framing does not fill.
  EXPECT_EQ(canvas.At(130, 50), QColor(Qt::black));
  EXPECT_TRUE(canvas.IsWhite(120, 40));
  EXPECT_EQ(canvas.At(70, 90), QColor(Qt::black));
}

TEST(PortTest, EraseThroughAContextUsesThePortBackground) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    PColor(0, 0xFFFF, 0).Background();
    SRect(0, 0, 10, 10).Erase(&dc);
  }
  EXPECT_EQ(canvas.At(5, 5), QColor(Qt::green));
}

TEST(PortTest, WithoutAFocusedPortNothingIsDrawn) {
  Canvas canvas;
  SRect(0, 0, 50, 50).Paint();
  SLine::Draw(0, 0, 40, 40);
  EXPECT_EQ(canvas.DarkPixels(0, 0, 200, 120), 0);
  // With no port to ask, the foreground still reads as black, the colour a fresh port starts with.
  EXPECT_EQ(PColor::GetForeground(), PColor::Black());
}

TEST(PortTest, LocalToGlobalGoesThroughThePortOrigin) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  // The origin is added to local points: (1, 2) becomes (101, 202), and a rectangle moves by both
  // corners, keeping its size.
  StPort port(&dc, SPoint(100, 200));
  EXPECT_EQ(SPoint(1, 2).LocalToGlobal(), SPoint(101, 202));
  SRect rect(1, 2, 3, 4);
  rect.LocalToGlobal();
  EXPECT_EQ(rect, SRect(101, 202, 103, 204));
  EXPECT_EQ(SPoint::GetMouse() + SPoint(100, 200), SPoint::GetMouse().LocalToGlobal());
}
