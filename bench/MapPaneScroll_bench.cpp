// Scrolling a 2,000-note map by one screen in the map pane: the scroll and the
// repaint of the pane that follows (notes, links and labels painted at the new
// place), against bare QPainter painting the notes visible there (a filled,
// framed rectangle and a title each), and with the links that reach the
// screen as the pane draws them. The goal is within two times the bare figure
// on a Release build.
#include <benchmark/benchmark.h>

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LinkedGrid.h"
#include "document/HypertextDoc.h"
#include "framework/panes/LScrollerView.h"
#include "map/BezierLinkPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LinkInfo.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/map/MapPane.h"

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 768;

// A map window in small: the pane in a scroller filling the window.
class BenchView : public HypertextView {
 public:
  explicit BenchView(LCommander* super) : HypertextView(Info(), super) {
    auto* scroller = new LScrollerView(PaneInfo(1, this));
    pane = new MapPane(PaneInfo(2, scroller), SViewInfo{}, this);
    scroller->InstallView(pane);
    pane->FinishCreate();
    pane->SetViewer(this);
  }
  std::unique_ptr<MapPolicy> CreateMapPolicy() override {
    return std::make_unique<MapMapPolicy>(this);
  }

  MapPane* pane;

 private:
  static SWindowInfo Info() {
    SWindowInfo info;
    info.bounds = SRect(0, 0, kWidth, kHeight);
    return info;
  }
  static SPaneInfo PaneInfo(PaneIDT id, LView* super) {
    SPaneInfo info;
    info.paneID = id;
    info.frame = SRect(0, 0, kWidth, kHeight);
    info.superView = super;
    return info;
  }
};

// 2,000 notes on a grid at the standard scale, each the source of a link to a
// note some way off, in a shown map window.
class BenchMap {
 public:
  BenchMap() {
    Hypertext* model = document.GetHypertext();
    Node* root = model->Root();
    bench::FillLinkedGrid(model);
    view = new BenchView(&document);
    view->ForHypertext(model);
    view->SetParent(root);
    pane = view->pane;
    pane->SetLayoutPolicy(new TovraMapLayoutPolicy(3));
    pane->SetDrawingPolicy(new TovraMapDrawingPolicy);
    pane->SetLinkPolicy(new BezierLinkPolicy);
    pane->SetParent(root);
    view->Show();
  }

  // The pane painted as Qt paints it on an update.
  void Paint(QImage& image) { pane->GetWidget()->render(&image); }

  HypertextDoc document{nullptr};
  BenchView* view;
  MapPane* pane;
};

void Report(benchmark::State& state) {
  state.counters["notes"] = bench::kGridNotes;
}

// One screen down, and back up at the image's end.
void ScrollOneScreen(MapPane& pane) {
  if (!pane.ScrollPinnedImageBy(0, kHeight, false)) pane.ScrollTopLeftTo(SPoint(0, 0));
}

void BM_PaneScrollOneScreen(benchmark::State& state) {
  BenchMap map;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  map.Paint(image);
  for (auto _ : state) {
    ScrollOneScreen(*map.pane);
    map.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state);
}

// The notes visible after the same scroll, painted with QPainter alone; with
// links, also a cubic curve for each routed link that reaches the screen (the
// pane draws those too).
void PaintBare(benchmark::State& state, bool links) {
  BenchMap map;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    ScrollOneScreen(*map.pane);
    SRect visible;
    map.pane->CalcLocalFrameRect(visible);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.fillRect(image.rect(), Qt::white);
    painter.translate(-visible.Left(), -visible.Top());
    painter.setPen(QPen(Qt::black, 1));
    for (const LinkInfo* link : links ? map.pane->GetLinks() : std::vector<LinkInfo*>()) {
      const SLine& path = link->path;
      if (path.Count() < 2) continue;
      const SPoint a = path[0], b = path[path.Count() - 1];
      const SRect ends(std::min(a.h, b.h), std::min(a.v, b.v), std::max(a.h, b.h) + 1,
                       std::max(a.v, b.v) + 1);
      if (ends.Intersect(visible).IsEmpty()) continue;
      QPainterPath curve(QPointF(a.h, a.v));
      curve.cubicTo(QPointF(a.h, (a.v + b.v) / 2.0), QPointF(b.h, (a.v + b.v) / 2.0),
                    QPointF(b.h, b.v));
      painter.drawPath(curve);
    }
    painter.setFont(QFont("DejaVu Sans", 12));
    for (const auto& [note, record] : map.pane->GetLayoutMap()) {
      const SRect& f = record->frame;
      if (!record->visible || f.Intersect(visible).IsEmpty()) continue;
      const QRectF frame(f.Left(), f.Top(), f.Width(), f.Height());
      painter.fillRect(frame, QColor(0x88, 0x88, 0x80));
      painter.drawRect(frame);
      painter.drawText(frame.adjusted(3, 2, -3, -2), Qt::AlignLeft | Qt::TextWordWrap,
                       QString::fromStdString(note->Name()));
    }
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
  }
  Report(state);
}

void MinStatistic(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void BM_BareQPainterVisibleNotes(benchmark::State& state) {
  PaintBare(state, false);
}

void BM_BareQPainterVisibleNotesAndLinks(benchmark::State& state) {
  PaintBare(state, true);
}

BENCHMARK(BM_PaneScrollOneScreen)->Apply(MinStatistic);
BENCHMARK(BM_BareQPainterVisibleNotes)->Apply(MinStatistic);
BENCHMARK(BM_BareQPainterVisibleNotesAndLinks)->Apply(MinStatistic);

}  // namespace
