// An outline of 20,000 rows (200 expanded containers of 99 notes each) in
// the outline's map pane with the program's own outline policies: scrolling
// one screen and repainting it, a full repaint of one screen without
// scrolling, and collapsing and expanding a container near the top with the
// layout pass and repaint that follow. Only the rows on the screen are
// drawn; the goal is a repaint of one screen under 16 ms on a Release build.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "framework/panes/LScrollerView.h"
#include "model/document/Hypertext.h"
#include "map/LayoutInfo.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineDrawingPolicy.h"
#include "otherviews/OutlineLayoutPolicy.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/map/MapPane.h"

namespace {

// The window, the scroller, the pane and the painted image share this size, so one Paint covers
// one screen.
constexpr int kWidth = 800;
constexpr int kHeight = 768;
// Each container is a row itself: 200 * (1 + 99) = 20,000 rows.
constexpr int kContainers = 200;
constexpr int kChildren = 99;

// Nests the panes the map needs: this view holds a scroller, the scroller holds the pane, and the
// pane gets the view back as its viewer. The overrides hand the policy and that pane to the base
// class.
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
    return std::make_unique<HMapPolicy>(this);
  }
  ViewMapPane* GetMapPane() const override { return pane; }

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

class BenchOutline {
 public:
  // Fills the model before the view exists, then attaches the view, sets both policies and the
  // parent, and opens the containers. Expanding comes before Layout so that one pass works on the
  // open outline.
  BenchOutline() {
    Hypertext* model = document.GetHypertext();
    Node* root = model->Root();
    {
      // One batch of notices for the whole outline, as a document read does.
      StChanges batch(model);
      for (int i = 0; i < kContainers; ++i) {
        Node* container = model->MakeNode("container " + std::to_string(i), root,
                                          root->YoungestSon(), 0, 0);
        containers.push_back(container);
        for (int j = 0; j < kChildren; ++j) {
          model->MakeNode("row " + std::to_string(i) + "." + std::to_string(j), container,
                          container->YoungestSon(), 0, 0);
        }
      }
    }
    view = new BenchView(&document);
    view->ForHypertext(model);
    view->SetPreferences(&document.GetPreferences());
    view->SetParent(root);
    pane = view->pane;
    pane->SetLayoutPolicy(new TovraOutlineLayoutPolicy);
    pane->SetDrawingPolicy(new TovraOutlineDrawingPolicy);
    pane->SetParent(root);
    for (Node* container : containers) pane->GetLayoutMap().Get(container)->expanded = true;
    pane->Layout(false);
    view->Show();
  }

  // QWidget::render draws within the call, so the drawing cost falls inside the timed loop and not
  // in a later paint event.
  void Paint(QImage& image) { pane->GetWidget()->render(&image); }
  // Walks the whole layout map, so the benchmarks call it after their loops, where it adds nothing
  // to the timings.
  int Rows() const {
    int rows = 0;
    for (const auto& [note, record] : pane->GetLayoutMap()) rows += record->visible ? 1 : 0;
    return rows;
  }

  HypertextDoc document{nullptr};
  std::vector<Node*> containers;
  BenchView* view;
  MapPane* pane;
};

// The library computes statistics across repetitions, so "min" needs a run with more than one:
// repetitions of 5, 4 and 6 ms give 4 ms.
void MinStatistic(benchmark::internal::Benchmark* bench) {
  bench->Unit(benchmark::kMillisecond)->ComputeStatistics(
      "min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); });
}

void BM_OutlineScrollOneScreen(benchmark::State& state) {
  BenchOutline outline;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  // Painted once before the loop, so the first drawing of the pane is not timed.
  outline.Paint(image);
  for (auto _ : state) {
    // A false return sends the pane back to the top, so the loop can go on for as many iterations
    // as the library asks; that pass times the jump and its repaint.
    if (!outline.pane->ScrollPinnedImageBy(0, kHeight, false)) {
      outline.pane->ScrollTopLeftTo(SPoint(0, 0));
    }
    outline.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["rows"] = outline.Rows();
}

void BM_OutlineRepaintOneScreen(benchmark::State& state) {
  BenchOutline outline;
  // The jump down the outline happens once, untimed; the loop then repaints at an unchanged
  // position.
  outline.pane->ScrollTopLeftTo(SPoint(0, 100000));
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  for (auto _ : state) {
    outline.pane->ViewHasChanged();
    outline.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["rows"] = outline.Rows();
}

void BM_OutlineCollapseAndExpand(benchmark::State& state) {
  BenchOutline outline;
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  Node* container = outline.containers[1];
  // Starts true to match the constructor, which expanded the containers. The first iteration
  // collapses, the second expands, so the mean time mixes both; an odd count ends collapsed, and
  // Rows counts in that state.
  bool expanded = true;
  for (auto _ : state) {
    expanded = !expanded;
    outline.pane->ExpandNode(container, expanded, false);
    outline.Paint(image);
    benchmark::DoNotOptimize(image.constBits());
  }
  state.counters["rows"] = outline.Rows();
}

BENCHMARK(BM_OutlineScrollOneScreen)->Apply(MinStatistic);
BENCHMARK(BM_OutlineRepaintOneScreen)->Apply(MinStatistic);
BENCHMARK(BM_OutlineCollapseAndExpand)->Apply(MinStatistic);

}  // namespace
