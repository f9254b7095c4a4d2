// Painting the bodies of 2,000 notes (border, bevel, fill and, in the second
// case, drop shadows) into a 1600 x 1200 image through the drawing policy,
// against bare QPainter filling and framing the same rectangles. The goal for a
// whole map is within three times the bare figure.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <vector>

#include "foundation/drawing/QuickdrawDC.h"
#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/MapWorld.h"
#include "platform/GuiApplication.h"
#include "platform/PlatformFactoryQt.h"
#include "platform/QuartzDC.h"

namespace {

constexpr int kNotes = 2000;
constexpr int kColumns = 50;

class Bodies : public DrawingPolicy {
 public:
  // The one BevelRect call is a note's whole drawing here, so nothing else a policy might draw
  // enters the figure; the flag is ignored.
  void DrawNode(const LayoutInfo* info, const SRect& frame, bool) override {
    BevelRect(info, frame, 65535, false, true, false);
  }
};

class BenchNotes {
 public:
  explicit BenchNotes(bool shadows) {
    EnsureGuiApplication();
    for (int i = 0; i < kNotes; ++i) {
      CNode& note = world.Make("note");
      note.SetBoolean("Shadow", shadows);
      note.Set("BorderBevel", i % 2 == 0 ? "plain" : "raised");
      auto record = std::make_unique<LayoutInfo>();
      record->note = &note;
      // Cells of 32 x 30 fill the image exactly: 50 columns make 1600, 40 rows make 1200. Note
      // 1999 falls in column 49, row 39, so its frame runs from (1570, 1172) to (1598, 1194),
      // still inside.
      const int left = (i % kColumns) * 32 + 2, top = (i / kColumns) * 30 + 2;
      record->frame = SRect(left, top, left + 28, top + 22);
      record->layoutScale = 36;
      record->visible = true;
      records.push_back(std::move(record));
    }
  }

  // Declared before the records, which point at its notes, so that it is destroyed after them.
  map_test::MapWorld world;
  std::vector<std::unique_ptr<LayoutInfo>> records;
};

void Policy(benchmark::State& state, bool shadows) {
  BenchNotes notes(shadows);
  QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
  Bodies policy;
  for (auto _ : state) {
    // Clearing the image is timed here and in the bare case alike, so the two figures stay
    // comparable.
    image.fill(Qt::white);
    QuartzDC dc(&image);
    policy.UseDC(&dc);
    for (const auto& record : notes.records) policy.DrawNode(record.get(), record->frame, true);
    // The policy outlives this pass's dc, so it is handed another before dc goes out of scope and
    // leaves it a dangling pointer.
    policy.SetDC(new QuickdrawDC);
    benchmark::DoNotOptimize(image.constBits());
  }
}

void BM_NoteBodies(benchmark::State& state) {
  Policy(state, false);
}

void BM_NoteBodiesWithShadows(benchmark::State& state) {
  Policy(state, true);
}

void BM_BareQPainter(benchmark::State& state) {
  EnsureGuiApplication();
  QImage image(1600, 1200, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setPen(QPen(QColor(60, 60, 60), 2));
    painter.setBrush(QColor(120, 120, 120));
    for (int i = 0; i < kNotes; ++i) {
      // Must stay in step with the grid in BenchNotes, or the comparison means nothing. QRect
      // takes a width and height where SRect there takes the right and bottom edges.
      const int left = (i % kColumns) * 32 + 2, top = (i / kColumns) * 30 + 2;
      painter.drawRect(QRect(left, top, 28, 22));
    }
    // Painting is finished before the pixels are read.
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
}

BENCHMARK(BM_NoteBodies)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NoteBodiesWithShadows)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPainter)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
