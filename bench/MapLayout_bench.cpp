// One layout pass of the map view over a container of N notes with N links: the
// policy's records, the image bounds and the routed, curved links, as a map pane
// runs it after every change. The goal is linear growth, and under 20 ms for
// 2,000 notes on a Release build. Two ways: the links routed into the records
// of the previous pass, as the pane does, and into fresh records after the old
// ones are deleted, which frees and makes every curve's points anew.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "map/BezierLinkPolicy.h"
#include "map/LayoutMap.h"
#include "map/MapLayout.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"
#include "model/links/LinkBundle.h"
#include "platform/PlatformFactoryQt.h"

namespace {

const SRect kWindow(0, 0, 1200, 800);

// N notes on a loose grid, each the source of one link to a note some way off.
class BenchMap {
 public:
  explicit BenchMap(int count) : count(count) {
    // One delivery for the set-up: one a change would re-sort every note after each.
    const StChanges batch(&world.model);
    std::vector<Node*> notes;
    const int columns = 60;
    for (int i = 0; i < count; ++i) {
      notes.push_back(&world.Make("note", nullptr, (i % columns) * 3.5, (i / columns) * 2.5,
                                  2 + i % 3, 1));
    }
    for (int i = 0; i < count; ++i) {
      links.push_back(world.Connect(*notes[i], *notes[(i * 7 + 3) % count]));
    }
  }

  int count;
  map_test::MapWorld world;
  LinkBundle links;
};

// The map of the size running: the benchmark runs each size several times in a
// row, and making the notes is no part of laying them out. One map at a time,
// so that each world puts back the services it replaced before the next one
// installs its own, and main lets the last one go while they are all there.
std::unique_ptr<BenchMap>& CurrentMap() {
  static std::unique_ptr<BenchMap> map;
  return map;
}

BenchMap& SharedMap(int count) {
  std::unique_ptr<BenchMap>& map = CurrentMap();
  if (map == nullptr || map->count != count) {
    map.reset();
    map = std::make_unique<BenchMap>(count);
  }
  return *map;
}

// One pass; with `reuse`, the links are routed in the previous pass's records.
void RunLayoutPasses(benchmark::State& state, bool reuse) {
  const int count = int(state.range(0));
  BenchMap& bench = SharedMap(count);
  map_test::RecordingPane pane(-1);
  TovraMapLayoutPolicy policy(3);
  BezierLinkPolicy linkPolicy;
  LayoutMap map;
  MapLayout::Links links;
  SPoint origin;
  for (auto _ : state) {
    MapLayout layout(&pane, &policy, nullptr);
    layout.SetScale(36);
    if (!reuse) layout.CleanupLinks(links);
    layout.Layout(bench.world.Root(), map, kWindow);
    layout.CalculateBounds(map, origin, kWindow);
    map.Offset(origin.h, origin.v);
    links = reuse ? layout.LayoutLinks(map, bench.links, &linkPolicy, std::move(links))
                  : layout.LayoutLinks(map, bench.links, &linkPolicy);
    pane.told.clear();
    benchmark::DoNotOptimize(links.data());
  }
  MapLayout(nullptr, nullptr, nullptr).CleanupLinks(links);
  map.Clear();
  state.SetComplexityN(count);
}

void BM_MapLayoutPass(benchmark::State& state) {
  RunLayoutPasses(state, true);
}

void BM_MapLayoutPassFreshRecords(benchmark::State& state) {
  RunLayoutPasses(state, false);
}

BENCHMARK(BM_MapLayoutPassFreshRecords)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
      return *std::min_element(v.begin(), v.end());
    });

BENCHMARK(BM_MapLayoutPass)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Arg(4000)
    ->Arg(8000)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)
    ->ComputeStatistics("min", [](const std::vector<double>& v) {
      return *std::min_element(v.begin(), v.end());
    });

}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CurrentMap().reset();
  return 0;
}
