// Typing into a 1 MB note through the note text pane: 1,000 characters typed
// one at a time into the middle of a megabyte of note text, each key going
// through the pane's key filter, the engine, the pane's edit report (word
// count notices, the change message, anchors of the note's text links) and
// the spelling pane's bookkeeping. With links, the note has text links
// before and after the typing point, so that every key moves anchors. Goal:
// under 1 ms per key on a Release build. And keys typed at the top of a note
// of 6 MB of words in its text window, each answered and drawn, with and
// without a closing stretch of 60,000 characters no line may break, which
// makes the whole note wrap anywhere: a key costs about the same in both.
// And letters typed at the top of a small note with no space between them and
// a stretch of 50,000 or 200,000 characters pasted there: a key costs about
// what it costs without the stretch.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <memory>
#include <string>

#include "NoteWords.h"
#include "ProgramWorld.h"
#include "document/DocumentViewWindows.h"
#include "document/HypertextDoc.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "framework/windows/Window.h"
#include "framework/commanders/EventRecord.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/TextSpace.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"
#include "views/text/QnsWTextView.h"

namespace {

constexpr int kKeys = 1000;
constexpr std::size_t kMegabyte = 1 << 20;

void BM_TypeIntoMegabyteNoteText(benchmark::State& state) {
  Prefs::SetGlobalPrefs(nullptr);
  auto document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = document->GetHypertext();
  Node* note = model->MakeNode("Long", model->Root(), nullptr, 0, 0);
  Node* other = model->MakeNode("Other", model->Root(), note, 0, 0);
  note->SetText(Words(kMegabyte, 400));
  for (const std::int32_t start : {100, std::int32_t(kMegabyte - 100)}) {
    if (state.range(0) == 0) break;
    LinkRecord record(note, start, 10, SRect(-1, -1, -1, -1));
    record.dest = other;
    model->Links()->Add(model->CreateLink(record));
  }
  SWindowInfo windowInfo;
  windowInfo.bounds = SRect(0, 0, 600, 500);
  auto* view = new HypertextView(windowInfo, document.get());
  view->ForHypertext(model);
  view->SetParent(note);
  view->SetTextPolicy(std::make_unique<TextPolicy>(view));
  SPaneInfo info;
  info.frame = SRect(0, 0, 600, 500);
  info.superView = view;
  auto* pane = new QnsWTextView(info, SViewInfo{}, STextViewInfo{}, view);
  pane->FinishCreate();
  pane->SetViewer(view);
  LCommander::SwitchTarget(pane);
  for (auto _ : state) {
    state.PauseTiming();
    pane->Layout(note);
    pane->SetTextSelection(pane->GetTextLength() / 2, pane->GetTextLength() / 2);
    state.ResumeTiming();
    for (int i = 0; i < kKeys; ++i) {
      EventRecord key;
      key.what = EventRecord::kKeyDown;
      key.character = char32_t(i % 10 == 9 ? ' ' : 'a' + i % 26);
      pane->ProcessKeyPress(key);
    }
  }
  state.counters["ms_per_key"] =
      benchmark::Counter(double(state.iterations()) * kKeys / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  LCommander::SwitchTarget(nullptr);
  document.reset();
}

BENCHMARK(BM_TypeIntoMegabyteNoteText)
    ->ArgName("links")
    ->Arg(0)
    ->Arg(2)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// Letters typed at the top of the note of the text in its text window opened
// as the document saved it: each key answered and the pane drawn, or, queued,
// all the keys sent before the program turns to them, as keys typed faster
// than it answers arrive, and the pane drawn once.
void TypeAtTheTop(benchmark::State& state, const std::string& text, int keys, bool queued = false) {
  SetUpProgramWorld("lorrimond-note-typing-bench");
  std::unique_ptr<TovraDoc> document(TovraDoc::Create(nullptr));
  document->Testing(true);
  Node* note = document->GetHypertext()->MakeNode("Long", document->GetHypertext()->Root(), nullptr, 0, 0);
  note->SetText(text);
  SavedWindow saved;
  saved.note = note;
  saved.kind = ViewFactory::GetKind(TextSpace::kKind);
  saved.frame = SRect(80, 80, 680, 580);
  saved.active = true;
  DocumentViewWindows windows(*document);
  windows.RestoreWindow(saved);
  windows.ActivateRestored();
  auto* view = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, note));
  if (view == nullptr) {
    state.SkipWithError("the window did not open");
    return;
  }
  QApplication::processEvents();
  QWidget* window = view->GetWindow()->GetMacWindow();
  QWidget* pane = view->GetQnsWTextView()->GetWidget();
  for (auto _ : state) {
    for (int i = 0; i < keys; ++i) {
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
      QApplication::sendEvent(window, &press);
      if (queued) continue;
      QApplication::processEvents();
      pane->repaint();
    }
    if (queued) {
      QApplication::processEvents();
      pane->repaint();
    }
  }
  if (view->GetQnsWTextView()->GetText().rfind("qqq", 0) != 0) state.SkipWithError("the keys were not answered");
  state.counters["ms_per_key"] =
      benchmark::Counter(double(state.iterations()) * keys / 1000.0,
                         benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  document->SetModified(false);
}

// Keys at the top of 6 MB of words, with and without a closing stretch.
void BM_KeysAtTheTopOfALongNoteWindow(benchmark::State& state) {
  std::string text = Words(6 * kMegabyte, 8000);
  if (state.range(0) != 0) text += std::string(60'000, 'x');
  TypeAtTheTop(state, text, 20);
}

BENCHMARK(BM_KeysAtTheTopOfALongNoteWindow)
    ->ArgName("stretch")
    ->Arg(0)
    ->Arg(1)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// 150 letters typed at the top of a small note, glued to a stretch of the
// given length that leads it.
void BM_KeysGluedToAStretch(benchmark::State& state) {
  TypeAtTheTop(state, GluedToAStretch(std::size_t(state.range(0))), 150);
}

BENCHMARK(BM_KeysGluedToAStretch)
    ->ArgName("stretch")
    ->Arg(0)
    ->Arg(50'000)
    ->Arg(200'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

// The same 150 letters queued together.
void BM_KeysQueuedGluedToAStretch(benchmark::State& state) {
  TypeAtTheTop(state, GluedToAStretch(std::size_t(state.range(0))), 150, true);
}

BENCHMARK(BM_KeysQueuedGluedToAStretch)
    ->ArgName("stretch")
    ->Arg(0)
    ->Arg(200'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
