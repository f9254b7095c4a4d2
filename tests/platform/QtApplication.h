// The one QApplication of the platform tests, made on first use when none exists:
// menus, pixmaps and fonts need it. It lives until the program ends.
#pragma once

#include <QApplication>

inline void EnsureQtApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  static int argc = 1;
  static char name[] = "platform_tests";
  static char* argv[] = {name, nullptr};
  static QApplication application(argc, argv);
}
