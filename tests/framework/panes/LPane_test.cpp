/*
 * Sends mouse events to a shown window and checks which pane receives them, in what coordinates
 * and with what click count. Each RecordingPane writes what it hears into the shared log, so
 * comparing the whole log also proves that no other pane heard the event. A click goes to the
 * deepest pane under the mouse, then past its attachments and only then to the pane itself. The
 * fixture's clock stands in for the program's time, while a press may carry a time of its own.
 */
#include "framework/panes/LPane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "framework/commanders/LAttachment.h"
#include "framework/PaneTest.h"
#include "framework/RecordingPane.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A shown window at (200, 100) with a view that holds a pane, and a second
// view beside it scrolled by (30, 10).
class ClickTest : public PaneTest {
 protected:
  // The inner frame is given in the outer view's coordinates, so in the port it starts at 10 + 50
  // = 60 on both axes and ends at 110.
  ClickTest() {
    window = MakeWindow(SRect(200, 100, 600, 400));
    outer = new RecordingPane(Info(1, SRect(10, 10, 210, 210), window), "outer", log);
    inner = new RecordingPane(Info(2, SRect(50, 50, 100, 100), outer), "inner", log);
    SViewInfo scrolled;
    scrolled.imageWidth = 500;
    scrolled.imageHeight = 500;
    scrolled.scrollPosition = SPoint(30, 10);
    side = new RecordingPane(Info(3, SRect(250, 10, 350, 110), window), "side", log,
                             PColor::White(), scrolled);
    window->Show();
  }

  LWindow* window;
  RecordingPane* outer;
  RecordingPane* inner;
  RecordingPane* side;
};

// Local is port minus the pane's corner plus its scroll position: for the inner pane (65 - 60, 70
// - 60) = (5, 10), for the scrolled one (260 - 250 + 30, 20 - 10 + 10) = (40, 20). The fourth
// click hits no pane and leaves no entry.
TEST_F(ClickTest, AClickReachesThePaneUnderTheMouseInItsLocalCoordinates) {
  Click(window, SPoint(65, 70));    // in the inner pane
  Click(window, SPoint(20, 150));   // in the outer view only
  Click(window, SPoint(260, 20));   // in the scrolled view
  Click(window, SPoint(380, 250));  // on the window's own background
  EXPECT_THAT(log, ElementsAre("inner click (5,10) port (65,70) count 1",
                               "outer click (10,140) port (20,150) count 1",
                               "side click (40,20) port (260,20) count 1"));
}

TEST_F(ClickTest, QuickClicksNearEachOtherOnOnePaneCountUp) {
  Click(window, SPoint(65, 70));
  clock_.AdvanceTicks(5);
  Click(window, SPoint(66, 71));
  clock_.AdvanceTicks(5);
  Click(window, SPoint(66, 71));
  clock_.AdvanceTicks(600);  // longer than any double-click time
  Click(window, SPoint(66, 71));
  clock_.AdvanceTicks(5);
  // Only 5 ticks have passed, so it is the change of pane that starts the count again at 1.
  Click(window, SPoint(20, 150));  // another pane
  EXPECT_THAT(log, ElementsAre("inner click (5,10) port (65,70) count 1",
                               "inner click (6,11) port (66,71) count 2",
                               "inner click (6,11) port (66,71) count 3",
                               "inner click (6,11) port (66,71) count 1",
                               "outer click (10,140) port (20,150) count 1"));
}

// A double click is the person's: told by when the desktop says each press
// came, not by when a busy program got round to it.
TEST_F(ClickTest, ClicksCountByTheDesktopsTimeOfEachPress) {
  // The last argument is the time of the press. 150 after the first it still counts as a double
  // click although 600 ticks went by in the program; 2850 later it does not, although the clock
  // moved by a single tick.
  Click(window, SPoint(65, 70), Qt::LeftButton, Qt::NoModifier, 10000);
  clock_.AdvanceTicks(600);  // the program was busy between the presses
  Click(window, SPoint(65, 70), Qt::LeftButton, Qt::NoModifier, 10150);
  clock_.AdvanceTicks(1);
  Click(window, SPoint(65, 70), Qt::LeftButton, Qt::NoModifier, 13000);
  EXPECT_THAT(log, ElementsAre("inner click (5,10) port (65,70) count 1",
                               "inner click (5,10) port (65,70) count 2",
                               "inner click (5,10) port (65,70) count 1"));
}

TEST_F(ClickTest, TheRightButtonClicksWithTheControlKey) {
  Click(window, SPoint(65, 70), Qt::RightButton);
  EXPECT_THAT(log, ElementsAre("inner click (5,10) port (65,70) count 1 control"));
}

// The outer view lies under the same point, so an empty log shows that the click does not fall
// through to it.
TEST_F(ClickTest, ADisabledPaneTakesNoClickAndPassesNoneOn) {
  inner->Disable();
  Click(window, SPoint(65, 70));
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ClickTest, ThePaneIsFocusedWhileItHandlesAClick) {
  Click(window, SPoint(260, 20));
  EXPECT_EQ(side->focusedOrigin, side->LocalOriginOnScreen());
  // The local origin on the screen is window plus frame minus scroll, here (420, 100); drawing
  // during the click relies on this focus.
  EXPECT_EQ(side->focusedOrigin, SPoint(200 + 250 - 30, 100 + 10 - 10));
}

TEST_F(ClickTest, AnAttachmentHearsTheClickFirstAndMayKeepItFromThePane) {
  class Swallow : public LAttachment {
   public:
    // The false keeps the click from going on to the pane once this attachment has run, so the log
    // has no "inner click" entry.
    explicit Swallow(std::vector<std::string>& log) : LAttachment(msg_Click, false), log_(log) {}

   protected:
    void ExecuteSelf(MessageT, void* ioParam) override {
      // For msg_Click the untyped parameter is the mouse event, with its point already in the
      // pane's own coordinates.
      const auto* event = static_cast<SMouseDownEvent*>(ioParam);
      log_.push_back("attachment hears (" + std::to_string(event->whereLocal.h) + "," +
                     std::to_string(event->whereLocal.v) + ")");
    }

   private:
    std::vector<std::string>& log_;
  };
  inner->AddAttachment(new Swallow(log));
  Click(window, SPoint(65, 70));
  EXPECT_THAT(log, ElementsAre("attachment hears (5,10)"));
}

TEST_F(ClickTest, MovingTheMouseOverAPaneAdjustsIt) {
  QWindow* handle = window->GetMacWindow()->windowHandle();
  // The pane is told the port point (70, 75), not its local (10, 15), so here the log differs from
  // that of a click.
  const QPointF local(70, 75);
  QMouseEvent move(QEvent::MouseMove, local, handle->mapToGlobal(local.toPoint()), Qt::NoButton,
                   Qt::NoButton, Qt::NoModifier);
  // Sent to the window handle and not to a widget, so that Qt itself finds the widget under the
  // point.
  QCoreApplication::sendEvent(handle, &move);
  EXPECT_THAT(log, ElementsAre("inner mouse at (70,75)"));
}

}  // namespace
