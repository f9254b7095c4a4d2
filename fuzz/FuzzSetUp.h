// The set-up every fuzz target that reads dates or draws needs before its first
// input: the tests' time zone and the Qt platform objects, made once.
#pragma once

#include <cstdlib>

#include "platform/PlatformFactoryQt.h"

inline void SetUpOnce() {
  static const bool done = [] {
    setenv("TZ", "America/New_York", 1);
    PlatformFactoryQt::InstallPlatform();
    return true;
  }();
  (void)done;
}
