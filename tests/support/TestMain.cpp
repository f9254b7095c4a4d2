// The main of every test executable: a fixed time zone and locale, the real
// platform objects installed, then GoogleTest.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "platform/PlatformFactoryQt.h"

// Fontconfig keeps what it allocates while reading its configuration until the
// process ends (Qt never calls FcFini); Qt Multimedia's FFmpeg backend drops
// the options of a file it fails to open. The leak checker must not count them.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\nleak:libavutil.so\n";
}

int main(int argc, char** argv) {
  setenv("TZ", "America/New_York", 1);
  tzset();
  setenv("LANG", "en_US.UTF-8", 1);
  std::setlocale(LC_ALL, "en_US.UTF-8");
  PlatformFactoryQt::InstallPlatform();
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
