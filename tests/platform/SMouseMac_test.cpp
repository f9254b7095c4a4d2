// Mouse tracking over Qt: synthetic presses, moves and releases of a window on
// the offscreen platform, sent while a tracking loop waits.
#include "platform/SMouseMac.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "foundation/seams/SMouse.h"
#include "platform/GuiApplication.h"
#include "platform/Port.h"

namespace {

class SMouseMacTest : public testing::Test {
 protected:
  SMouseMacTest() : window_(std::make_unique<QWindow>()) {
    window_->setGeometry(40, 30, 200, 120);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    const QPoint origin = window_->mapToGlobal(QPoint(0, 0));
    port_ = std::make_unique<StPort>(nullptr, SPoint(origin.x(), origin.y()));
  }
  ~SMouseMacTest() override {
    if (QGuiApplication::mouseButtons() != Qt::NoButton) {
      QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(1, 1));
    }
  }

  // Runs the action once the tracking loop waits.
  static void Soon(std::function<void()> action) { QTimer::singleShot(0, std::move(action)); }

  // Made first: windows need the application.
  struct Application {
    Application() { EnsureGuiApplication(); }
  } application_;
  std::unique_ptr<QWindow> window_;
  std::unique_ptr<StPort> port_;
};

}  // namespace

TEST_F(SMouseMacTest, TracksMovesUntilTheButtonGoesUp) {
  QTest::mousePress(window_.get(), Qt::LeftButton, {}, QPoint(10, 10));
  SPoint where;
  Soon([this] { QTest::mouseMove(window_.get(), QPoint(30, 20)); });
  EXPECT_TRUE(SMouse::IsDown(where, 5.0));
  EXPECT_EQ(where, SPoint(30, 20)) << "in the port's coordinates";
  Soon([this] { QTest::mouseRelease(window_.get(), Qt::LeftButton, {}, QPoint(31, 22)); });
  EXPECT_FALSE(SMouse::IsDown(where));
  EXPECT_EQ(where, SPoint(31, 22));
  // Already up: false at once.
  EXPECT_FALSE(SMouse::IsDown());
}

TEST_F(SMouseMacTest, AHeldButtonIsStillDownWhenTheTimeIsUp) {
  QTest::mousePress(window_.get(), Qt::LeftButton, {}, QPoint(10, 10));
  SPoint where;
  EXPECT_TRUE(SMouse::IsDown(where, 0.05));
  EXPECT_TRUE(SMouse::IsDown(where, 0));
  // A second button going down is a change, not the end.
  Soon([this] { QTest::mousePress(window_.get(), Qt::RightButton, {}, QPoint(12, 10)); });
  EXPECT_EQ(SMouse::Impl().Track(where, 5.0), SMouseImpl::Tracking::kButtonChanged);
  Soon([this] { QTest::mouseRelease(window_.get(), Qt::RightButton, {}, QPoint(12, 10)); });
  EXPECT_TRUE(SMouse::IsDown(where, 5.0));
}

TEST_F(SMouseMacTest, DoubleClickTimeInTicks) {
  const int milliseconds = QGuiApplication::styleHints()->mouseDoubleClickInterval();
  EXPECT_EQ(SMouse::DoubleClickTime(), std::uint32_t(std::lround(milliseconds * 0.06)));
}
