#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "app/ApplicationMenus.h"
#include "app/PlacardExportProgress.h"
#include "framework/PaneTest.h"
#include "framework/commanders/LApplication.h"
#include "framework/commanders/LPeriodical.h"
#include "support/FakeClock.h"

class PlacardExportProgressTest : public PaneTest {};

TEST_F(PlacardExportProgressTest, OnlyTheCancelKeystrokeStopsAnExport) {
  struct Case {
    int key;
    Qt::KeyboardModifiers modifiers;
    bool cancels;
  };
  const Case cases[] = {
      {Qt::Key_Period, Qt::ControlModifier, true},
      {Qt::Key_Escape, Qt::NoModifier, true},
      {Qt::Key_Period, Qt::NoModifier, false},
      {Qt::Key_A, Qt::ControlModifier, false},
  };
  ApplicationMenus::Register();
  LApplication application;
  ASSERT_TRUE(application.PrepareToRun());
  // Something waiting for idle time, so that the idle timer runs between exports.
  struct Idler : LPeriodical {
    void SpendTime(const EventRecord&) override {}
  } idler;
  idler.StartIdling(1.0);
  QWidget target;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    PlacardExportProgress progress(&application);
    progress.Open("Exporting 3 pages.", 3);
    EXPECT_FALSE(application.IsIdleTimerActive());
    QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, c.key, c.modifiers));
    EXPECT_EQ(progress.CancelPressed(), c.cancels);
    progress.Advance(1);
    progress.Close();
    EXPECT_TRUE(application.IsIdleTimerActive());
  }
}

// Painting the placard every few small pages cost an export a fifth of its
// time: the desktop's events come in once a look's ticks have passed, however
// many pages that took, and the cancel keystroke is heard at the next look.
TEST_F(PlacardExportProgressTest, TheDesktopsEventsComeInOnceALooksTicksHavePassed) {
  FakeClockScope clock(STime(1, 1, 2010));
  constexpr long kPages = 64;
  // A tick passes every fourth page.
  constexpr long kPagesPerTick = 4;
  constexpr long kPagesPerLook = kPagesPerTick * PlacardExportProgress::kTicksPerLook;
  // Counts the passes that delivered its events: one event is posted per page.
  struct Passes : QObject {
    bool event(QEvent*) override {
      if (page != lastPass) ++passes;
      lastPass = page;
      return true;
    }
    long page = 0;
    long lastPass = -1;
    long passes = 0;
  } counter;
  QWidget target;
  PlacardExportProgress progress;
  progress.Open("Exporting 64 pages.", kPages);
  long heard = -1;
  for (long page = 0; page < kPages; ++page) {
    counter.page = page;
    QCoreApplication::postEvent(&counter, new QEvent(QEvent::User));
    if (page == 20) QCoreApplication::postEvent(&target, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
    if (progress.CancelPressed() && heard < 0) heard = page;
    progress.Advance(1);
    if (page % kPagesPerTick == kPagesPerTick - 1) clock.Clock().AdvanceTicks(1);
  }
  progress.Close();
  EXPECT_EQ(counter.passes, kPages / kPagesPerLook);
  EXPECT_GE(heard, 20);
  EXPECT_LT(heard, 20 + kPagesPerLook);
}
