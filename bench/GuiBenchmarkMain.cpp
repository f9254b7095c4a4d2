// The main of the benchmarks that paint into images without widgets: the
// platform objects installed and a GUI application for fonts and painting.
#include <benchmark/benchmark.h>

#include "platform/GuiApplication.h"
#include "platform/PlatformFactoryQt.h"

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  EnsureGuiApplication();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
