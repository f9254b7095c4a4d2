// Text boxes drawn by rectangles, in pixels: in the focused port's font and
// colour, and through a context with and without a style.
#include <gtest/gtest.h>

#include "foundation/drawing/SFont.h"
#include "foundation/geometry/SRect.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UnicodeString.h"
#include "platform/Canvas.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {

const std::string kLongLine = "a line far too long for the little box it is drawn in";

class PortStandIn : public DC {
 public:
  bool IsQuickdraw() const override { return true; }
};

int RedPixels(const Canvas& canvas, int left, int top, int right, int bottom) {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      QColor c = canvas.At(x, y);
      // The limits are loose enough to count the softened edges of red glyphs, but black fails on
      // its red and white on its green and blue.
      count += c.red() > 150 && c.green() < 100 && c.blue() < 100;
    }
  }
  return count;
}

}  // namespace

TEST(SRectTextDrawingTest, PortTextWrapsOrEndsWithAnEllipsisInsideItsRectangle) {
  Canvas canvas(300, 120);
  {
    QuartzDC dc(&canvas.image);
    StPort port(&dc);
    SFont font(std::string("DejaVu Sans"));
    // Sets the font in the current port, so the port has to be there first.
    font.Use(12);
    SRect(10, 10, 90, 50).Draw(kLongLine, 0);
    SRect(150, 10, 220, 30).DrawLine("WWWWWWWWWWWWWWWWWWWW", 0);
    // Alignment -1 sets the word against the right edge at 290; the first 90 of the 140 columns
    // must stay empty.
    SRect(150, 60, 290, 80).DrawLine("right", -1);
  }
  // Wrapped: ink on the first lines, none past the rectangle's right or bottom.
  EXPECT_GT(canvas.DarkPixels(10, 10, 90, 24), 20);
  EXPECT_GT(canvas.DarkPixels(10, 26, 90, 40), 20);
  EXPECT_EQ(canvas.DarkPixels(90, 0, 150, 120), 0);
  EXPECT_EQ(canvas.DarkPixels(0, 50, 150, 120), 0);
  // One line cut short: it ends in an ellipsis, whose dots sit low where a cut
  // letter W would reach up to the cap height; nothing passes the box.
  EXPECT_EQ(canvas.DarkPixels(220, 0, 300, 50), 0);
  // Walks left from the box's last column to the rightmost one with ink, stopping at the left edge
  // if there is none.
  int last = 219;
  while (last > 150 && canvas.DarkPixels(last, 10, last + 1, 30) == 0) --last;
  EXPECT_GT(last, 200);
  // In the last three inked columns rows 10 to 16 are empty and the ink begins at row 17 or lower,
  // as it does for dots on the baseline.
  EXPECT_EQ(canvas.DarkPixels(last - 2, 10, last + 1, 17), 0);
  EXPECT_GT(canvas.DarkPixels(last - 2, 17, last + 1, 30), 0);
  // Flush right.
  EXPECT_EQ(canvas.DarkPixels(150, 60, 240, 80), 0);
  EXPECT_GT(canvas.DarkPixels(260, 60, 290, 80), 5);
}

TEST(SRectTextDrawingTest, AContextStandingForThePortDrawsAndMeasuresInThePort) {
  Canvas canvas(200, 120);
  QuartzDC dc(&canvas.image);
  StPort port(&dc);
  SFont font(std::string("DejaVu Sans"));
  font.Use(12);
  PortStandIn standIn;
  SRect(10, 10, 190, 40).Draw(&standIn, std::string("drawn in the port"), 0);
  EXPECT_GT(canvas.DarkPixels(10, 10, 190, 40), 20);
  const UnicodeString words("enough words to need more than one line here", true);
  // The rectangle is only 10 high, but only its width matters: the result may be taller than the
  // rectangle.
  const int oneLine = SRect(0, 0, 400, 10).NeededHeight(&standIn, UnicodeString("one", true));
  EXPECT_GT(oneLine, 10);
  EXPECT_GE(SRect(0, 0, 100, 10).NeededHeight(&standIn, words), 3 * oneLine);
  font.Use(24);
  // The same word now measures taller, so the port's font is looked up at each measurement.
  EXPECT_GT(SRect(0, 0, 400, 10).NeededHeight(&standIn, UnicodeString("one", true)), oneLine);
  // A rectangle without width gives a height of 0 for text that is not empty.
  EXPECT_EQ(SRect(0, 0, 0, 10).NeededHeight(&standIn, words), 0);
}

TEST(SRectTextDrawingTest, AStyleSetsFontSizeFacesAndColour) {
  Canvas canvas(300, 120);
  QuartzDC dc(&canvas.image);
  dc.SelectFont("DejaVu Sans", 10);
  PColor::Black().Fill(&dc);
  TextBoxStyle style;
  style.font = "DejaVu Serif";
  style.size = 24;
  style.bold = true;
  style.color = PColor(0xFFFF, 0, 0);
  const SRect plain(0, 0, 300, 40), styled(0, 50, 300, 90);
  // Without a style the text takes the font and fill colour selected in the context, here 10 point
  // black.
  plain.Draw(&dc, UnicodeString("Styled", true), 0, nullptr);
  styled.Draw(&dc, UnicodeString("Styled", true), 0, &style);
  EXPECT_EQ(RedPixels(canvas, 0, 0, 300, 40), 0);
  EXPECT_GT(RedPixels(canvas, 0, 50, 300, 90), 100);
  // Going from size 10 to 24 multiplies the inked area by about 2.4 * 2.4 = 5.8, and bold adds
  // more, so a factor of 3 leaves ample room.
  EXPECT_GT(RedPixels(canvas, 0, 50, 300, 90), 3 * canvas.DarkPixels(0, 0, 300, 40));
  // A style's own leading sets the spacing of the lines.
  FRect tight{0, 0, 40, 0}, loose{0, 0, 40, 0};
  TextBoxStyle spaced;
  spaced.leading = 10;
  // Only the heights are wanted here. Drawing the box writes the height it needs into the
  // rectangle, which starts at 0.
  dc.TextDrawingMode(DC::TextMode::kInvisible);
  dc.DrawTextBox("two\nlines", tight, 0, true, nullptr);
  dc.DrawTextBox("two\nlines", loose, 0, true, &spaced);
  // A leading of 10 adds at least 18 over two lines, so it counts for both lines and not just for
  // the gap between them.
  EXPECT_GE(loose.height, tight.height + 18);
}

TEST(SRectTextDrawingTest, MeasureIsTheWidthOfTheTextInTheSelectedFont) {
  Canvas canvas;
  QuartzDC dc(&canvas.image);
  dc.SelectFont("DejaVu Sans", 12);
  // An empty rectangle will do, since the width of the text does not depend on it.
  const int narrow = SRect().Measure(&dc, UnicodeString("iii", true));
  const int wide = SRect().Measure(&dc, UnicodeString("WWW", true));
  EXPECT_GT(narrow, 3);
  EXPECT_GT(wide, 2 * narrow);
  dc.SelectFont("DejaVu Sans", 24);
  // Doubling the size doubles the width. The 1 allows for rounding: a true width of 35.5 measured
  // as 36 doubles to 71, not 72.
  EXPECT_GE(SRect().Measure(&dc, UnicodeString("WWW", true)), 2 * wide - 1);
  EXPECT_EQ(canvas.DarkPixels(0, 0, 200, 120), 0) << "measuring draws nothing";
}
