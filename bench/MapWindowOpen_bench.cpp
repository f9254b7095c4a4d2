// Opening the map window on a 2,000-note document, from the window's creation
// to its first paint: the window and its panes made, the pane's layout pass
// (notes and routed links), and the map painted once. The goal is under one
// second on a Release build.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QWidget>
#include <string>
#include <vector>

#include "document/HypertextDoc.h"
#include "mapwindow/TovraMapView.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "views/map/MapPane.h"

namespace {

constexpr int kNotes = 2000;
constexpr int kColumns = 50;

// 2,000 notes on a grid, each the source of a link to a note some way off.
void Fill(Hypertext* model) {
  Node* root = model->Root();
  std::vector<Node*> notes;
  for (int i = 0; i < kNotes; ++i) {
    Node* note = model->MakeNode("note " + std::to_string(i), root, root->YoungestSon(), 0, 0);
    note->SetDouble("Xpos", (i % kColumns) * 4.0);
    note->SetDouble("Ypos", (i / kColumns) * 3.0);
    note->SetDouble("Width", 3);
    note->SetDouble("Height", 2);
    notes.push_back(note);
  }
  for (int i = 0; i < kNotes; ++i) {
    LinkRecord record;
    record.source = notes[i];
    record.dest = notes[(i * 7 + 3) % kNotes];
    model->Links()->Add(model->CreateLink(record));
  }
}

void BM_OpenMapWindowToFirstPaint(benchmark::State& state) {
  TovraMapView::Register();
  HypertextDoc document(nullptr);
  Hypertext* model = document.GetHypertext();
  Fill(model);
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
  state.counters["notes"] = kNotes;
}

BENCHMARK(BM_OpenMapWindowToFirstPaint)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
