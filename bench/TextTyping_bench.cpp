// Typing into a 1 MB note: characters typed one at a time into the middle of
// a megabyte of text through the text pane's key handling (the engine's
// insert, undo, layout, image fitting and scrolling), with and without drawing
// the pane after each key. Goals on a Release build: under 1 ms per drawn key
// in paragraphs of about 400 characters; within a frame (16 ms) in one
// paragraph of a megabyte, the worst case for relayout, where fewer keys give
// the same figure per key in far less time.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

#include "NoteWords.h"
#include "framework/commanders/EventRecord.h"
#include "framework/windows/LWindow.h"
#include "views/text/WTextView.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;

void BM_TypeIntoMegabyteNote(benchmark::State& state) {
  const bool draw = state.range(0) != 0;
  const std::string text = Words(kMegabyte, std::size_t(state.range(1)));
  const auto keys = int(state.range(2));
  SWindowInfo windowInfo;
  windowInfo.bounds = SRect(0, 0, 600, 500);
  LWindow window(windowInfo, nullptr);
  SPaneInfo info;
  info.frame = SRect(0, 0, 600, 500);
  info.superView = &window;
  STextViewInfo textInfo;
  auto* pane = new WTextView(info, SViewInfo{}, textInfo, &window);
  pane->FinishCreate();
  LCommander::SwitchTarget(pane);
  QImage image(600, 500, QImage::Format_RGB32);
  for (auto _ : state) {
    state.PauseTiming();
    pane->UseText(text);
    pane->SetTextSelection(pane->GetTextLength() / 2, pane->GetTextLength() / 2);
    pane->AdjustImageToText();
    state.ResumeTiming();
    for (int i = 0; i < keys; ++i) {
      EventRecord key;
      key.what = EventRecord::kKeyDown;
      key.character = char32_t(i % 10 == 9 ? ' ' : 'a' + i % 26);
      pane->ProcessKeyPress(key);
      if (draw) {
        QPainter painter(&image);
        pane->Draw(painter);
      }
    }
  }
  state.counters["ms_per_key"] =
      benchmark::Counter(double(state.iterations()) * keys,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  LCommander::SwitchTarget(nullptr);
}

BENCHMARK(BM_TypeIntoMegabyteNote)
    ->ArgNames({"draw", "paragraph", "keys"})
    ->Args({0, 400, 1000})
    ->Args({1, 400, 1000})
    ->Args({0, 4000, 1000})
    ->Args({0, 0, 40})
    ->Args({1, 0, 40})
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
