/*
 * Checks drawing into an offscreen image, copying it into another, and what inert offscreens
 * answer. Drawing goes between BeginDrawing and EndDrawing, through a context from QuartzDCFor or
 * through the current port, and the tests then read the QImage behind Pixels(). Two coordinate
 * systems meet here: drawing into an offscreen counts from its top left pixel, while the rectangle
 * given to Draw counts in the destination's bounds.
 */
#include "framework/panes/Offscreen.h"

#include <gtest/gtest.h>

#include <QImage>

#include "framework/panes/PaneDrawing.h"
#include "framework/PaneTest.h"
#include "framework/windows/Window.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

namespace {

QColor Pixel(const QImage* image, int x, int y) {
  return image->pixelColor(x, y);
}

// Fills the offscreen through a context made for it.
void Fill(Offscreen* offscreen, const SRect& rect, const PColor& color) {
  // A fatal assertion in a helper returns from the helper alone: if BeginDrawing fails, the
  // calling test goes on with an unfilled image.
  ASSERT_TRUE(offscreen->BeginDrawing());
  {
    // The inner block lets go of the context before EndDrawing closes the drawing.
    auto dc = QuartzDCFor(offscreen);
    rect.Fill(dc.get(), color, 1.0);
  }
  offscreen->EndDrawing();
}

using OffscreenTest = PaneTest;

TEST_F(OffscreenTest, AnOffscreenHasPixelsOfItsBoundsAndAContextFlippedByItsHeight) {
  auto offscreen = Offscreen::Create(SRect(10, 10, 110, 60));
  EXPECT_EQ(offscreen->Bounds(), SRect(10, 10, 110, 60));
  ASSERT_NE(offscreen->Pixels(), nullptr);
  EXPECT_EQ(offscreen->Pixels()->size(), QSize(100, 50));
  EXPECT_EQ(Pixel(offscreen->Pixels(), 0, 0).alpha(), 0);  // transparent to start
  EXPECT_EQ(QuartzDCFor(offscreen.get())->YOffset(), 50);

  // The pixels' (0, 0) is the top left, whatever the bounds.
  Fill(offscreen.get(), SRect(0, 0, 20, 10), PColor(0xFFFF, 0, 0));
  // The 16-bit component 0xFFFF reads back as 255; x = 25 below lies past the fill's right edge at
  // 20.
  EXPECT_EQ(Pixel(offscreen->Pixels(), 5, 5), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(offscreen->Pixels(), 25, 5).alpha(), 0);
}

TEST_F(OffscreenTest, AnOffscreenIsCopiedScaledIntoAnotherAtTheDestinationsCoordinates) {
  auto source = Offscreen::Create(SRect(0, 0, 10, 10));
  Fill(source.get(), SRect(0, 0, 10, 10), PColor(0, 0, 0xFFFF));
  auto destination = Offscreen::Create(SRect(100, 100, 200, 200));
  Fill(destination.get(), SRect(0, 0, 100, 100), PColor::White());
  source->Draw(destination.get(), SRect(120, 130, 140, 150));  // 20 x 20 at (20, 30)
  const QImage* pixels = destination->Pixels();
  EXPECT_EQ(Pixel(pixels, 20, 30), QColor(0, 0, 255));
  // The last pixel inside: 20 + 20 - 1 = 39 and 30 + 20 - 1 = 49.
  EXPECT_EQ(Pixel(pixels, 39, 49), QColor(0, 0, 255));
  EXPECT_EQ(Pixel(pixels, 40, 30), QColor(255, 255, 255));
  EXPECT_EQ(Pixel(pixels, 19, 30), QColor(255, 255, 255));
}

TEST_F(OffscreenTest, InertOffscreensAndMissingDestinationsDoNothing) {
  // Left and right are both 10, so the width is 0 and there are no pixels.
  auto empty = Offscreen::Create(SRect(10, 10, 10, 50));
  EXPECT_EQ(empty->Pixels(), nullptr);
  EXPECT_FALSE(empty->BeginDrawing());
  EXPECT_EQ(QuartzDCFor(empty.get())->GetCG(), nullptr);
  auto huge = Offscreen::Create(SRect(0, 0, 2000000, 2000000));
  EXPECT_FALSE(huge->BeginDrawing());

  auto source = Offscreen::Create(SRect(0, 0, 10, 10));
  source->Draw(empty.get(), SRect(0, 0, 10, 10));
  // The casts choose between the overloads of Draw; a bare nullptr would fit both pointer types.
  source->Draw(static_cast<Offscreen*>(nullptr), SRect(0, 0, 10, 10));
  source->Draw(static_cast<Window*>(nullptr), SRect(0, 0, 10, 10));
  empty->Draw(source.get(), SRect(0, 0, 10, 10));
  // The source was never filled, so a clear pixel shows that copying from the empty offscreen left
  // no mark.
  EXPECT_EQ(Pixel(source->Pixels(), 5, 5).alpha(), 0);

  Offscreen base(SRect(0, 0, 10, 10));
  EXPECT_FALSE(base.BeginDrawing());
  EXPECT_EQ(base.Pixels(), nullptr);
  EXPECT_EQ(QuartzDCFor(&base)->GetCG(), nullptr);
}

TEST_F(OffscreenTest, WhileDrawingTheOffscreenIsTheCurrentPort) {
  auto offscreen = Offscreen::Create(SRect(50, 50, 90, 70));
  // Kept by reference so that its address can show, after EndDrawing, that the very same port is
  // current again.
  Port& outside = Port::Current();
  ASSERT_TRUE(offscreen->BeginDrawing());
  ASSERT_NE(Port::Current().Context(), nullptr);
  PColor(0, 0xFFFF, 0).Foreground();
  SRect(0, 0, 10, 10).Paint();  // A port form, in the pixels' coordinates.
  {
    auto dc = QuartzDCFor(offscreen.get());  // Shares the port's painter.
    SRect(30, 0, 40, 10).Fill(dc.get(), PColor(0xFFFF, 0, 0), 1.0);
  }
  // Still green: the red fill through the context in between leaves the port's foreground colour
  // alone.
  SRect(10, 10, 20, 20).Paint();
  offscreen->EndDrawing();
  EXPECT_EQ(&Port::Current(), &outside);

  const QImage* pixels = offscreen->Pixels();
  EXPECT_EQ(Pixel(pixels, 5, 5), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(pixels, 15, 15), QColor(0, 255, 0));
  EXPECT_EQ(Pixel(pixels, 35, 5), QColor(255, 0, 0));
  EXPECT_EQ(Pixel(pixels, 25, 5).alpha(), 0);
  SRect(20, 0, 30, 10).Paint();  // The port is no longer the offscreen's.
  EXPECT_EQ(Pixel(pixels, 25, 5).alpha(), 0);
}

TEST_F(OffscreenTest, AnOffscreenBeingDrawnTakesCopiesThroughItsPainter) {
  auto source = Offscreen::Create(SRect(0, 0, 10, 10));
  Fill(source.get(), SRect(0, 0, 10, 10), PColor(0, 0, 0xFFFF));
  auto destination = Offscreen::Create(SRect(0, 0, 40, 40));
  // The copy below arrives while this drawing is open, and its pixels are read after EndDrawing.
  ASSERT_TRUE(destination->BeginDrawing());
  source->Draw(destination.get(), SRect(0, 0, 10, 10));
  destination->EndDrawing();
  EXPECT_EQ(Pixel(destination->Pixels(), 5, 5), QColor(0, 0, 255));
}

}  // namespace
