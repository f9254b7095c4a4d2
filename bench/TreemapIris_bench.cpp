// Laying out and painting a 2,000-note treemap into a 2560 x 1440 image and a
// 2,000-note Iris into a 1600 x 1200 one through their layout and drawing policies, each pass from
// scratch as after a change, against bare QPainter drawing the same frames,
// titles and curves. The goal is one 60 Hz frame (16.7 ms) and within twice
// the bare figure on a Release build.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>
#include <vector>

#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/MapWorld.h"
#include "model/notes/Node.h"
#include "otherviews/IrisViewDrawingPolicy.h"
#include "otherviews/IrisViewLayoutPolicy.h"
#include "otherviews/TreemapDrawingPolicy.h"
#include "otherviews/TreemapLayoutPolicy.h"
#include "platform/QuartzDC.h"

namespace {

const SRect kImage(0, 0, 1600, 1200);
// Each level's title strip takes its height: 2,000 notes three levels deep
// need a large screen's pane.
const SRect kTreemapImage(0, 0, 2560, 1440);

// 10 notes of 25 notes of 8: 2,000 boxes at the bottom and 2,260 in all,
// every one of them large enough to show in a 2560 x 1440 pane.
class BenchTree {
 public:
  BenchTree() {
    viewed = &world.Make("viewed");
    for (int i = 0; i < 10; ++i) {
      Node* a = &world.Make("area " + std::to_string(i), viewed);
      for (int j = 0; j < 25; ++j) {
        Node* b = &world.Make("topic " + std::to_string(j), a);
        for (int k = 0; k < 8; ++k) world.Make("item " + std::to_string(k), b);
      }
    }
  }

  map_test::MapWorld world;
  Node* viewed = nullptr;
};

// 40 notes of 49 around the viewed note: 2,000 on the first two rings.
class BenchNeighbourhood {
 public:
  BenchNeighbourhood() {
    viewed = &world.Make("viewed");
    for (int i = 0; i < 40; ++i) {
      Node* a = &world.Make("neighbour " + std::to_string(i), viewed);
      for (int j = 0; j < 49; ++j) world.Make("next " + std::to_string(j), a);
    }
  }

  map_test::MapWorld world;
  Node* viewed = nullptr;
};

// The records parents first, as the pane draws a treemap.
void InTreeOrder(const Node* note, const LayoutMap& map, std::vector<const LayoutInfo*>& out) {
  const LayoutInfo* record = map.Get(note);
  if (record == nullptr) return;
  out.push_back(record);
  for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    InTreeOrder(child, map, out);
  }
}

void Report(benchmark::State& state, std::size_t shown) {
  state.counters["shown"] = double(shown);
}

void BM_Treemap(benchmark::State& state) {
  BenchTree tree;
  QImage image(kTreemapImage.Width(), kTreemapImage.Height(), QImage::Format_ARGB32_Premultiplied);
  QuartzDC dc(&image);
  TreemapLayoutPolicy layout;
  TovraTreemapDrawingPolicy drawing;
  LayoutMap map;
  std::size_t shown = 0;
  for (auto _ : state) {
    map.MarkAllNodesUnused();
    layout.Prepare(36, tree.viewed, map, kTreemapImage, 0);
    map.CleanupUnusedEntries();
    std::vector<const LayoutInfo*> order;
    InTreeOrder(tree.viewed, map, order);
    dc.SetRGBFillColor(1, 1, 1, 1);
    dc.FillRect(FRect{0, 0, double(kTreemapImage.Width()), double(kTreemapImage.Height())});
    for (const LayoutInfo* record : order) drawing.Draw(&dc, record, kTreemapImage, map, false, false);
    shown = order.size();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, shown);
  map.Clear();
}

// The same boxes with QPainter alone: a framed, filled rectangle and a title
// line in its strip.
void BM_TreemapBareQPainter(benchmark::State& state) {
  BenchTree tree;
  TreemapLayoutPolicy layout;
  LayoutMap map;
  layout.Prepare(36, tree.viewed, map, kTreemapImage, 0);
  std::vector<const LayoutInfo*> order;
  InTreeOrder(tree.viewed, map, order);
  QImage image(kTreemapImage.Width(), kTreemapImage.Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), Qt::white);
    painter.setFont(QFont("DejaVu Sans", 12));
    for (const LayoutInfo* record : order) {
      const SRect& f = record->frame;
      const QRectF frame(f.Left(), f.Top(), f.Width(), f.Height());
      painter.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
      painter.fillRect(frame.adjusted(1, 1, -1, -1), QColor(0xf0, 0xf0, 0xe8));
      painter.drawRect(frame);
      painter.setPen(Qt::black);
      painter.drawText(QRectF(frame.left() + 2, frame.top() + 1, frame.width() - 4, 17),
                       Qt::AlignLeft, QString::fromStdString(record->note->Name()));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, order.size());
  map.Clear();
}

void BM_Iris(benchmark::State& state) {
  BenchNeighbourhood hood;
  QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
  QuartzDC dc(&image);
  // The viewed note in the image's middle.
  dc.TranslateCTM(kImage.Width() / 2.0, kImage.Height() / 2.0);
  IrisViewLayoutPolicy layout;
  IrisViewDrawingPolicy drawing;
  LayoutMap map;
  std::size_t shown = 0;
  for (auto _ : state) {
    map.MarkAllNodesUnused();
    layout.Prepare(1, hood.viewed, map, kImage, 0);
    map.CleanupUnusedEntries();
    dc.SetRGBFillColor(1, 1, 1, 1);
    dc.FillRect(FRect{-800, -600, double(kImage.Width()), double(kImage.Height())});
    drawing.UseDC(&dc);
    drawing.Start(map, hood.viewed, kImage, true);
    drawing.UseDC(nullptr);
    for (const auto& [note, record] : map) drawing.Draw(&dc, record, kImage, map, false, false);
    shown = map.size();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, shown);
  map.Clear();
}

// The same names and parent-child curves with QPainter alone.
void BM_IrisBareQPainter(benchmark::State& state) {
  BenchNeighbourhood hood;
  IrisViewLayoutPolicy layout;
  LayoutMap map;
  layout.Prepare(1, hood.viewed, map, kImage, 0);
  QImage image(kImage.Width(), kImage.Height(), QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), Qt::white);
    painter.translate(kImage.Width() / 2.0, kImage.Height() / 2.0);
    painter.setFont(QFont("DejaVu Sans", 14));
    for (const auto& [note, record] : map) {
      const Node* parent = note->Father();
      const LayoutInfo* above = parent != nullptr ? map.Get(parent) : nullptr;
      if (above != nullptr) {
        const SRect& p = above->titleRect;
        const SRect& c = record->titleRect;
        const QPointF a(p.Right(), p.Top() + p.Height() / 2.0), b(c.Left(), c.Top() + c.Height() / 2.0);
        QPainterPath curve(a);
        curve.cubicTo(QPointF((a.x() + b.x()) / 2, a.y()), QPointF((a.x() + b.x()) / 2, b.y()), b);
        painter.setPen(QColor(0x30, 0x50, 0x70));
        painter.drawPath(curve);
      }
      const SRect& t = record->titleRect;
      painter.setPen(Qt::black);
      painter.drawText(QRectF(t.Left(), t.Top(), t.Width(), t.Height()), Qt::AlignLeft,
                       QString::fromStdString(note->Name()));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state, map.size());
  map.Clear();
}

void MinStatistic(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

BENCHMARK(BM_Treemap)->Apply(MinStatistic);
BENCHMARK(BM_TreemapBareQPainter)->Apply(MinStatistic);
BENCHMARK(BM_Iris)->Apply(MinStatistic);
BENCHMARK(BM_IrisBareQPainter)->Apply(MinStatistic);

}  // namespace
