// Painting a whole map: N notes with N curved links into a 1600 x 1200 image
// through the map view's renderer and the artist, each pass from scratch as
// after a layout change, against bare QPainter drawing the same rectangles,
// curves and titles (the limit). The goal is within three times the bare figure
// for 2,000 notes on a Release build.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <vector>

#include "map/BezierLinkPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/LinkInfo.h"
#include "map/MapLayout.h"
#include "map/MapWorld.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/MapArtist.h"
#include "map/drawing/FakeMapCanvas.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkBundle.h"
#include "model/notes/Node.h"
#include "platform/QuartzDC.h"

namespace {

const SRect kImage(0, 0, 1600, 1200);
// Half the standard scale, so that 2,000 notes fill the image.
const double kScale = 18;
const int kColumns = 50;

// N notes on a grid across the image, each the source of one link to a note
// some way off, laid out and routed as the map pane does.
class BenchMap {
 public:
  explicit BenchMap(int count) {
    std::vector<Node*> notes;
    for (int i = 0; i < count; ++i) {
      notes.push_back(&world.Make("note " + std::to_string(i), nullptr, (i % kColumns) * 1.75,
                                  (i / kColumns) * 1.6, 1.5, 1.2));
    }
    for (int i = 0; i < count; ++i) {
      bundle.push_back(world.Connect(*notes[i], *notes[(i * 7 + 3) % count]));
    }
    map_test::RecordingPane pane(-1);
    MapLayout layout(&pane, &layoutPolicy, nullptr);
    layout.SetScale(kScale);
    layout.Layout(world.Root(), map, kImage);
    links = layout.LayoutLinks(map, bundle, &linkPolicy);
  }
  ~BenchMap() {
    MapLayout(nullptr, nullptr, nullptr).CleanupLinks(links);
    map.Clear();
  }

  map_test::MapWorld world;
  LinkBundle bundle;
  TovraMapLayoutPolicy layoutPolicy{3};
  BezierLinkPolicy linkPolicy;
  LayoutMap map;
  MapLayout::Links links;
};

void Report(benchmark::State& state, int count) {
  state.SetComplexityN(count);
  state.counters["notes"] = count;
}

void BM_MapDrawing(benchmark::State& state) {
  const int count = int(state.range(0));
  BenchMap bench(count);
  QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
  QuartzDC dc(&image);
  TovraMapDrawingPolicy drawing;
  map_test::FakeMapCanvas canvas(bench.world, &drawing, &bench.linkPolicy, &dc);
  MapArtist artist(&canvas, &bench.map);
  std::vector<LinkInfo*> links(bench.links.begin(), bench.links.end());
  for (auto _ : state) {
    artist.ChangedLayout();
    artist.SetLinks(links);
    artist.Draw(kImage, kImage, 0);
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, count);
}

// The same frames, curves and titles with QPainter alone: a filled and framed
// rectangle and a title line per note, a cubic curve per link.
void BM_BareQPainter(benchmark::State& state) {
  const int count = int(state.range(0));
  BenchMap bench(count);
  QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), Qt::white);
    painter.setPen(QPen(Qt::black, 1));
    for (const LinkInfo* link : bench.links) {
      const SLine& path = link->path;
      if (path.Count() < 2) continue;
      const SPoint a = path[0], b = path[path.Count() - 1];
      QPainterPath curve(QPointF(a.h, a.v));
      curve.cubicTo(QPointF(a.h, (a.v + b.v) / 2.0), QPointF(b.h, (a.v + b.v) / 2.0),
                    QPointF(b.h, b.v));
      painter.drawPath(curve);
    }
    painter.setFont(QFont("DejaVu Sans", 12));
    for (const auto& [note, record] : bench.map) {
      const SRect& f = record->frame;
      const QRectF frame(f.Left(), f.Top(), f.Width(), f.Height());
      painter.fillRect(frame, QColor(0x88, 0x88, 0x80));
      painter.drawRect(frame);
      painter.drawText(frame.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::TextWordWrap,
                       QString::fromStdString(note->Name()));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, count);
}

void MinStatistic(benchmark::internal::Benchmark* bench) {
  bench->Arg(2000)->Unit(benchmark::kMillisecond)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_MapDrawing)->Apply(MinStatistic);
BENCHMARK(BM_BareQPainter)->Apply(MinStatistic);

}  // namespace
