// Shapes and fills drawn by rectangles, in pixels: through a context and through
// the focused port.
#include <gtest/gtest.h>

#include <QPainter>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "foundation/drawing/StClipRgnState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/UnicodeString.h"
#include "platform/Canvas.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {

const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);

// A context that stands for the current port: the geometry draws through the
// port's pen instead of through it.
class PortStandIn : public DC {
 public:
  bool IsQuickdraw() const override { return true; }
};

// Pixels in the rectangle light enough to be white text on a coloured ground.
int LightPixels(const Canvas& canvas, const SRect& area) {
  int count = 0;
  for (int y = area.Top(); y < area.Bottom(); ++y) {
    // Adds 1 for each light pixel, leaving out the right and bottom edges. By qGray's weights pure
    // red comes to 87 and pure blue to 39, so the gradient's own colours stay well under 200 and
    // only the text counts.
    for (int x = area.Left(); x < area.Right(); ++x) count += qGray(canvas.image.pixel(x, y)) > 200;
  }
  return count;
}

QColor Grey(int level) {
  return QColor(level, level, level);
}

}  // namespace

TEST(SRectShapesDrawingTest, RoundedNoteWithAGradientAndItsNameWrapped) {
  Canvas canvas(240, 140);
  const SRect note(20, 20, 220, 120);
  const std::string name = "Lorrimond lays a long note name out on several lines";
  SRect nameBox = note;
  // The note is 200 by 100, so the box left for the name is 172 by 80, from (34, 30) to (206,
  // 110).
  nameBox.Inset(14, 10);
  int needed = 0;
  int oneLine = 0;
  {
    QuartzDC dc(&canvas.image);
    {
      // The guard's block confines the rounded clip to the gradient; the frame and the name are
      // drawn after it has ended.
      StDrawingState clip(&dc);
      note.ClipRounded(&dc, 16);
      EXPECT_TRUE(note.GradientFill(&dc, "gradient", kRed, kBlue));
    }
    dc.PenSize(2);
    PColor::Black().Stroke(&dc);
    note.FrameRounded(&dc, 16);
    dc.SelectFont("DejaVu Sans", 14);
    PColor::White().Fill(&dc);
    needed = nameBox.NeededHeight(&dc, UnicodeString(name, true));
    // One word that cannot wrap gives the height of a line, so the checks below need no pixel
    // height for the font.
    oneLine = nameBox.NeededHeight(&dc, UnicodeString("Lorrimond", true));
    nameBox.Draw(&dc, name, 1);
  }

  // Outside the rounded corner nothing is drawn; inside, red turns to blue.
  EXPECT_TRUE(canvas.IsWhite(21, 21)) << canvas.Describe(21, 21);
  EXPECT_TRUE(canvas.IsWhite(218, 118)) << canvas.Describe(218, 118);
  // Column 26 lies inside the frame but left of the name's box, which starts at 34, so no glyph
  // can disturb the two samples.
  QColor top = canvas.At(26, 32), bottom = canvas.At(26, 110);
  EXPECT_GT(top.red(), 200);
  EXPECT_LT(top.blue(), 60);
  EXPECT_GT(bottom.blue(), 200);
  EXPECT_LT(bottom.red(), 60);
  EXPECT_EQ(canvas.At(120, 20), QColor(Qt::black)) << "the frame along the top";

  // The name needs three lines, and white glyphs stand on each of them, centred.
  ASSERT_GT(oneLine, 10);
  // Exact equality holds only if the measured height grows by the same step for each line.
  EXPECT_EQ(needed, 3 * oneLine);
  for (int line = 0; line < 3; ++line) {
    const std::int32_t top = nameBox.Top() + line * oneLine;
    EXPECT_GT(LightPixels(canvas, SRect(nameBox.Left(), top, nameBox.Right(), top + oneLine)), 20)
        << "line " << line;
  }
  // Starts two pixels under the third line and runs to the bottom of the box: a fourth line would
  // leave light pixels here.
  EXPECT_EQ(LightPixels(canvas, SRect(nameBox.Left(), nameBox.Top() + 3 * oneLine + 2,
                                      nameBox.Right(), nameBox.Bottom())),
            0);
}

TEST(SRectShapesDrawingTest, ContextShapesFollowTheirOutlines) {
  Canvas canvas(200, 120);
  {
    QuartzDC dc(&canvas.image);
    kBlue.Fill(&dc);
    // The tag points left, with its tip halfway down the left edge at (0, 20), so the corner at
    // (2, 2) stays white while (3, 20) is filled.
    SRect(0, 0, 100, 40).PaintLeftTag(&dc);
    SRect(100, 0, 200, 50).PaintDiamond(&dc);
    SRect(0, 60, 101, 120).PaintOval(&dc);
  }
  EXPECT_TRUE(canvas.IsWhite(2, 2)) << "left of the tag's shoulder";
  EXPECT_EQ(canvas.At(3, 20), QColor(Qt::blue)) << "by the tip";
  EXPECT_EQ(canvas.At(98, 2), QColor(Qt::blue));
  // The diamond's centre is (150, 25) and its half axes are 50 and 25. For (105, 5) the distances
  // are 45/50 + 20/25 = 1.7, more than 1, so the point is outside.
  EXPECT_TRUE(canvas.IsWhite(105, 5));
  EXPECT_EQ(canvas.At(150, 25), QColor(Qt::blue));
  EXPECT_TRUE(canvas.IsWhite(2, 62));
  EXPECT_EQ(canvas.At(50, 90), QColor(Qt::blue));
  // The oval's radius is 50 (101 halved), so its right end is at 100.
  EXPECT_EQ(canvas.At(98, 90), QColor(Qt::blue));
  // Column 100 still belongs to the rectangle, whose right edge is 101, but the oval does not
  // reach it.
  EXPECT_TRUE(canvas.IsWhite(100, 90));
}

TEST(SRectShapesDrawingTest, PortGradientsGoRowByRow) {
  Canvas canvas(40, 40);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    // A fresh port draws in black, so red lets the check after the gradients tell a colour put
    // back from one merely reset.
    kRed.Foreground();
    SRect(0, 0, 10, 4).PlainGradient(PColor::Black(), PColor::White());
    SRect(10, 0, 20, 4).CylinderGradient(PColor::Black(), PColor::White());
    SRect(20, 0, 30, 3).LineFill(PColor::Black(), PColor::White());
    SRect(0, 10, 20, 30).DiagonalGradient(PColor::Black(), PColor::White());
    // The port's colour and pen are its own again afterwards.
    EXPECT_EQ(PColor::GetForeground(), kRed);
    EXPECT_EQ(port.Get().penSize, SPoint(1, 1));
  }
  // Grey 0, 16384, 32768 and 49151 of 65535.
  const int plain[] = {0, 64, 128, 191};
  // c1 at the top, c2 in the middle row.
  const int cylinder[] = {0, 180, 255, 180};
  // The plain gradient mixes by row / height, so row 3 of 4 gets 3/4 of white, 191, and the second
  // colour is not reached. The cylinder's levels follow the sine of half a turn over the height:
  // row 1 gives sin(45°) * 255 = 180, row 2 gives 255 and row 3 gives 180 again.
  for (int row = 0; row < 4; ++row) {
    EXPECT_TRUE(canvas.Near(5, row, Grey(plain[row]), 1)) << canvas.Describe(5, row);
    EXPECT_TRUE(canvas.Near(15, row, Grey(cylinder[row]), 1)) << canvas.Describe(15, row);
  }
  // The line fill's first colour lands on the odd row and the second on the even ones. On a white
  // canvas only the black row can be told from an unpainted one.
  EXPECT_EQ(canvas.At(25, 0), QColor(Qt::white));
  EXPECT_EQ(canvas.At(25, 1), QColor(Qt::black));
  EXPECT_EQ(canvas.At(25, 2), QColor(Qt::white));
  EXPECT_EQ(canvas.At(25, 3), QColor(Qt::white)) << "below the line fill";
  // The diagonal starts black in the top-left corner, ends near white, and keeps
  // inside the rectangle.
  EXPECT_EQ(canvas.At(0, 10), QColor(Qt::black));
  // (19, 29) is the last pixel inside the rectangle, opposite the black corner. (10, 20) is in the
  // middle, so its grey has to lie around 128.
  EXPECT_GT(qGray(canvas.image.pixel(19, 29)), 240);
  EXPECT_GT(qGray(canvas.image.pixel(10, 20)), 100);
  EXPECT_LT(qGray(canvas.image.pixel(10, 20)), 155);
  EXPECT_TRUE(canvas.IsWhite(20, 15));
  EXPECT_TRUE(canvas.IsWhite(5, 30));
}

TEST(SRectShapesDrawingTest, PortBevelLightensTopLeftAndDarkensBottomRight) {
  Canvas canvas(40, 40);
  // 0x8000 of 0xFFFF is level 128, which the edges are compared with below: light ones must lie
  // above it and dark ones below.
  const PColor grey(0x8000, 0x8000, 0x8000);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    SRect(5, 5, 25, 15).Bevel(grey, 0.5);
    EXPECT_EQ(PColor::GetForeground(), PColor::Black());
  }
  // The rectangle covers columns 5 to 24 and rows 5 to 14, so these are its first and last
  // columns, sampled at row 10, away from the corners where two edges meet.
  const int light = qGray(canvas.image.pixel(5, 10)), dark = qGray(canvas.image.pixel(24, 10));
  EXPECT_GT(light, 128);
  EXPECT_LT(dark, 128);
  EXPECT_EQ(canvas.At(15, 5), canvas.At(5, 10)) << "top edge as light as the left";
  EXPECT_EQ(canvas.At(15, 14), canvas.At(24, 10)) << "bottom edge as dark as the right";
  EXPECT_TRUE(canvas.IsWhite(15, 10)) << "the inside is left alone";
  EXPECT_TRUE(canvas.IsWhite(25, 10));
  EXPECT_TRUE(canvas.IsWhite(15, 15));
}

TEST(SRectShapesDrawingTest, PortOvalsRoundedRectanglesAndOutlines) {
  Canvas canvas(200, 120);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    // The shapes below take no context; they draw with the current port's pen, so its size has to
    // be set here first.
    port.Get().penSize = SPoint(2, 2);
    SRect(0, 0, 60, 40).FrameOval();
    SRect(70, 0, 130, 40).PaintRounded(30);
    SRect(140, 0, 200, 40).FrameRounded(30);
    SRect(0, 50, 60, 90).FrameDiamond();
    SRect(70, 50, 130, 90).FrameLeftTag();
    SRect(140, 50, 200, 90).FrameRightTag();
    // Erases the oval framed at the start of the block. The point (30, 1) lies on that outline
    // under the two-pixel pen, so white there shows that the erasing covers the outline too.
    SRect(0, 0, 60, 40).EraseOval();
  }
  EXPECT_TRUE(canvas.IsWhite(30, 1)) << "the erased oval";
  EXPECT_TRUE(canvas.IsWhite(71, 1)) << "outside the rounded corner";
  EXPECT_EQ(canvas.At(100, 20), QColor(Qt::black));
  EXPECT_EQ(canvas.At(170, 0), QColor(Qt::black)) << "the framed top edge";
  EXPECT_TRUE(canvas.IsWhite(170, 20)) << "inside the frame";
  EXPECT_TRUE(canvas.IsWhite(141, 1));
  EXPECT_EQ(canvas.At(30, 50), QColor(Qt::black)) << "the diamond's top point";
  EXPECT_TRUE(canvas.IsWhite(30, 70));
  EXPECT_TRUE(canvas.IsWhite(2, 52));
  EXPECT_EQ(canvas.At(70, 70), QColor(Qt::black)) << "the left tag's tip";
  // The right edge, 200, is outside the rectangle, so the tip's last column is 199.
  EXPECT_EQ(canvas.At(199, 70), QColor(Qt::black)) << "the right tag's tip, pen inside";
  EXPECT_TRUE(canvas.IsWhite(100, 70));
}

TEST(SRectShapesDrawingTest, PortClipsLastAsLongAsTheirGuard) {
  Canvas canvas(100, 60);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    {
      StClipRgnState saved;
      // The clip is narrowed under the guard passed in, and the guard's end puts the old clip
      // back. The paint after it covers the whole canvas, yet only the diamond around (30, 30) may
      // turn black.
      SRect(0, 0, 60, 60).ClipDiamond(saved);
      SRect(0, 0, 100, 60).Paint();
    }
    kBlue.Foreground();
    // This square lies wholly outside the diamond, so it can show up only once the clip is gone.
    // Blue sets it apart from the black paint before it.
    SRect(80, 0, 100, 10).Paint();
  }
  EXPECT_EQ(canvas.At(30, 30), QColor(Qt::black));
  EXPECT_TRUE(canvas.IsWhite(3, 3));
  EXPECT_TRUE(canvas.IsWhite(70, 30)) << "outside the diamond";
  EXPECT_EQ(canvas.At(90, 5), QColor(Qt::blue)) << "the clip is whole again";
}

TEST(SRectShapesDrawingTest, TranslucentPaintThroughThePortBlendsAtTheColoursOpacity) {
  Canvas canvas(40, 40);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    PortStandIn standIn;
    PColor half(0xFFFF, 0, 0);
    half.SetOpacity(0.5);
    SRect(0, 0, 20, 20).PaintTransparent(&standIn, "gradient", half, kBlue);
    // The port still has this pen mode and blend colour after the call. They are read here because
    // the port lasts only to the end of the block.
    EXPECT_EQ(port.Get().penMode, Port::PenMode::kBlend);
    EXPECT_EQ(port.Get().blendColor, PColor::White());
  }
  // The port's black pen at half strength; the colours' channels are not used.
  EXPECT_TRUE(canvas.Near(10, 10, Grey(128), 2)) << canvas.Describe(10, 10);
  EXPECT_TRUE(canvas.IsWhite(20, 10));
}

TEST(SRectShapesDrawingTest, ImagesAreScaledIntoTheRectangle) {
  Canvas canvas(40, 40);
  QImage image(2, 1, QImage::Format_ARGB32);
  image.setPixelColor(0, 0, Qt::red);
  image.setPixelColor(1, 0, Qt::blue);
  {
    QuartzDC dc(&canvas.image);
    // Two pixels stretched over 20 columns give each of them ten: red from 10 to 19 and blue from
    // 20 to 29. The samples at 12 and 28 keep away from the seam, where scaling could mix the
    // colours.
    SRect(10, 10, 30, 20).DrawImage(&dc, &image);
  }
  EXPECT_EQ(canvas.At(12, 15), QColor(Qt::red));
  EXPECT_EQ(canvas.At(28, 15), QColor(Qt::blue));
  EXPECT_TRUE(canvas.IsWhite(15, 21));
}
