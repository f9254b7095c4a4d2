/*
 * These cases draw an icon file through a port and check which pixels it reached. The fixture
 * writes a red square of 16 x 16 into a temporary folder, and Draw sets up painter, context and
 * port around one SIcon::Draw call. The canvas can be read as soon as Draw returns, since all
 * three have ended by then.
 */
#include "platform/SIconQt.h"

#include <gtest/gtest.h>

#include <QPainter>

#include "foundation/files/SFile.h"
#include "foundation/drawing/SIcon.h"
#include "foundation/geometry/SRect.h"
#include "platform/Canvas.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"
#include "support/TemporaryFolder.h"

namespace {

class SIconDrawTest : public testing::Test {
 protected:
  SIconDrawTest() {
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // EXPECT and not ASSERT, because ASSERT returns from the function and a constructor does not
    // allow that.
    EXPECT_TRUE(red.save(QString::fromStdString((folder_ / "red.png").string())));
  }

  // Draws the icon into the canvas in the rectangle through a port.
  void Draw(const SIcon& icon, const SRect& rect, int transform = SIcon::kTransformNone) {
    // The order matters: the port refers to the context and the context borrows the painter, and
    // they are destroyed in the opposite order.
    QPainter painter(&canvas_.image);
    QuartzDC dc(&painter);
    const StPort port(&dc);
    icon.Draw(rect, transform);
  }

  TemporaryFolder folder_;
  Canvas canvas_{100, 60};
};

TEST_F(SIconDrawTest, TheIconIsCentredInTheRectangle) {
  const SIcon icon(SFile::At(folder_ / "red.png"));
  ASSERT_TRUE(icon.Exists());
  Draw(icon, SRect(10, 10, 50, 40));
  // 16 x 16 centred in 40 x 30: from (22, 17) to (38, 33).
  EXPECT_TRUE(canvas_.Near(22, 17, Qt::red)) << canvas_.Describe(22, 17);
  EXPECT_TRUE(canvas_.Near(37, 32, Qt::red)) << canvas_.Describe(37, 32);
  // Each of these four pixels lies one step outside a different side: left, right, top and bottom.
  EXPECT_TRUE(canvas_.IsWhite(21, 17));
  EXPECT_TRUE(canvas_.IsWhite(38, 32));
  EXPECT_TRUE(canvas_.IsWhite(22, 16));
  EXPECT_TRUE(canvas_.IsWhite(37, 33));
}

TEST_F(SIconDrawTest, ARectangleSmallerThanTheIconShrinksIt) {
  const SIcon icon(SFile::At(folder_ / "red.png"));
  // At its full size the icon would be centred from -4 to 12 and would cover (8, 8); white there
  // shows that it was scaled to 8 x 8.
  Draw(icon, SRect(0, 0, 8, 8));
  EXPECT_TRUE(canvas_.Near(0, 0, Qt::red));
  EXPECT_TRUE(canvas_.Near(7, 7, Qt::red));
  EXPECT_TRUE(canvas_.IsWhite(8, 8));
}

TEST_F(SIconDrawTest, ADisabledIconIsNotDrawnInItsOwnColour) {
  const SIcon icon(SFile::At(folder_ / "red.png"));
  Draw(icon, SRect(0, 0, 16, 16), SIcon::kTransformDisabled);
  EXPECT_FALSE(canvas_.IsWhite(8, 8));
  // The exact look is left open: something is drawn, but it differs from plain red by more than
  // 20.
  EXPECT_FALSE(canvas_.Near(8, 8, Qt::red, 20)) << canvas_.Describe(8, 8);
}

TEST_F(SIconDrawTest, AMissingIconDrawsNothing) {
  const SIcon missing(SFile::At(folder_ / "missing.png"));
  Draw(missing, SRect(0, 0, 100, 60));
  // An icon of 16 x 16 centred in this rectangle would cover columns 42 to 57 and rows 22 to 37,
  // so the middle pixel would give it away.
  EXPECT_EQ(canvas_.image.pixelColor(50, 30), QColor(Qt::white));
  EXPECT_EQ(missing.Get(), nullptr);
  EXPECT_EQ(missing.Detach(), nullptr);
}

}  // namespace
