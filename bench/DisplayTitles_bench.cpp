// A 100,000-note document whose 30 top-level notes show a display expression
// that runs out of work (each note's name counted over every note, for each
// note, for each note), on the program's own map, in a document that works
// titles out from idle time: its first layout and paint (the window shown),
// then the titles worked out from idle time, the map painted after each idle
// call: the longest idle call, during which the window does not answer (goal:
// under 2 s), and their sum.
#include <benchmark/benchmark.h>

#include <QImage>
#include <algorithm>
#include <chrono>
#include <string>

#include "language/parser/AgentActionLanguage.h"
#include "map/BezierLinkPolicy.h"
#include "map/LayoutMap.h"
#include "map/MapLayout.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/FakeMapCanvas.h"
#include "map/drawing/MapArtist.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"

namespace {

constexpr int kNotes = 100'000;
constexpr int kTitled = 30;
const SRect kImage(0, 0, 1600, 1200);
constexpr double kScale = 18;
constexpr const char* kCubic =
    "count(collect(all,count(collect(all,count(collect(all,$Name))))))";

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration elapsed) {
  return std::chrono::duration<double>(elapsed).count();
}

// The titled notes on the map; the others two levels down in "Others", which
// the map shows as one container.
class TitlesMap {
 public:
  TitlesMap() {
    world.services.fillsTitles = true;
    for (int i = 0; i < kTitled; ++i) {
      world.Make("Titled " + std::to_string(i), nullptr, (i % 6) * 4.0, (i / 6) * 2.0, 3.5, 1.5)
          .Set("DisplayExpression", std::string(kCubic));
    }
    Node& others = world.Make("Others", nullptr, 0, 12, 6, 4);
    Node& box = world.Make("Box", &others, 0, 0, 2, 1);
    for (int i = 0; i < kNotes - kTitled - 2; ++i) world.Make("Note " + std::to_string(i), &box);
  }
  ~TitlesMap() { map.Clear(); }

  void LayOut() {
    map_test::RecordingPane pane(-1);
    MapLayout layout(&pane, &layoutPolicy, nullptr);
    layout.SetScale(kScale);
    layout.Layout(world.Root(), map, kImage);
  }

  map_test::MapWorld world;
  TovraMapLayoutPolicy layoutPolicy{3};
  LayoutMap map;
};

void BM_MapOfCostlyTitles(benchmark::State& state) {
  AgentActionLanguage::Install();
  for (auto _ : state) {
    state.PauseTiming();
    {
      TitlesMap bench;
      QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
      QuartzDC dc(&image);
      TovraMapDrawingPolicy drawing;
      BezierLinkPolicy links;
      map_test::FakeMapCanvas canvas(bench.world, &drawing, &links, &dc);
      MapArtist artist(&canvas, &bench.map);
      state.ResumeTiming();

      Clock::time_point start = Clock::now();
      bench.LayOut();
      artist.ChangedLayout();
      artist.Draw(kImage, kImage, 0);
      state.counters["shown_s"] = Seconds(Clock::now() - start);

      double longest = 0;
      int calls = 0;
      start = Clock::now();
      while (bench.world.services.titles.Waiting()) {
        const Clock::time_point before = Clock::now();
        bench.world.services.titles.Fill(std::chrono::milliseconds(25));
        bench.LayOut();
        artist.ChangedLayout();
        artist.Draw(kImage, kImage, 0);
        longest = std::max(longest, Seconds(Clock::now() - before));
        ++calls;
      }
      state.counters["titles_s"] = Seconds(Clock::now() - start);
      state.counters["longest_idle_call_s"] = longest;
      state.counters["idle_calls"] = calls;
      benchmark::DoNotOptimize(image.constBits());
      state.PauseTiming();
    }  // the notes go untimed
    state.ResumeTiming();
  }
}
BENCHMARK(BM_MapOfCostlyTitles)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
