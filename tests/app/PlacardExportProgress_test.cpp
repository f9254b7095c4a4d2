#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QWidget>

#include "app/ApplicationMenus.h"
#include "app/PlacardExportProgress.h"
#include "framework/PaneTest.h"
#include "framework/commanders/LApplication.h"
#include "framework/commanders/LPeriodical.h"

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
