// The fixture of the framework's tests: a QApplication (made once, on the
// offscreen platform), a fake clock, scripted dialogs and questions, and no
// target or pending menu update left over from an earlier test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "framework/commanders/LCommander.h"
#include "support/FakeClock.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedQuestions.h"

// Other fixtures of the same test program may have made the application first.
inline QApplication& TestApplication() {
  if (auto* made = qobject_cast<QApplication*>(QCoreApplication::instance())) return *made;
  static int argc = 1;
  static char name[] = "framework_tests";
  static char* argv[] = {name, nullptr};
  // Never deleted: Qt's own clean-up at exit is not something these tests check.
  static QApplication* application = new QApplication(argc, argv);
  return *application;
}

class FrameworkTest : public testing::Test {
 protected:
  FrameworkTest() { TestApplication(); }
  ~FrameworkTest() override {
    LCommander::SwitchTarget(nullptr);
    LCommander::SetUpdateCommandStatus(false);
  }

  FakeClockScope clockScope_{STime(1, 1, 2020)};
  FakeClock& clock_ = clockScope_.Clock();
  ScopedInstall<ScriptedDialogs> dialogs_;
  ScopedInstall<ScriptedQuestions> questions_;
};
