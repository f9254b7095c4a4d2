/*
 * Checks where drawing by panes, contexts and offscreens lands in a window, by grabbing the
 * window's widget as an image and reading its pixels. A pane draws in local coordinates, which its
 * place in the window and its scroll position turn into port coordinates. What is drawn outside
 * painting lies over the panes in the window's port buffer, and stays in later grabs until that
 * area is refreshed or invalidated.
 */
#include "framework/panes/PaneDrawing.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QWidget>

#include "foundation/geometry/SPolygon.h"
#include "framework/panes/Offscreen.h"
#include "framework/PaneTest.h"
#include "framework/panes/PortBuffer.h"
#include "framework/RecordingPane.h"
#include "framework/windows/Window.h"
#include "platform/QuartzDC.h"

namespace {

const PColor kRed(0xFFFF, 0, 0);
const PColor kBlue(0, 0, 0xFFFF);
const PColor kGreen(0, 0xFFFF, 0);

// A view that draws a black square at (100, 100)-(140, 140) of its image
// through a context made for it, over its grey background.
class SquarePane : public LView {
 public:
  SquarePane(const SPaneInfo& info, const SViewInfo& view) : LView(info, view) {}
  // Empty until the first DrawSelf, then tells whether the context made there had a painter.
  std::string drawnWith;

 protected:
  void DrawSelf() override {
    auto dc = QuartzDCFor(this);
    drawnWith = dc->GetCG() != nullptr ? "painter" : "nothing";
    // The frame in image coordinates, so the grey covers the part scrolled into view, here (80,
    // 80)-(150, 160).
    LocalFrame(this).Fill(dc.get(), PColor::Gray(3), 1.0);
    SRect(100, 100, 140, 140).Fill(dc.get(), PColor::Black(), 1.0);
    // Drawing beyond the frame stays within it.
    SRect(-500, -500, 0, 0).Fill(dc.get(), kGreen, 1.0);
  }
};

// A shown window with a red pane holding a blue one, and a scrolled view.
class DrawingTest : public PaneTest {
 protected:
  DrawingTest() {
    window = MakeWindow(SRect(50, 50, 250, 200));
    red = new RecordingPane(Info(1, SRect(10, 10, 110, 90), window), "red", log, kRed);
    blue = new RecordingPane(Info(2, SRect(20, 20, 50, 40), red), "blue", log, kBlue);
    // The frame of 70 x 80 is a view into an image of 400 x 400. Scrolled to 80, the square's left
    // edge at image 100 shows at frame 20, and at port 120 + 20 = 140.
    SViewInfo scrolled;
    scrolled.imageWidth = 400;
    scrolled.imageHeight = 400;
    scrolled.scrollPosition = SPoint(80, 80);
    square = new SquarePane(Info(3, SRect(120, 10, 190, 90), window), scrolled);
    window->Show();
  }

  // A grab is a snapshot, so a test renders again after each change it wants to see. Pixel
  // positions equal port coordinates as long as the widget's device pixel ratio is 1.
  QImage Render() const { return window->GetWidget()->grab().toImage(); }

  LWindow* window;
  RecordingPane* red;
  RecordingPane* blue;
  SquarePane* square;
};

TEST_F(DrawingTest, PanesDrawThemselvesInTheirLocalCoordinates) {
  const QImage image = Render();
  EXPECT_EQ(image.pixelColor(15, 15), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(109, 89), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(35, 35), QColor(0, 0, 255));  // blue at (30, 30)-(60, 50)
  EXPECT_EQ(image.pixelColor(59, 49), QColor(0, 0, 255));
  EXPECT_EQ(image.pixelColor(60, 50), QColor(255, 0, 0));
  // The square at image (100, 100) shows at frame (20, 20): port (140, 30).
  EXPECT_EQ(image.pixelColor(140, 30), QColor(0, 0, 0));
  // The square's last pixel: 140 + 40 - 1 = 179 and 30 + 40 - 1 = 69.
  EXPECT_EQ(image.pixelColor(179, 69), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(139, 30), QColor(204, 204, 204));
  EXPECT_EQ(image.pixelColor(120, 10), QColor(204, 204, 204));  // no green spilled over
  EXPECT_EQ(square->drawnWith, "painter");
  EXPECT_GT(red->draws, 0);
  EXPECT_GT(blue->draws, 0);
}

TEST_F(DrawingTest, ScrollingShowsAnotherPartOfTheImage) {
  // The scroll position goes from 80 to 90, so the square moves left to port 130 up to 170, and x
  // = 175 is background.
  square->ScrollImageBy(10, 0, true);
  const QImage image = Render();
  EXPECT_EQ(image.pixelColor(130, 30), QColor(0, 0, 0));
  EXPECT_EQ(image.pixelColor(175, 30), QColor(204, 204, 204));
}

TEST_F(DrawingTest, DrawingOutsidePaintingLiesOverThePaneUntilItIsRefreshed) {
  {
    auto dc = QuartzDCFor(blue);
    SRect(0, 0, 1000, 1000).Fill(dc.get(), kGreen, 1.0);  // cut to the blue pane
  }
  QImage image = Render();
  EXPECT_EQ(image.pixelColor(35, 35), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(60, 50), QColor(255, 0, 0));
  blue->Refresh();
  image = Render();
  EXPECT_EQ(image.pixelColor(35, 35), QColor(0, 0, 255));
}

TEST_F(DrawingTest, AnOffscreenCopiedIntoTheWindowShowsUntilThePanesAreDrawnAgain) {
  auto offscreen = Offscreen::Create(SRect(0, 0, 20, 20));
  {
    // Without BeginDrawing: a context made for the offscreen is enough to fill it.
    auto dc = QuartzDCFor(offscreen.get());
    SRect(0, 0, 20, 20).Fill(dc.get(), kGreen, 1.0);
  }
  Window handle(window);
  offscreen->Draw(&handle, SRect(100, 100, 140, 120));  // scaled to 40 x 20
  QImage image = Render();
  EXPECT_EQ(image.pixelColor(100, 100), QColor(0, 255, 0));
  EXPECT_EQ(image.pixelColor(139, 119), QColor(0, 255, 0));
  EXPECT_NE(image.pixelColor(140, 100), QColor(0, 255, 0));
  // The window is 250 - 50 = 200 wide and 200 - 50 = 150 high, so this invalidates its whole area.
  window->InvalPortRect(SRect(0, 0, 200, 150));
  image = Render();
  EXPECT_NE(image.pixelColor(100, 100), QColor(0, 255, 0));
}

TEST_F(DrawingTest, AContextForAPaneWithoutAWindowIsInert) {
  LView loose(Info(9, SRect(0, 0, 40, 30), nullptr));
  auto dc = QuartzDCFor(&loose);
  EXPECT_EQ(dc->GetCG(), nullptr);
  EXPECT_EQ(loose.DrawingYOffset(), 46);
  EXPECT_EQ(QuartzDCFor(static_cast<LPane*>(nullptr))->GetCG(), nullptr);
  // The height of the window, 200 - 50, and not the red pane's own 80.
  EXPECT_EQ(QuartzDCFor(red)->YOffset(), 150);
}

TEST_F(DrawingTest, APanesLocalFrame) {
  // A plain pane has no image of its own, so its local frame is its place in the red view.
  auto* plain = new LPane(Info(4, SRect(5, 5, 15, 15), red));
  EXPECT_EQ(LocalFrame(plain), SRect(5, 5, 15, 15));  // its view's coordinates
  EXPECT_EQ(LocalFrame(blue), SRect(0, 0, 30, 20));   // a view's own image
  EXPECT_EQ(LocalFrame(square), SRect(80, 80, 150, 160));
  EXPECT_EQ(LocalFrame(nullptr), SRect(0, 0, 0, 0));
}

TEST_F(DrawingTest, ARefreshedPolygonTakesAwayWhatLayOverItsArea) {
  {
    auto dc = QuartzDCFor(red);
    SRect(0, 0, 1000, 1000).Fill(dc.get(), kGreen, 1.0);
  }
  SPolygon triangle;
  triangle.Add(60, 60);
  triangle.Add(80, 60);
  triangle.Add(70, 75);
  RefreshPolygon(triangle, red);
  RefreshPolygon(triangle, nullptr);
  // Read with no Render in between: RefreshPolygon itself takes the area out of the covered
  // region, before the window is painted again.
  const QRegion covered = window->GetPortBuffer().Covered();
  // The triangle lies at port (70, 70)-(90, 85).
  EXPECT_FALSE(covered.contains(QPoint(80, 75)));
  EXPECT_FALSE(covered.contains(QPoint(90, 85)));  // the outline's edge
  // Outside the triangle, at the red pane's (20, 20), the green still lies on top.
  EXPECT_TRUE(covered.contains(QPoint(30, 30)));
}

}  // namespace
