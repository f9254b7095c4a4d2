// The main of every test executable: a fixed time zone and locale, the real
// platform objects installed, then GoogleTest.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <ctime>

#include "platform/PlatformFactoryQt.h"

// fontconfig keeps what it loads for the life of the process and never frees
// it; LeakSanitizer would report that at exit of every suite that draws text.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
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
