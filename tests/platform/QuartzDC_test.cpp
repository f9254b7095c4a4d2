/*
 * Each case paints through a QuartzDC onto a Canvas and then compares single pixels, or counts
 * dark ones, with what the geometry predicts. The drawing sits in an inner block, so in nearly
 * every case the context has ended before the image is read. Colours reach the context through
 * PColor, and shapes through SRect, SPolygon, SLine and Gradient or through the context's own path
 * calls. Coordinates grow rightwards and downwards. The last cases check the context itself: a
 * borrowed painter, an image of its own, and nothing usable to draw on.
 */
#include "platform/QuartzDC.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "foundation/drawing/Gradient.h"
#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SPolygon.h"
#include "foundation/geometry/SRect.h"
#include "foundation/drawing/StDC.h"
#include "platform/Canvas.h"

namespace {
// Channels run to 0xFFFF, and full strength reads back from the image as 255.
const PColor kRed(0xFFFF, 0, 0);
const PColor kGreen(0, 0xFFFF, 0);
const PColor kBlue(0, 0, 0xFFFF);
}  // namespace

// The rectangle covers columns 10 to 49 and rows 10 to 39: its right and bottom coordinates are
// the first ones left unpainted.
TEST(QuartzDCTest, FillsARectangleHalfOpen) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    kRed.Fill(&dc);
    SRect(10, 10, 50, 40).Fill(&dc);
  }
  EXPECT_EQ(canvas.At(10, 10), QColor(Qt::red));
  EXPECT_EQ(canvas.At(49, 39), QColor(Qt::red));
  EXPECT_TRUE(canvas.IsWhite(50, 20));
  EXPECT_TRUE(canvas.IsWhite(20, 40));
  EXPECT_TRUE(canvas.IsWhite(9, 9));
}

TEST(QuartzDCTest, FramesARectangleAlongItsEdges) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    dc.PenSize(2);
    kBlue.Stroke(&dc);
    SRect(20, 20, 80, 60).Frame(&dc);
  }
  // A two-unit line centred on each edge.
  EXPECT_EQ(canvas.At(19, 40), QColor(Qt::blue));
  // The left edge at x = 20 with a pen of 2 spans 19 to 21, so it fills columns 19 and 20. Columns
  // 17 and 22 stay white, and so does the middle at (50, 40), because a frame does not fill.
  EXPECT_EQ(canvas.At(20, 40), QColor(Qt::blue));
  EXPECT_EQ(canvas.At(50, 60), QColor(Qt::blue));
  EXPECT_TRUE(canvas.IsWhite(22, 40));
  EXPECT_TRUE(canvas.IsWhite(50, 40));
  EXPECT_TRUE(canvas.IsWhite(17, 40));
}

TEST(QuartzDCTest, FillsWithAlphaAndRecordsTheStrokeColour) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    // Black at 0.25 over white leaves 255 * 0.75 = 191.
    SRect(0, 0, 20, 20).Fill(&dc, PColor::Black(), 0.25);
    PColor translucent = kGreen;
    translucent.SetOpacity(0.5);
    translucent.Stroke(&dc, 0.25);
    // The context reports the colour with its own opacity of 0.5; the 0.25 passed to Stroke must
    // not leak into what GetStroke returns.
    EXPECT_EQ(dc.GetStroke(), translucent);
  }
  EXPECT_TRUE(canvas.Near(10, 10, QColor(191, 191, 191), 1)) << canvas.Describe(10, 10);
}

TEST(QuartzDCTest, StrokesAtTheGivenAlphaOrTheColoursOwn) {
  Canvas canvas;
  PColor half = PColor::Black();
  half.SetOpacity(0.5);
  {
    QuartzDC dc(&canvas.image);
    dc.PenSize(4);
    // A given alpha replaces the colour's own and is not multiplied with it: 0.25 gives 191, while
    // 0.5 * 0.25 would give 223.
    half.Stroke(&dc, 0.25);
    SLine::Draw(&dc, SPoint(0, 10), SPoint(100, 10));
    // Without an alpha the colour's own 0.5 applies, which gives about 127.
    half.Stroke(&dc);
    SLine::Draw(&dc, SPoint(0, 30), SPoint(100, 30));
  }
  EXPECT_TRUE(canvas.Near(50, 10, QColor(191, 191, 191), 1)) << canvas.Describe(50, 10);
  EXPECT_TRUE(canvas.Near(50, 30, QColor(127, 127, 127), 1)) << canvas.Describe(50, 30);
}

// The slanted side joins (110.5, 10) and (10, 110.5), so x + y = 120.5 along it. Pixel (55, 55)
// reaches at most 56 + 56 = 112 and is wholly inside, while (65, 65) starts at 130 and is outside.
// Inner pixels can thus be compared exactly, without edge smoothing.
TEST(QuartzDCTest, PaintsAPolygon) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    kGreen.Fill(&dc);
    SPolygon triangle;
    triangle.Add(10, 10);
    triangle.Add(110.5, 10);
    triangle.Add(10, 110.5);
    triangle.Paint(&dc);
  }
  EXPECT_EQ(canvas.At(20, 20), QColor(Qt::green));
  EXPECT_EQ(canvas.At(55, 55), QColor(Qt::green));
  EXPECT_TRUE(canvas.IsWhite(65, 65));
  EXPECT_TRUE(canvas.IsWhite(5, 50));
}

TEST(QuartzDCTest, ClipsToAPolygonUnderAState) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    SPolygon diamond;
    // Only the first corner names std::pair; the others take their type from it.
    for (auto [x, y] : {std::pair{50, 0}, {100, 50}, {50, 100}, {0, 50}}) diamond.Add(x, y);
    {
      StDrawingState state(&dc);
      diamond.Clip(&dc);
      kRed.Fill(&dc);
      // The red rectangle is far larger than the diamond, so the clip alone decides what shows.
      // Inside, |x - 50| + |y - 50| is at most 50; near (5, 5) it is about 90.
      SRect(0, 0, 200, 120).Fill(&dc);
    }
    kBlue.Fill(&dc);
    // This rectangle lies wholly outside the diamond, so it can appear only if the clip is gone.
    SRect(150, 0, 160, 10).Fill(&dc);
  }
  EXPECT_EQ(canvas.At(50, 50), QColor(Qt::red));
  EXPECT_TRUE(canvas.IsWhite(5, 5));
  EXPECT_TRUE(canvas.IsWhite(95, 95));
  // The clip ended with the state.
  EXPECT_EQ(canvas.At(155, 5), QColor(Qt::blue));
}

TEST(QuartzDCTest, DrawsABezierLinkCurve) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    dc.PenSize(3);
    PColor::Black().Stroke(&dc);
    SLine link;
    // At t = 0.5 the end points weigh 1/8 and the control points 3/8: x = (10 + 30 + 450 + 150) /
    // 8 = 80 and y = (10 + 210 + 210 + 100) / 8 = 66.25.
    link.Bezier(SPoint(10, 10), SPoint(150, 100), 1, 1, 20, 0);
    link.DrawBezier(&dc, 1, 1, 0);
  }
  // Control points (10, 70) and (150, 70): the curve passes (80, 66.25) at t = 0.5,
  // leaves (10, 10) downwards and arrives at (150, 100) from above.
  EXPECT_LT(qGray(canvas.image.pixel(80, 66)), 100) << canvas.Describe(80, 66);
  EXPECT_LT(qGray(canvas.image.pixel(10, 14)), 100) << canvas.Describe(10, 14);
  EXPECT_LT(qGray(canvas.image.pixel(150, 96)), 100) << canvas.Describe(150, 96);
  // (80, 55) is the middle of the straight line between the ends, and (20, 70) lies on the line
  // between the control points. White at both rules out a curve drawn as either.
  EXPECT_TRUE(canvas.IsWhite(80, 55));
  EXPECT_TRUE(canvas.IsWhite(20, 70));
}

TEST(QuartzDCTest, DrawsAxialAndRadialGradientsInsideTheRectangle) {
  Canvas canvas;
  const SRect axial(10, 10, 90, 110);
  const SRect radial(110, 10, 190, 110);
  {
    QuartzDC dc(&canvas.image);
    Gradient(kRed, kBlue, axial, axial.MidTop(), axial.MidBottom()).Draw(&dc);
    Gradient round(PColor::Black(), PColor::White(), radial, radial.MidTop(), radial.MidBottom());
    // A radial gradient does not start at the point passed in: MidTop is (150, 10), yet black is
    // expected a quarter of the way in from the left and top, at 110 + 80 / 4 = 130 and 10 + 100 /
    // 4 = 35.
    round.Radial(true);
    round.Draw(&dc);
  }
  EXPECT_TRUE(canvas.Near(50, 10, QColor(255, 0, 0), 4)) << canvas.Describe(50, 10);
  // Row 60 is halfway down from 10 to 110, so red and blue each stand at about half of 255.
  EXPECT_TRUE(canvas.Near(50, 60, QColor(128, 0, 127), 4)) << canvas.Describe(50, 60);
  EXPECT_TRUE(canvas.Near(50, 109, QColor(0, 0, 255), 4)) << canvas.Describe(50, 109);
  EXPECT_TRUE(canvas.IsWhite(5, 60));
  EXPECT_TRUE(canvas.IsWhite(50, 112));
  // Black at (130, 35), white towards the far corner, greys between.
  EXPECT_TRUE(canvas.Near(130, 35, QColor(0, 0, 0), 6)) << canvas.Describe(130, 35);
  EXPECT_GT(qGray(canvas.image.pixel(188, 108)), 245) << canvas.Describe(188, 108);
  // (160, 60) is about 39 units from the black centre and (140, 45) about 14, so the first must be
  // lighter.
  EXPECT_GT(qGray(canvas.image.pixel(160, 60)), qGray(canvas.image.pixel(140, 45)));
  // Nothing outside the rectangle, though the radial blend reaches past it.
  EXPECT_TRUE(canvas.IsWhite(105, 35));
}

// Both ends are black and only the opacity runs, from 1 to 0 over 100 units. At row 50 it is about
// a half, so black over white gives about 127.
TEST(QuartzDCTest, GradientOpacityBlendsLinearly) {
  Canvas canvas(20, 101);
  PColor clear = PColor::Black();
  clear.SetOpacity(0);
  {
    QuartzDC dc(&canvas.image);
    const SRect rect(0, 0, 20, 101);
    Gradient(PColor::Black(), clear, rect, SPoint(10, 0), SPoint(10, 100)).Draw(&dc);
  }
  EXPECT_TRUE(canvas.Near(10, 50, QColor(127, 127, 127), 4)) << canvas.Describe(10, 50);
}

TEST(QuartzDCTest, ShowsALineOfText) {
  Canvas canvas;
  FPoint end;
  {
    QuartzDC dc(&canvas.image);
    dc.SelectFont("DejaVu Sans", 20);
    PColor::Black().Fill(&dc);
    dc.SetTextPosition(10, 40);
    dc.ShowText("Lorrimond");
    end = dc.GetTextPosition();
  }
  // The glyphs sit on the baseline at 40, within the advance.
  EXPECT_GT(canvas.DarkPixels(10, 24, int(end.x), 41), 80);
  // At size 20 on a baseline of 40 no glyph may reach above row 20; ink there would mean that y
  // was taken as the top of the text or that the glyphs were upside down.
  EXPECT_EQ(canvas.DarkPixels(0, 0, 200, 20), 0);
  // Two columns of slack allow the last glyph's soft edge to pass the advance.
  EXPECT_EQ(canvas.DarkPixels(int(end.x) + 2, 0, 200, 120), 0);
  EXPECT_EQ(end.y, 40);
  EXPECT_GT(end.x, 90);
  EXPECT_LT(end.x, 150);
}

// Hidden text must still move the text position, since callers can measure a string by comparing
// the position before and after.
TEST(QuartzDCTest, InvisibleTextOnlyAdvances) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    dc.SelectFont("DejaVu Sans", 20);
    dc.TextDrawingMode(DC::TextMode::kInvisible);
    dc.SetTextPosition(0, 50);
    dc.ShowText("Wide text");
    EXPECT_GT(dc.GetTextPosition().x, 50);
  }
  EXPECT_EQ(canvas.DarkPixels(0, 0, 200, 120), 0);
}

TEST(QuartzDCTest, TextBoxWrapsAlignsAndMeasures) {
  Canvas canvas(300, 200);
  {
    QuartzDC dc(&canvas.image);
    dc.SelectFont("DejaVu Sans", 12);
    PColor::Black().Fill(&dc);
    // The box is both input and result: x, y and width go in, and the height comes back as the
    // space the text took. It starts at 0 to show that it is filled in.
    FRect one{0, 0, 280, 0};
    dc.DrawTextBox("a few words", one, 0, true, nullptr);
    EXPECT_GT(one.height, 10);
    EXPECT_LE(one.height, 20);
    FRect wrapped{0, 50, 40, 0};
    dc.DrawTextBox("a few words", wrapped, 0, true, nullptr);
    EXPECT_GE(wrapped.height, 2 * one.height);
    // As narrow as the box above, but with wrapping off the text stays on one line and has the
    // height of one line.
    FRect unwrapped{0, 120, 40, 0};
    dc.DrawTextBox("a few words", unwrapped, 0, false, nullptr);
    EXPECT_EQ(unwrapped.height, one.height);
    FRect right{0, 160, 280, 0};
    dc.DrawTextBox("end", right, -1, false, nullptr);
    FRect lines{0, 0, 280, 0};
    dc.TextDrawingMode(DC::TextMode::kInvisible);
    // Both "\n" and "\r\n" end a line, and the pair counts once: three lines, not four. The height
    // is measured although the mode is invisible.
    dc.DrawTextBox("one\ntwo\r\nthree", lines, 0, true, nullptr);
    EXPECT_EQ(lines.height, 3 * one.height);
  }
  // Flush right: the word ends at the right edge of the box.
  EXPECT_EQ(canvas.DarkPixels(0, 160, 200, 180), 0);
  // The word is inside the last 30 columns of the box, 250 to 279.
  EXPECT_GT(canvas.DarkPixels(250, 160, 280, 180), 5);
}

TEST(QuartzDCTest, ShadowFallsBelowAndRightForNegativeDy) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    PColor red = kRed;
    red.SetOpacity(0.2);
    // A negative dy throws the shadow down the image. The square from 20 to 60 casts one from 26
    // to 66, so (63, 63) shows shadow alone. At a third, green and blue fall to 255 * 2 / 3 = 170;
    // the colour's own 0.2 would give 204.
    dc.Shadow(6, -6, 0, red);
    PColor::Black().Fill(&dc);
    SRect(20, 20, 60, 60).Fill(&dc);
    dc.NoShadow();
    SRect(100, 20, 140, 60).Fill(&dc);
  }
  // Red at a third, whatever the colour's own opacity.
  EXPECT_TRUE(canvas.Near(63, 63, QColor(255, 170, 170), 2)) << canvas.Describe(63, 63);
  EXPECT_TRUE(canvas.Near(40, 40, QColor(0, 0, 0), 0));
  EXPECT_TRUE(canvas.IsWhite(23, 17));
  // With a shadow still on, the second square would cast one from (106, 26) to (146, 66) and
  // colour this pixel.
  EXPECT_TRUE(canvas.IsWhite(143, 63));
}

TEST(QuartzDCTest, BlurredShadowIsSoft) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    // The shape spans rows 20 to 50 and its shadow rows 40 to 70, so rows 50 and below show shadow
    // only. Row 60 is 10 units inside the shadow's lower edge, row 70 is on that edge and row 85
    // is 15 beyond it.
    dc.Shadow(0, -20, 8, PColor::Black());
    PColor::White().Fill(&dc);
    SRect(50, 20, 150, 50).Fill(&dc);
  }
  // Under the middle of the shape the shadow is full strength; it fades at its edge.
  int middle = qGray(canvas.image.pixel(100, 60));
  int edge = qGray(canvas.image.pixel(100, 70));
  int beyond = qGray(canvas.image.pixel(100, 85));
  // Black at a third over white gives 255 * 2 / 3 = 170.
  EXPECT_NEAR(middle, 170, 4);
  EXPECT_GT(edge, middle + 10);
  EXPECT_LT(edge, 250);
  EXPECT_GT(beyond, 252);
}

// Rectangles reuse blurred masks; the shadow must be the one any other figure of
// the same outline casts, wherever the rectangle sits, also within a pixel.
TEST(QuartzDCTest, RectangleShadowsMatchThoseOfTheSameOutlineAsAPath) {
  // The first and third rectangles sit on whole pixels at different places; the others are shifted
  // by a half or by quarters of a pixel, where a mask made for whole pixels would be wrong.
  for (const FRect& rect : {FRect{20, 20, 60, 30}, FRect{90, 25.5, 60, 30}, FRect{20, 70, 60, 30},
                            FRect{120.25, 70.75, 60, 30}}) {
    Canvas filled, traced;
    {
      QuartzDC dc(&filled.image);
      dc.Shadow(4, -4, 6, PColor::Black());
      PColor(0, 0, 65535).Fill(&dc);
      dc.FillRect(rect);
      // The second fill can use what the first one kept, and it must cast the same shadow.
      dc.FillRect(rect);
    }
    {
      QuartzDC dc(&traced.image);
      dc.Shadow(4, -4, 6, PColor::Black());
      PColor(0, 0, 65535).Fill(&dc);
      // Two fills here as well, because a shadow laid over a shadow is darker and the two canvases
      // must match.
      for (int twice = 0; twice < 2; ++twice) {
        dc.BeginPath();
        dc.MoveToPoint(rect.x, rect.y);
        dc.AddLineToPoint(rect.x + rect.width, rect.y);
        dc.AddLineToPoint(rect.x + rect.width, rect.y + rect.height);
        dc.AddLineToPoint(rect.x, rect.y + rect.height);
        dc.ClosePath();
        dc.FillPath();
      }
    }
    int differing = 0;
    for (int y = 0; y < filled.image.height(); ++y) {
      for (int x = 0; x < filled.image.width(); ++x) {
        differing += !filled.Near(x, y, traced.At(x, y), 2);
      }
    }
    EXPECT_EQ(differing, 0) << rect.x << "," << rect.y;
    // Two pixels past the lower right corner only the shadow can reach. For the first rectangle
    // that is (82, 52), and its shadow ends at (84, 54). Without this check two canvases with no
    // shadow at all would also agree.
    const int right = int(rect.x + rect.width) + 2, below = int(rect.y + rect.height) + 2;
    EXPECT_FALSE(filled.IsWhite(right, below)) << filled.Describe(right, below);
  }
}

TEST(QuartzDCTest, DashesAndSolidAgain) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    // Without smoothing each pixel is either dark or white, so the counts below are exact.
    dc.Antialias(false);
    PColor::Black().Stroke(&dc);
    dc.PenSize(2);
    dc.Dash(4);
    SLine::Draw(&dc, SPoint(0, 10), SPoint(40, 10));
    dc.Dash(0);
    SLine::Draw(&dc, SPoint(0, 30), SPoint(40, 30));
  }
  // A pen of 2 centred on y = 10 fills rows 9 and 10, so a dash of four units is 4 * 2 = 8 dark
  // pixels. Dashes and gaps are equally long.
  EXPECT_EQ(canvas.DarkPixels(0, 9, 4, 11), 8);
  EXPECT_EQ(canvas.DarkPixels(4, 9, 8, 11), 0);
  EXPECT_EQ(canvas.DarkPixels(8, 9, 12, 11), 8);
  EXPECT_EQ(canvas.DarkPixels(0, 29, 40, 31), 80);
}

TEST(QuartzDCTest, DashPatternsStartAtTheirPhase) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    dc.Antialias(false);
    PColor::Black().Stroke(&dc);
    dc.PenSize(2);
    // Six on, two off, two on, two off.
    dc.LineDash(0, {6, 2, 2, 2});
    SLine::Draw(&dc, SPoint(0, 10), SPoint(24, 10));
    // Started four units in: two on, then the gap.
    dc.LineDash(4, {6, 2, 2, 2});
    SLine::Draw(&dc, SPoint(0, 30), SPoint(24, 30));
    // An empty pattern draws solid again.
    dc.LineDash(0, {});
    SLine::Draw(&dc, SPoint(0, 50), SPoint(24, 50));
  }
  // Two rows again: six units on give 12 pixels and two units give 4.
  EXPECT_EQ(canvas.DarkPixels(0, 9, 6, 11), 12);
  EXPECT_EQ(canvas.DarkPixels(6, 9, 8, 11), 0);
  EXPECT_EQ(canvas.DarkPixels(8, 9, 10, 11), 4);
  EXPECT_EQ(canvas.DarkPixels(10, 9, 12, 11), 0);
  // Starting at 4 uses up four of the six units of the first dash, so two units remain, or 4
  // pixels, before the gap.
  EXPECT_EQ(canvas.DarkPixels(0, 29, 2, 31), 4);
  EXPECT_EQ(canvas.DarkPixels(2, 29, 4, 31), 0);
  EXPECT_EQ(canvas.DarkPixels(0, 49, 24, 51), 48);
}

TEST(QuartzDCTest, RestoreUndoesStateButKeepsThePath) {
  Canvas canvas;
  {
    QuartzDC dc(&canvas.image);
    kRed.Fill(&dc);
    dc.Save();
    kBlue.Fill(&dc);
    dc.TranslateCTM(100, 0);
    // The path is taken where it lies now and outlives the state.
    dc.BeginPath();
    dc.MoveToPoint(0, 0);
    dc.AddLineToPoint(20, 0);
    dc.AddLineToPoint(20, 20);
    dc.AddLineToPoint(0, 20);
    dc.ClosePath();
    dc.Restore();
    // Restore brings back red and the old origin, but the points were fixed while the origin was
    // at 100, so the fill lands on columns 100 to 119.
    dc.FillPath();
    SRect(0, 0, 20, 20).Fill(&dc);
    // This Restore has no Save to match it and must be harmless.
    dc.Restore();
  }
  EXPECT_EQ(canvas.At(110, 10), QColor(Qt::red));
  EXPECT_EQ(canvas.At(10, 10), QColor(Qt::red));
}

// A pane draws some things straight and others through layers: a picture
// scaled up must look the same both ways, smoothed as Quartz does.
TEST(QuartzDCTest, ScaledImagesAreSmoothedOverABorrowedPainterAsOverAnImage) {
  QImage checker(2, 2, QImage::Format_ARGB32);
  checker.fill(Qt::black);
  checker.setPixelColor(0, 0, Qt::white);
  checker.setPixelColor(1, 1, Qt::white);
  const FRect area{10, 10, 40, 40};
  Canvas borrowed, owned;
  {
    // The painter arrives with its default hints, so the context has to turn on smoothing itself.
    QPainter painter(&borrowed.image);
    QuartzDC dc(&painter);
    dc.DrawImage(checker, area);
  }
  {
    QuartzDC dc(&owned.image);
    dc.DrawImage(checker, area);
  }
  EXPECT_TRUE(borrowed.image == owned.image);
  // The middle of the area is where the four source pixels meet. Smoothing mixes them to mid grey,
  // while plain enlargement would give black or white.
  EXPECT_TRUE(borrowed.Near(30, 30, QColor(128, 128, 128), 20)) << borrowed.Describe(30, 30);
}

TEST(QuartzDCTest, BorrowedPainterIsReturnedAsItWas) {
  Canvas canvas;
  QPainter painter(&canvas.image);
  painter.setPen(Qt::green);
  {
    QuartzDC dc(&painter);
    EXPECT_EQ(dc.GetCG(), &painter);
    EXPECT_EQ(dc.YOffset(), 0);
    // No Restore follows. When the context ends it must unwind this level together with the shift,
    // clip and opacity set after it, or the owner of the painter would go on drawing with them.
    dc.Save();
    dc.TranslateCTM(5, 5);
    dc.ClipToRect(FRect{0, 0, 10, 10});
    dc.Opacity(0.5);
  }
  EXPECT_TRUE(painter.isActive());
  EXPECT_FALSE(painter.hasClipping());
  EXPECT_EQ(painter.opacity(), 1.0);
  EXPECT_TRUE(painter.worldTransform().isIdentity());
  EXPECT_EQ(painter.pen().color(), QColor(Qt::green));
}

TEST(QuartzDCTest, ImageContextReportsItsHeightAndMakesImages) {
  Canvas canvas(30, 40);
  QuartzDC dc(&canvas.image);
  EXPECT_TRUE(dc.IsQuartz());
  EXPECT_FALSE(dc.IsQuickdraw());
  // Over an image the offset starts as the image height, here 40, whereas a borrowed painter
  // starts at 0; SetYOffset replaces either.
  EXPECT_EQ(dc.YOffset(), 40);
  dc.SetYOffset(12);
  EXPECT_EQ(dc.YOffset(), 12);
  dc.SetFont("DejaVu Sans", 11);
  EXPECT_EQ(dc.Font(), "DejaVu Sans");
  EXPECT_EQ(dc.TextSize(), 11);
  kBlue.Fill(&dc);
  SRect(0, 0, 5, 5).Fill(&dc);
  // The copy is taken while the context is still open and must already contain the blue square.
  std::shared_ptr<QImage> copy = dc.CreateImage();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->size(), QSize(30, 40));
  EXPECT_EQ(copy->pixelColor(2, 2), QColor(Qt::blue));
}

// A null painter and an image without pixels both leave the context with nothing to draw on. It
// still answers as a Quartz context, returns null for its painter and its image, and must accept
// every call below, including one Restore too many.
TEST(QuartzDCTest, InertContextDoesNothing) {
  QImage unusable;
  for (QuartzDC* dc : {new QuartzDC(static_cast<QPainter*>(nullptr)), new QuartzDC(&unusable)}) {
    StDC holder(dc);
    EXPECT_TRUE(dc->IsQuartz());
    EXPECT_EQ(dc->GetCG(), nullptr);
    EXPECT_EQ(dc->CreateImage(), nullptr);
    dc->Save();
    dc->Shadow(1, 1, 4, kRed);
    kRed.Fill(dc);
    SRect(0, 0, 10, 10).Fill(dc);
    SRect(0, 0, 10, 10).Frame(dc);
    dc->SelectFont("DejaVu Sans", 12);
    dc->ShowText("nothing");
    FRect box{0, 0, 100, 0};
    dc->DrawTextBox("nothing", box, 0, true, nullptr);
    dc->Restore();
    dc->Restore();
  }
}
