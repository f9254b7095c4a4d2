/*
 * Checks the guard that switches text anti-aliasing on or off for a scope and restores the earlier
 * state at its end. The flags are read back directly, the effect on the painter of the current
 * port through its render hint, and the effect on pixels by counting the greys in drawn text.
 */
#include "prefs/desktop/StQDAntiAliasing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <set>

#include "framework/FrameworkTest.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {

class AntiAliasingTest : public FrameworkTest {
 protected:
  AntiAliasingTest() : image_(200, 60, QImage::Format_RGB32) { image_.fill(Qt::white); }

  // The number of different greys in text drawn into the image.
  int GreysOfText() {
    image_.fill(Qt::white);
    // Black on white gives just the greys 0 and 255 unless edges are smoothed, so a count of 2
    // means no anti-aliasing.
    FRect box{4, 4, 190, 50};
    dc_.SelectFont("DejaVu Sans", 24);
    dc_.SetRGBFillColor(0, 0, 0, 1);
    dc_.DrawTextBox("Anti-aliased?", box, 0, false, nullptr);
    std::set<int> greys;
    for (int y = 0; y < image_.height(); ++y) {
      for (int x = 0; x < image_.width(); ++x) greys.insert(qGray(image_.pixel(x, y)));
    }
    return int(greys.size());
  }

  // Each member is built on the one before it, and they go in reverse, so the painter ends before
  // its image does. Keep this order.
  QImage image_;
  QPainter painter_{&image_};
  QuartzDC dc_{&painter_};
  StPort port_{&dc_};
};

TEST_F(AntiAliasingTest, NestedGuardsPutTheFlagsBackInReverseOrder) {
  EXPECT_EQ(StQDAntiAliasing::Flags(), 0);
  {
    const StQDAntiAliasing on(true);
    EXPECT_EQ(StQDAntiAliasing::Flags(), 7);
    EXPECT_TRUE(painter_.testRenderHint(QPainter::TextAntialiasing));
    {
      const StQDAntiAliasing off(false);
      EXPECT_EQ(StQDAntiAliasing::Flags(), 0);
      EXPECT_FALSE(painter_.testRenderHint(QPainter::TextAntialiasing));
      {
        const StQDAntiAliasing onAgain(true);
        EXPECT_EQ(StQDAntiAliasing::Flags(), 7);
      }
      EXPECT_EQ(StQDAntiAliasing::Flags(), 0);
      EXPECT_FALSE(painter_.testRenderHint(QPainter::TextAntialiasing));
    }
    EXPECT_EQ(StQDAntiAliasing::Flags(), 7);
    EXPECT_TRUE(painter_.testRenderHint(QPainter::TextAntialiasing));
  }
  EXPECT_EQ(StQDAntiAliasing::Flags(), 0);
}

TEST_F(AntiAliasingTest, TextWithoutAntiAliasingIsBlackAndWhite) {
  {
    const StQDAntiAliasing off(false);
    EXPECT_EQ(GreysOfText(), 2);
  }
  const StQDAntiAliasing on(true);
  EXPECT_GT(GreysOfText(), 2);
}

TEST_F(AntiAliasingTest, WithoutAPortOnlyTheFlagsChange) {
  // Takes the place of the fixture's port, leaving the guard no painter to set a hint on.
  const StPort none(nullptr);
  const StQDAntiAliasing on(true);
  EXPECT_EQ(StQDAntiAliasing::Flags(), 7);
}

}  // namespace
