// A 2,000-note timeline laid out and painted from scratch, as after a change:
// the timeline's layout, its drawing through the artist into a 1600 x 1200
// image and its date scale above, against bare QPainter drawing the same
// bands, titles, bars and marks (the limit). The goal is one 60 Hz frame
// (16.7 ms) and within twice the bare figure, on a Release build.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/MapWorld.h"
#include "map/drawing/FakeMapCanvas.h"
#include "map/drawing/MapArtist.h"
#include "model/notes/Node.h"
#include "otherviews/timeline/TimelineDrawingPolicy.h"
#include "otherviews/timeline/TimelineScalePane.h"
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"
#include "platform/QuartzDC.h"

namespace {

const SRect kImage(0, 0, 1600, 1200);
const SRect kScale(0, 0, 1600, 40);
constexpr double kTimelineScale = 1500;
constexpr int kBands = 5;

// N notes over a year in five bands, every third a span of a week.
class BenchTimeline {
 public:
  explicit BenchTimeline(int count) {
    // One delivery for the set-up: one a change would re-sort every note after each.
    const StChanges batch(&world.model);
    for (int i = 0; i < count; ++i) {
      CNode& note = world.Make("event " + std::to_string(i));
      const STime start(1, 1 + (i * 7) % 365, 2020);
      note.Set("StartDate", start);
      if (i % 3 == 0) note.Set("EndDate", STime(start.GetNew() + 7 * 24 * 3600));
      note.SetLong("TimelineBand", i % kBands);
    }
    world.Root()->Set("TimelineBandLabels", "One;Two;Three;Four;Five");
  }
  ~BenchTimeline() { map.Clear(); }

  void Lay() {
    policy.SetTimelineScale(kTimelineScale);
    policy.Prepare(36, world.Root(), map, kImage, 3);
  }

  map_test::MapWorld world;
  TimelineViewLayoutPolicy policy;
  LayoutMap map;
};

void Report(benchmark::State& state, int count) {
  state.SetComplexityN(count);
  state.counters["notes"] = count;
}

void BM_TimelineLayoutAndDrawing(benchmark::State& state) {
  const int count = int(state.range(0));
  BenchTimeline bench(count);
  QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
  QImage strip(kScale.Width(), kScale.Height(), QImage::Format_ARGB32_Premultiplied);
  QuartzDC dc(&image);
  QuartzDC stripDC(&strip);
  TimelineDrawingPolicy drawing;
  map_test::FakeMapCanvas canvas(bench.world, &drawing, nullptr, &dc);
  MapArtist artist(&canvas, &bench.map);
  TimelineScalePane scale(SPaneInfo{});
  for (auto _ : state) {
    bench.Lay();
    scale.DrawTimelineScale(&stripDC, bench.map, kScale, PColor(0x8888, 0x8888, 0x9999), PColor::White());
    artist.ChangedLayout();
    artist.Draw(kImage, kImage, 0);
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, count);
}

// The layout pass alone, for its share of the figure above.
void BM_TimelineLayout(benchmark::State& state) {
  const int count = int(state.range(0));
  BenchTimeline bench(count);
  for (auto _ : state) {
    bench.Lay();
    benchmark::DoNotOptimize(bench.map.timeline.bands.data());
  }
  Report(state, count);
}

// The same shapes with QPainter alone: the bands, each note's title with its
// bar or tick, and the scale's gradient, marks and labels.
void BM_BareQPainter(benchmark::State& state) {
  const int count = int(state.range(0));
  BenchTimeline bench(count);
  bench.Lay();
  QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
  QImage strip(kScale.Width(), kScale.Height(), QImage::Format_ARGB32_Premultiplied);
  {
    QuartzDC stripDC(&strip);
    TimelineScalePane(SPaneInfo{}).DrawTimelineScale(&stripDC, bench.map, kScale, PColor::Black(), PColor::White());
  }
  const std::vector<double> marks = bench.map.timeline.extra;
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), Qt::white);
    double top = 0;
    int band = 0;
    for (const double bottom : bench.map.timeline.bands) {
      painter.fillRect(QRectF(0, top, kImage.Width(), bottom - top), band++ % 2 ? QColor(230, 230, 220) : Qt::white);
      top = bottom;
    }
    painter.setFont(QFont("DejaVu Sans", 12));
    painter.setPen(QPen(Qt::black, 1));
    for (const auto& [note, record] : bench.map) {
      const SRect& f = record->frame;
      if (!f.Overlaps(kImage)) continue;
      painter.drawText(QRectF(f.Left() + 4, f.Top(), f.Width() - 4, f.Height()), Qt::AlignLeft | Qt::TextWordWrap,
                       QString::fromStdString(note->Name()));
      painter.drawLine(QPointF(f.Left(), f.Bottom() - 5), QPointF(f.Left(), f.Bottom()));
      painter.drawLine(QPointF(f.Left(), f.Bottom()), QPointF(f.Left() + record->width, f.Bottom()));
    }
    painter.end();
    QPainter scale(&strip);
    QLinearGradient gradient(0, 0, 0, kScale.Height());
    gradient.setColorAt(0, Qt::white);
    gradient.setColorAt(1, Qt::gray);
    scale.fillRect(strip.rect(), gradient);
    for (const double x : marks) {
      scale.drawLine(QPointF(x, 0), QPointF(x, kScale.Height()));
      scale.drawText(QPointF(x + 4, 14), "1/1/20");
    }
    scale.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, count);
}

void MinStatistic(benchmark::internal::Benchmark* bench) {
  bench->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_TimelineLayoutAndDrawing)->Apply(MinStatistic);
BENCHMARK(BM_TimelineLayout)->Apply(MinStatistic);
BENCHMARK(BM_BareQPainter)->Apply(MinStatistic);

}  // namespace
