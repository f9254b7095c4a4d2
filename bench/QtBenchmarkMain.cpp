// The main of the benchmarks that need a Qt application: offscreen, with the
// platform objects installed, as the program runs them.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "platform/PlatformFactoryQt.h"

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
