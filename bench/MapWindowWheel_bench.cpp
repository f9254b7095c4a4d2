// The map window of a 2,000-note document as a person uses it: one step of
// the mouse wheel over the map, and Zoom Out from the menu, each until the
// window has painted what changed (the event loop run until it is idle). The
// goals on a Release build: a wheel step within one frame (16.7 ms), Zoom Out
// under 50 ms when the zoom is not animated. The animated zoom is shown too:
// its frames are paced by the tick clock, so its time is mostly waiting.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <string>
#include <vector>

#include "LinkedGrid.h"
#include "actions/edits/undo/ActionTexts.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "mapwindow/TovraMapView.h"
#include "model/document/Hypertext.h"
#include "prefs/preferences/Prefs.h"
#include "views/map/MapPane.h"

namespace {

constexpr CommandT cmd_ZoomIn = 1040;
constexpr CommandT cmd_ZoomOut = 1041;
// One notch of a mouse wheel.
constexpr int kNotch = 120;

// The program's document with its map window shown, as the document opens it.
class BenchWindow {
 public:
  explicit BenchWindow(bool enacted) {
    ActionTexts::Register();
    TovraFormat::Install();
    TovraMapView::Register();
    document = TovraDoc::Create(nullptr);
    document->Testing(true);
    document->GetPreferences().mapEnacted = enacted;
    bench::FillLinkedGrid(document->GetHypertext());
    window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, nullptr, false));
    window->Show();
    window->Select();
    Settle();
  }
  ~BenchWindow() { delete document; }
  BenchWindow(const BenchWindow&) = delete;
  BenchWindow& operator=(const BenchWindow&) = delete;

  // Everything the event loop has to do, painting included.
  static void Settle() { QApplication::processEvents(); }

  void Wheel(int notches) {
    QWidget* widget = window->Pane()->GetWidget();
    const QPointF middle(widget->width() / 2.0, widget->height() / 2.0);
    QWheelEvent wheel(middle, widget->mapToGlobal(middle), QPoint(), QPoint(0, notches * kNotch),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &wheel);
  }

  TovraDoc* document = nullptr;
  TovraMapView* window = nullptr;
};

void Report(benchmark::State& state) {
  state.counters["notes"] = bench::kGridNotes;
}

// One notch down, painted; at the end of the map the wheel turns back up.
void BM_WheelStep(benchmark::State& state) {
  BenchWindow map(true);
  int direction = -1;
  for (auto _ : state) {
    const SPoint before = map.window->Pane()->ScrollPosition();
    map.Wheel(direction);
    BenchWindow::Settle();
    if (map.window->Pane()->ScrollPosition() == before) direction = -direction;
  }
  Report(state);
}

// Zoom Out, painted; zooming back in is not timed.
void ZoomOut(benchmark::State& state, bool enacted) {
  BenchWindow map(enacted);
  for (auto _ : state) {
    map.window->ProcessCommand(cmd_ZoomOut, nullptr);
    BenchWindow::Settle();
    state.PauseTiming();
    map.window->ProcessCommand(cmd_ZoomIn, nullptr);
    BenchWindow::Settle();
    state.ResumeTiming();
  }
  Report(state);
}

void BM_ZoomOut(benchmark::State& state) {
  ZoomOut(state, false);
}

void BM_ZoomOutAnimated(benchmark::State& state) {
  ZoomOut(state, true);
}

BENCHMARK(BM_WheelStep)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomOut)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZoomOutAnimated)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
