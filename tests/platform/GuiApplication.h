// Platform tests that need fonts or windows share one Qt application, made on
// first need and kept until the test program ends.
#pragma once

#include <QApplication>

inline void EnsureGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}
