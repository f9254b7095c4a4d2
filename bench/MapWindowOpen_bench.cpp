// Opening the map window on a 2,000-note document, from the window's creation
// to its first paint: the window and its panes made, the pane's layout pass
// (notes and routed links), and the map painted once. The goal is under one
// second on a Release build.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "LinkedGrid.h"
#include "document/HypertextDoc.h"
#include "mapwindow/TovraMapView.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace {

void BM_OpenMapWindowToFirstPaint(benchmark::State& state) {
  TovraMapView::Register();
  HypertextDoc document(nullptr);
  Hypertext* model = document.GetHypertext();
  bench::FillLinkedGrid(model);
  for (auto _ : state) {
    auto* window = dynamic_cast<TovraMapView*>(TovraMapView::CreateMap(model, model->Root(), &document));
    QWidget* widget = window->Pane()->GetWidget();
    QImage image(widget->size(), QImage::Format_ARGB32_Premultiplied);
    widget->render(&image);
    benchmark::DoNotOptimize(image.constBits());
    state.PauseTiming();
    delete window;
    state.ResumeTiming();
  }
  state.counters["notes"] = bench::kGridNotes;
}

BENCHMARK(BM_OpenMapWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
