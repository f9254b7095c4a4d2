/*
 * Checks how a style run narrows what it is given: sizes become whole numbers, face bits switch
 * one by one, colours keep full channels.
 */
#include "model/content/StyleElement.h"

#include <gtest/gtest.h>

TEST(StyleElementTest, FontSizesRoundHalfAwayFromZeroAndStayInSixteenBits) {
  const struct {
    double size;
    double stored;
  } cases[] = {{12.0, 12}, {11.5, 12},   {12.49, 12},   {-11.5, -12},
               {0.4, 0},   {1e6, 32767}, {-1e6, -32768}};
  for (const auto& c : cases) {
    StyleElement run;
    run.SetFontSize(c.size);
    EXPECT_EQ(run.FontSize(), c.stored) << c.size;
  }
}

TEST(StyleElementTest, FaceSettersChangeOnlyTheirBit) {
  StyleElement run;
  // 0x40 is a bit these setters do not touch: 0x40 + 1 for bold + 4 for underline is 0x45, and
  // trading bold for italic, 2, gives 0x46.
  run.SetFace(0x40);
  run.SetBold(true);
  run.SetUnderline(true);
  EXPECT_EQ(run.Face(), 0x45);
  EXPECT_TRUE(run.Bold());
  EXPECT_FALSE(run.Italic());
  run.SetBold(false);
  run.SetItalic(true);
  EXPECT_EQ(run.Face(), 0x46);
  EXPECT_TRUE(run.Italic());
  EXPECT_TRUE(run.Underline());
}

TEST(StyleElementTest, ColourKeepsItsChannels) {
  StyleElement run;
  run.SetColor(PColor(0x1234, 0x5678, 0x9ABC));
  EXPECT_EQ(run.Color(), PColor(0x1234, 0x5678, 0x9ABC));
  EXPECT_EQ(StyleElement().Color(), PColor::Black());
}
