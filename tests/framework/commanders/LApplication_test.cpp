/*
 * Drives an application object through start-up, menu commands, quitting and idle time. The
 * fixture registers a five-item menu, and the tests prepare the application before they trigger
 * menu items, send commands or run idle passes. Some tests call SpendIdleTime directly to control
 * when a pass happens; others let Qt's event loop run the real timer. Results are read from the
 * shared log, the state of the menu's actions, the timer and the warnings that the scripted
 * dialogs collect.
 */
#include "framework/commanders/LApplication.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QWidget>

#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/menus/MenuResource.h"
#include "framework/TestCommander.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

constexpr ResIDT kAppMenu = 129;
constexpr CommandT kToolbar = 1005;

// An application that logs the framework commands it is given.
class TestApplicationObject : public LApplication {
 public:
  explicit TestApplicationObject(std::vector<std::string>& log) : log_(log) {}
  bool failsToInitialize = false;

 protected:
  // Logs first and then throws, so the attempt is on record even when preparing fails.
  void Initialize() override {
    log_.push_back("initialize");
    if (failsToInitialize) throw Failure::Code(kAssertionFailed, "no configuration");
  }
  void ShowAboutBox() override { log_.push_back("about"); }
  void DoPreferences() override { log_.push_back("preferences"); }

 private:
  std::vector<std::string>& log_;
};

// A window that can paste while the clipboard holds text.
class PastingCommander : public TestCommander {
 public:
  using TestCommander::TestCommander;
  // The base class answers first and then the paste state is replaced, so it reflects the
  // clipboard at the moment of the question. Mark and name stay as the base class left them.
  void FindCommandStatus(CommandT command, bool& enabled, bool& usesMark, std::uint16_t& mark,
                         std::string& name) override {
    TestCommander::FindCommandStatus(command, enabled, usesMark, mark, name);
    if (command == cmd_Paste) enabled = !QGuiApplication::clipboard()->text().isEmpty();
  }
};

// A periodical that counts the times it gets.
class CountingPeriodical : public LPeriodical {
 public:
  int calls = 0;
  void SpendTime(const EventRecord&) override { ++calls; }
};

// Runs Qt's event loop, and so the real idle timer, until the condition holds
// or a few seconds have passed.
template <typename Condition>
bool RunEventsUntil(Condition condition) {
  // The condition is evaluated again after the loop, so running out of the 5000 milliseconds gives
  // false unless it has just come true. Callers must test the result, as a timeout raises no
  // failure by itself.
  QElapsedTimer waited;
  waited.start();
  while (!condition() && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  return condition();
}

// A repeater that fails every time it gets time.
class FailingRepeater : public LPeriodical {
 public:
  int calls = 0;
  // Counts before it throws, so the number of calls equals the number of failures, which the test
  // compares with the number of warnings.
  void SpendTime(const EventRecord&) override {
    ++calls;
    throw Failure::Code(kNilPointer, "lost its pane");
  }
};

class ApplicationTest : public FrameworkTest {
 protected:
  // The body runs after the application member has been constructed, so the menu has to be in
  // place by PrepareToRun, not by construction. The order of the items fixes the numbers the tests
  // use.
  ApplicationTest() {
    MenuResource::Register(kAppMenu, {"Lorrimond",
                                      {{"About Lorrimond", cmd_About},
                                       {"Preferences", cmd_Preferences},
                                       {"Show Toolbar", kToolbar},
                                       {"Quit", cmd_Quit},
                                       {"Paste", cmd_Paste}}});
    LMenuBar::RegisterResource(LApplication::kInitialMenuBar, {kAppMenu});
  }

  // Shows the window with the application's menu bar, in front; whether it came there.
  bool ShowInFront(QWidget& window) {
    // The new menu bar is a child of the window, which deletes it. The wait for activation matters
    // because a window shortcut reacts to a key only in the active window.
    application.GetMenuBar()->AttachTo(new QMenuBar(&window));
    window.resize(300, 200);
    window.show();
    window.activateWindow();
    return RunEventsUntil([&] { return QApplication::activeWindow() == &window; });
  }

  // Counts from 1 in the order registered above: Item(1) is About, Item(3) the toolbar item and
  // Item(5) Paste.
  QAction& Item(int index) {
    return *ThrowIfNil(application.GetMenuBar()->FetchMenu(kAppMenu))->GetItemAction(index);
  }

  // Declared before the application, which keeps a reference to it: members are built in this
  // order and destroyed in reverse, so the log is still there while the application goes.
  std::vector<std::string> log;
  TestApplicationObject application{log};
};

TEST_F(ApplicationTest, PreparingMakesTheMenuBarAndTheTargetAndStartsTheIdleTimer) {
  ASSERT_TRUE(application.PrepareToRun());

  EXPECT_THAT(log, ElementsAre("initialize"));
  EXPECT_EQ(LCommander::GetTarget(), &application);
  EXPECT_TRUE(application.IsIdleTimerActive());
  EXPECT_TRUE(Item(1).isEnabled());
  EXPECT_TRUE(Item(4).isEnabled());
  // No commander has given a status for the toolbar command, so its item is disabled, while About
  // and Quit are answered by the application itself.
  EXPECT_FALSE(Item(3).isEnabled());
  EXPECT_NE(Dialogs::Installed(), nullptr);  // The scripted ones stay.
  EXPECT_TRUE(dialogs_->Warnings().empty());
}

TEST_F(ApplicationTest, FailureWhilePreparingIsReportedAndStopsTheRun) {
  application.failsToInitialize = true;

  // The failure does not leave Run. It becomes the result 1 and a warning made up of the failure's
  // code and its text.
  EXPECT_EQ(application.Run(), 1);
  EXPECT_FALSE(application.IsIdleTimerActive());
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("The operation could not be completed: 'asrt': no configuration"));
}

TEST_F(ApplicationTest, FrameworkCommandsAreAnsweredAtTheTop) {
  ASSERT_TRUE(application.PrepareToRun());
  // Triggering the Qt action takes the whole way from menu item to command to the overridden
  // method, which calling ProcessCommand would cut short.
  Item(1).trigger();
  Item(2).trigger();

  EXPECT_THAT(log, ElementsAre("initialize", "about", "preferences"));
}

TEST_F(ApplicationTest, QuitGoesAheadOnlyWhenEveryDocumentAgrees) {
  ASSERT_TRUE(application.PrepareToRun());
  auto* document = new TestCommander(&application, "document", log);
  document->agreesToQuit = false;

  // The command counts as handled even when the document refuses, so the result is true both
  // times. IsQuitting is what tells the refusal from the consent.
  EXPECT_TRUE(application.ProcessCommand(cmd_Quit));
  EXPECT_FALSE(application.IsQuitting());
  document->agreesToQuit = true;
  EXPECT_TRUE(application.ProcessCommand(cmd_Quit));
  EXPECT_TRUE(application.IsQuitting());
  EXPECT_FALSE(application.IsIdleTimerActive());
}

TEST_F(ApplicationTest, IdlePassUpdatesTheMenusOnlyWhenMarked) {
  ASSERT_TRUE(application.PrepareToRun());
  auto* window = new TestCommander(&application, "window", log);
  window->statuses[kToolbar] = {true, false, 0, "Hide Toolbar"};
  LCommander::SwitchTarget(window);
  // Switching the target marks the menus for an update. Clearing the mark makes the first pass
  // leave the toolbar item disabled although the window would now enable it. The second pass, with
  // the mark set, takes over state and name and clears the mark again.
  LCommander::SetUpdateCommandStatus(false);

  application.SpendIdleTime();
  EXPECT_FALSE(Item(3).isEnabled());
  LCommander::SetUpdateCommandStatus(true);
  application.SpendIdleTime();
  EXPECT_TRUE(Item(3).isEnabled());
  EXPECT_EQ(Item(3).text(), "Hide Toolbar");
  EXPECT_FALSE(LCommander::GetUpdateCommandStatus());
}

TEST_F(ApplicationTest, IdlePassStartedInsideAnotherDoesNothing) {
  ASSERT_TRUE(application.PrepareToRun());
  class Nesting : public LPeriodical {
   public:
    explicit Nesting(LApplication& application) : application_(application) {}
    int calls = 0;
    void SpendTime(const EventRecord&) override {
      ++calls;
      // Without a guard against re-entry this call would give time to the same periodical again
      // and recurse without end. The inner pass has to return at once, which leaves the count at
      // 1.
      application_.SpendIdleTime();  // As a modal dialog's own loop would.
    }

   private:
    LApplication& application_;
  } nesting(application);
  nesting.StartIdling();

  application.SpendIdleTime();
  EXPECT_EQ(nesting.calls, 1);
}

// The throw happens inside a timer callback, and Qt does not support exceptions passing through
// its event loop. The application therefore has to catch it there and turn it into a warning.
TEST_F(ApplicationTest, FailureInTheIdleTimersCallbackIsCaughtAndWarnedAbout) {
  ASSERT_TRUE(application.PrepareToRun());
  FailingRepeater repeater;
  repeater.StartRepeating();

  // Let Qt's event loop run the real timer until the repeater has failed.
  QElapsedTimer waited;
  waited.start();
  while (repeater.calls == 0 && waited.elapsed() < 5000) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  }
  repeater.StopRepeating();

  ASSERT_GE(repeater.calls, 1);
  // The timer may fire more than once before the loop looks at the count, so the test compares the
  // two numbers and does not expect exactly one warning.
  EXPECT_EQ(dialogs_->Warnings().size(), std::size_t(repeater.calls));
  EXPECT_EQ(dialogs_->Warnings().front(),
            "The operation could not be completed: 'nilP': lost its pane");
}

// The idle timer runs only while something is due: a periodical, the menus'
// status, or a pass after the user's input for the idlers that watch it.
TEST_F(ApplicationTest, TheIdleTimerRunsOnlyWhileSomethingIsDue) {
  ASSERT_TRUE(application.PrepareToRun());
  // PrepareToRun leaves the timer active, so the test first waits for it to go to sleep. Without
  // that, the checks below could pass on the timer's initial state.
  ASSERT_TRUE(RunEventsUntil([&] { return !application.IsIdleTimerActive(); }))
      << "the idle timer runs on with nothing due";
  CountingPeriodical idler;

  // Starting a periodical has to wake the timer at once. After stopping it, the test runs a pass
  // before it expects the timer to be off.
  idler.StartIdling(0.5);
  EXPECT_TRUE(application.IsIdleTimerActive()) << "an idler started";
  idler.StopIdling();
  application.SpendIdleTime();
  EXPECT_FALSE(application.IsIdleTimerActive()) << "the idler stopped";

  LCommander::SetUpdateCommandStatus(true);
  EXPECT_TRUE(application.IsIdleTimerActive()) << "the menus' status is marked";
  application.SpendIdleTime();
  EXPECT_FALSE(application.IsIdleTimerActive()) << "the menus are up to date";

  idler.StartRepeating(0.5);
  // The periodical is still due while idle time is paused, so the pause alone stops the timer, and
  // lifting it must start the timer again without a pass or new input.
  application.PauseIdleTime(true);
  EXPECT_FALSE(application.IsIdleTimerActive()) << "idle time is held back";
  application.PauseIdleTime(false);
  EXPECT_TRUE(application.IsIdleTimerActive()) << "idle time is let go";
  // The passes above came before the periodical's 0.5 interval was over, so the timer can be
  // running without the periodical getting time.
  EXPECT_EQ(idler.calls, 0);
}

TEST_F(ApplicationTest, InputWakesTheIdlersThatWatchItAndThenTheTimerSleeps) {
  ASSERT_TRUE(application.PrepareToRun());
  CountingPeriodical watcher;
  // Watching for input does not count as being due: the timer still goes to sleep, and the watcher
  // has had no time when it does.
  watcher.StartIdlingOnInput();
  ASSERT_TRUE(RunEventsUntil([&] { return !application.IsIdleTimerActive(); }));
  EXPECT_EQ(watcher.calls, 0);
  QWidget target;

  // The key is sent to a bare widget that belongs to no commander, so what wakes the timer is the
  // input itself and not a command or a key handler.
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  QCoreApplication::sendEvent(&target, &shift);

  EXPECT_TRUE(application.IsIdleTimerActive());
  ASSERT_TRUE(RunEventsUntil([&] { return watcher.calls > 0; }));
  // One input is worth one call, after which the timer sleeps again. A second call would mean that
  // the watcher keeps the timer going by itself.
  EXPECT_EQ(watcher.calls, 1);
  EXPECT_FALSE(application.IsIdleTimerActive());
}

}  // namespace

// A command key pressed before the next idle pass acts on the status the last
// command left (as Undo at once followed by Redo), not on the menus' old one.
TEST_F(ApplicationTest, ACommandKeyActsOnTheStatusTheLastCommandLeft) {
  ASSERT_TRUE(application.PrepareToRun());
  QWidget window;
  ASSERT_TRUE(ShowInFront(window));
  Item(3).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
  auto* target = new TestCommander(&application, "window", log);
  target->commands.insert(kToolbar);
  LCommander::SwitchTarget(target);
  // Brings the menu into the old state on purpose: the target has no status for the toolbar
  // command yet, so the item is disabled.
  application.UpdateMenus();
  ASSERT_FALSE(Item(3).isEnabled());

  target->statuses[kToolbar] = {true, false, 0, "Show Toolbar"};
  // No idle pass runs between this mark and the key. Qt does not trigger the shortcut of a
  // disabled action, so the command can arrive only if the menus are updated as the key comes in.
  LCommander::SetUpdateCommandStatus(true);
  QTest::keyClick(&window, Qt::Key_T, Qt::ControlModifier);

  EXPECT_THAT(log, testing::Contains("window obeys 1005"));
}

// Text another program copies, pasted by its key before the next idle pass:
// the menus follow the clipboard, which no command of the program changed.
TEST_F(ApplicationTest, ACommandKeyActsOnWhatTheClipboardHoldsNow) {
  ASSERT_TRUE(application.PrepareToRun());
  QWidget window;
  ASSERT_TRUE(ShowInFront(window));
  Item(5).setShortcut(QKeySequence(Qt::CTRL | Qt::Key_V));
  auto* target = new PastingCommander(&application, "window", log);
  target->commands.insert(cmd_Paste);
  LCommander::SwitchTarget(target);
  QGuiApplication::clipboard()->clear();
  application.UpdateMenus();
  // Removes the mark that switching the target set. The test sets no new one when the text
  // arrives, so the key cannot rely on the mark to get Paste enabled.
  LCommander::SetUpdateCommandStatus(false);
  ASSERT_FALSE(Item(5).isEnabled());

  QGuiApplication::clipboard()->setText("Ann\tLeeds\n");
  QTest::keyClick(&window, Qt::Key_V, Qt::ControlModifier);

  EXPECT_THAT(log, testing::Contains("window obeys " + std::to_string(cmd_Paste)));
}
