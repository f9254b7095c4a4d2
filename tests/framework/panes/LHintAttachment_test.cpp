// Hints over panes: shown once the pointer has stayed on the pane, gone when
// it leaves, at a click, after their time, while the program is in the
// background, and with the pane or window they belong to; the box
// stays inside its window and is as tall as its lines.
#include "framework/panes/LHintAttachment.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWindow>
#include <memory>

#include "framework/PaneTest.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/StringLists.h"
#include "framework/panes/LHintMouseTracker.h"

namespace {

constexpr PaneIDT kHinted = 1;
constexpr PaneIDT kPlain = 2;
constexpr ResIDT kHintTexts = 4711;

class HintTest : public PaneTest {
 protected:
  HintTest() {
    window = MakeWindow(SRect(100, 100, 500, 400));
    hinted = new LView(Info(kHinted, SRect(20, 20, 140, 60), window));
    hint = new LHintAttachment("Saves the note");
    hinted->AddAttachment(hint);
    new LView(Info(kPlain, SRect(200, 20, 300, 60), window));
    window->Select();
    QElapsedTimer waited;
    waited.start();
    while (QApplication::activeWindow() != window->GetMacWindow() && waited.elapsed() < 2000) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
  }

  // The mouse moves to the port point of the window, as the desktop tells it.
  void MoveTo(SPoint port) {
    QWindow* handle = window->GetMacWindow()->windowHandle();
    ASSERT_NE(handle, nullptr);
    const QPointF local(port.h, port.v + window->GetMenuBarHeight());
    QMouseEvent move(QEvent::MouseMove, local, handle->mapToGlobal(local), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(handle, &move);
    Pass();
  }
  // One idle pass after that many ticks.
  void Pass(std::uint32_t ticks = 0) {
    clock_.AdvanceTicks(ticks);
    tracker.SpendTime(EventRecord::Null());
  }
  bool Shown() const { return LHintAttachment::CurrentHint() == hint && hint->IsShown(); }

  LHintMouseTracker tracker;
  LWindow* window = nullptr;
  LView* hinted = nullptr;
  LHintAttachment* hint = nullptr;
};

TEST_F(HintTest, TheHintShowsAfterItsDelayAndStaysItsTime) {
  MoveTo(SPoint(50, 40));
  ASSERT_EQ(tracker.LastMoused(), hinted);
  Pass(LHintAttachment::kShowDelay - 1);
  EXPECT_FALSE(Shown());
  Pass(1);
  ASSERT_TRUE(Shown());
  // Below and right of the mouse, as wide as its text and a little more.
  EXPECT_EQ(hint->HintFrame().Left(), 50);
  EXPECT_EQ(hint->HintFrame().Top(), 40 + LHintAttachment::kBelowMouse);
  EXPECT_EQ(hint->HintFrame().Height(), LHintAttachment::LineHeight() + LHintAttachment::kBoxPadding);
  Pass(LHintAttachment::kTimeOutValue - 1);
  EXPECT_TRUE(Shown());
  Pass(1);
  EXPECT_FALSE(Shown());
  // A hint that timed out waits for the pointer to leave and come back.
  Pass(LHintAttachment::kShowDelay * 2);
  MoveTo(SPoint(52, 41));
  Pass(LHintAttachment::kShowDelay * 2);
  EXPECT_FALSE(Shown());
  MoveTo(SPoint(250, 40));
  MoveTo(SPoint(50, 40));
  Pass(LHintAttachment::kShowDelay);
  EXPECT_TRUE(Shown());
}

TEST_F(HintTest, LeavingOrClickingHidesTheHintAndMovingOrTypingDoNot) {
  const auto enter = [&] {
    MoveTo(SPoint(250, 40));
    MoveTo(SPoint(60, 30));
  };
  enter();
  // Moving within the pane neither delays the hint nor hides it.
  Pass(LHintAttachment::kShowDelay / 2);
  MoveTo(SPoint(70, 35));
  Pass(LHintAttachment::kShowDelay - LHintAttachment::kShowDelay / 2);
  ASSERT_TRUE(Shown());
  MoveTo(SPoint(80, 30));
  EXPECT_TRUE(Shown()) << "after a move within the pane";

  QKeyEvent key(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
  QCoreApplication::sendEvent(window->GetMacWindow()->windowHandle(), &key);
  Pass();
  EXPECT_TRUE(Shown()) << "after a key";

  Click(window, SPoint(80, 30));
  EXPECT_FALSE(Shown()) << "after a click";
  MoveTo(SPoint(85, 30));
  Pass(LHintAttachment::kShowDelay * 2);
  EXPECT_FALSE(Shown()) << "a click keeps it away while the pointer stays in the pane";

  enter();
  Pass(LHintAttachment::kShowDelay);
  ASSERT_TRUE(Shown());
  MoveTo(SPoint(250, 40));
  EXPECT_FALSE(Shown()) << "after leaving the pane";
  Pass(LHintAttachment::kShowDelay);
  EXPECT_EQ(LHintAttachment::CurrentHint(), nullptr) << "the plain pane has no hint";
}

TEST_F(HintTest, NoHintShowsWhileTheProgramIsInTheBackground) {
  MoveTo(SPoint(50, 40));
  Pass(LHintAttachment::kShowDelay);
  ASSERT_TRUE(Shown());
  QApplication::setActiveWindow(nullptr);
  Pass();
  EXPECT_FALSE(Shown());
  MoveTo(SPoint(51, 40));
  Pass(LHintAttachment::kShowDelay * 2);
  EXPECT_FALSE(Shown());
}

TEST_F(HintTest, AHintGoesWithItsPaneAndItsWindow) {
  MoveTo(SPoint(50, 40));
  Pass(LHintAttachment::kShowDelay);
  ASSERT_TRUE(Shown());
  delete hinted;
  EXPECT_EQ(LHintAttachment::CurrentHint(), nullptr);
  EXPECT_EQ(tracker.LastMoused(), nullptr);
  Pass(LHintAttachment::kShowDelay);
  EXPECT_EQ(LHintAttachment::CurrentHint(), nullptr);

  // A window that goes takes its panes' hints with it, even while one waits.
  SWindowInfo info;
  info.bounds = SRect(600, 100, 800, 300);
  auto other = std::make_unique<LWindow>(info, nullptr);
  auto* pane = new LView(Info(kHinted, SRect(10, 10, 100, 50), other.get()));
  pane->AddAttachment(new LHintAttachment("Another"));
  other->Select();
  QWindow* handle = other->GetMacWindow()->windowHandle();
  const QPointF local(20, 20 + other->GetMenuBarHeight());
  QMouseEvent move(QEvent::MouseMove, local, handle->mapToGlobal(local), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(handle, &move);
  Pass();
  ASSERT_EQ(tracker.LastMoused(), pane);
  other.reset();
  EXPECT_EQ(tracker.LastMoused(), nullptr);
  Pass(LHintAttachment::kShowDelay);
  EXPECT_EQ(LHintAttachment::CurrentHint(), nullptr);
  EXPECT_FALSE(LHintAttachment::WantsTime());
}

TEST_F(HintTest, TheBoxStaysInsideTheWindowAndIsAsTallAsItsLines) {
  hinted->ResizeFrameTo(400, 300, false);
  hinted->PlaceInSuperImageAt(0, 0, false);
  hinted->RemoveAttachment(hint);
  delete hint;
  hint = new LHintAttachment("one\rtwo\rthree");
  hinted->AddAttachment(hint);
  MoveTo(SPoint(390, 290));
  Pass(LHintAttachment::kShowDelay);
  ASSERT_TRUE(Shown());
  const SRect box = hint->HintFrame();
  EXPECT_EQ(box.Height(), 3 * LHintAttachment::LineHeight() + LHintAttachment::kBoxPadding);
  EXPECT_EQ(box.Right(), 400 - LHintAttachment::kWindowMargin);
  EXPECT_EQ(box.Bottom(), 300 - LHintAttachment::kWindowMargin);
}

TEST_F(HintTest, AHintMayTakeItsTextFromAStringList) {
  StringLists::Register(kHintTexts, {"First", "Second"});
  EXPECT_EQ(LHintAttachment(kHintTexts, 2).GetText(), "Second");
}

}  // namespace
