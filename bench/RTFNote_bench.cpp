// Opening notes that keep RTF. A note of about 1 MB of RTF laid out in the
// note text pane: style changes every few characters (a highlight, a face, a
// baseline shift), with short font names and with a font name of 100 KB;
// goal: under a second on a Release build. Notes of the shapes that once kept
// the window busy for minutes: many runs in one long word (a long font name,
// bold switches, mixed looks, raised and lowered), lists of hanging indents
// and paragraph spaces past any page; goal: the pane laid out in under 2 s.
// The same notes as a person meets them: the document's saved text window on
// the note opened, laid out, shown and painted, and the first key typed into
// it answered; goal: under 2 s. And reading a document of 2,000 notes each
// edited in the pane (so each keeps its RTF), against the same notes unedited.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "ProgramWorld.h"
#include "RTFNoteShapes.h"
#include "document/DocumentViewWindows.h"
#include "document/DocumentWindows.h"
#include "document/HypertextDoc.h"
#include "document/TovraDoc.h"
#include "document/ViewFactory.h"
#include "framework/windows/Window.h"
#include "document/TovraReader.h"
#include "document/TovraWriter.h"
#include "model/content/Content.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/TextSpace.h"
#include "textwindow/TovraTextSpace.h"
#include "views/HypertextView.h"
#include "views/TextPolicy.h"
#include "views/text/QnsWTextView.h"

namespace {

constexpr std::size_t kMegabyte = 1 << 20;
constexpr int kEditedNotes = 2000;

std::string MegabyteOfRTF(std::size_t fontName) {
  const std::string name(fontName, 'N');
  std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 " + name + ";}{\\f1 Serif;}}"
                    "{\\colortbl;\\red255\\green255\\blue0;\\red200\\green0\\blue0;}\n";
  rtf.reserve(kMegabyte + 256);
  static const char* const kChanges[] = {"\\b ", "\\b0\\highlight1 ", "\\highlight0\\up6 ", "\\up0\\cf2\\f1 ",
                                         "\\cf0\\f0 ", "\\i\\strike ", "\\i0\\strike0 "};
  for (std::size_t i = 0; rtf.size() < kMegabyte; ++i) {
    rtf += kChanges[i % 7];
    rtf += "styled ";
    if (i % 60 == 59) rtf += "\\par\n";
  }
  return rtf + "}";
}

// A document with a note text pane that shows its notes.
struct PaneWorld {
  PaneWorld() {
    Prefs::SetGlobalPrefs(nullptr);
    model = document->GetHypertext();
    SWindowInfo windowInfo;
    windowInfo.bounds = SRect(0, 0, 600, 500);
    view = new HypertextView(windowInfo, document.get());
    view->ForHypertext(model);
    view->SetParent(model->Root());
    view->SetTextPolicy(std::make_unique<TextPolicy>(view));
    SPaneInfo info;
    info.frame = SRect(0, 0, 600, 500);
    info.superView = view;
    pane = new QnsWTextView(info, SViewInfo{}, STextViewInfo{}, view);
    pane->FinishCreate();
    pane->SetViewer(view);
  }

  std::unique_ptr<HypertextDoc> document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = nullptr;
  HypertextView* view = nullptr;
  QnsWTextView* pane = nullptr;
};

void BM_OpenMegabyteRTFNote(benchmark::State& state) {
  PaneWorld world;
  Node* note = world.model->MakeNode("Styled", world.model->Root(), nullptr, 0, 0);
  const std::string rtf = MegabyteOfRTF(std::size_t(state.range(0)));
  note->SetText("placeholder");
  note->GetContent().SetRTF(rtf);
  for (auto _ : state) world.pane->Layout(note);
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(rtf.size()));
  state.counters["characters"] = double(world.pane->GetTextLength());
}

BENCHMARK(BM_OpenMegabyteRTFNote)
    ->ArgName("font_name")
    ->Arg(10)
    ->Arg(100'000)
    ->Iterations(1)
    ->Repetitions(3)
    ->Unit(benchmark::kMillisecond);

using Shape = RTFNoteShape;

// The note pane filled with a note of each shape and laid out, as its
// window does on opening.
void BM_OpenRTFNoteOfShape(benchmark::State& state) {
  PaneWorld world;
  Node* note = world.model->MakeNode("Shaped", world.model->Root(), nullptr, 0, 0);
  const std::string rtf = NoteOfShape(Shape(state.range(0)), int(state.range(1)));
  note->SetText("placeholder");
  note->GetContent().SetRTF(rtf);
  for (auto _ : state) world.pane->Layout(note);
  state.counters["bytes"] = double(rtf.size());
}

// The shapes the pane and the window both meet, each timed once.
void NoteShapes(benchmark::internal::Benchmark* bench) {
  bench->ArgNames({"shape", "count"})
      ->Args({kFontRuns, 100'000})
      ->Args({kBoldSwitches, 20'000})
      ->Args({kMixedRuns, 100'000})
      ->Args({kRaisedLowered, 40'000})
      ->Args({kHangingIndents, 30'000})
      ->Args({kHugeSpaces, 500})
      ->Iterations(1)
      ->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_OpenRTFNoteOfShape)->Apply(NoteShapes)->Args({kHangingIndents, 10'000});

// The program's document with a note of the shape whose text window was
// saved open, its user's folders private.
struct WindowWorld {
  WindowWorld() {
    SetUpProgramWorld("lorrimond-rtf-window-bench");
    document.reset(TovraDoc::Create(nullptr));
    document->Testing(true);
    Hypertext* model = document->GetHypertext();
    note = model->MakeNode("Shaped", model->Root(), nullptr, 0, 0);
    saved.note = note;
    saved.kind = ViewFactory::GetKind(TextSpace::kKind);
    saved.frame = SRect(80, 80, 680, 580);
    saved.active = true;
  }
  // The document goes without asking to be saved.
  ~WindowWorld() { document->SetModified(false); }

  std::unique_ptr<TovraDoc> document;
  Node* note = nullptr;
  SavedWindow saved;
};

// From the saved window's opening as its document opens to the first key
// typed into it drawn: the window made, the note laid out in it, the window
// shown and painted, a key pressed in it and the pane painted again.
void BM_RTFNoteWindowToFirstKey(benchmark::State& state) {
  WindowWorld world;
  world.note->SetText("placeholder");
  if (state.range(0) != kPlain) world.note->GetContent().SetRTF(NoteOfShape(Shape(state.range(0)), int(state.range(1))));
  for (auto _ : state) {
    DocumentViewWindows windows(*world.document);
    windows.RestoreWindow(world.saved);
    windows.ActivateRestored();
    auto* view = dynamic_cast<TovraTextSpace*>(world.document->FindView(TextSpace::kKind, world.note));
    if (view == nullptr) {
      state.SkipWithError("the window did not open");
      break;
    }
    QApplication::processEvents();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Q, Qt::NoModifier, QStringLiteral("q"));
    QApplication::sendEvent(view->GetWindow()->GetMacWindow(), &press);
    QWidget* pane = view->GetQnsWTextView()->GetWidget();
    pane->repaint();
    state.PauseTiming();
    if (view->GetQnsWTextView()->GetText().rfind('q', 0) != 0) state.SkipWithError("the key was not answered");
    state.counters["characters"] = double(view->GetQnsWTextView()->GetTextLength());
    state.ResumeTiming();
  }
}

BENCHMARK(BM_RTFNoteWindowToFirstKey)->Apply(NoteShapes)->Args({kBoldSwitches, 100'000})->Args({kPlain, 0});

// The document of 2,000 notes written out, each note edited in the pane
// (a word highlighted, one raised) or not.
std::string NotesDocument(bool edited) {
  PaneWorld world;
  for (int i = 0; i < kEditedNotes; ++i) {
    Node* note = world.model->MakeNode("Note " + std::to_string(i), world.model->Root(), nullptr, 0, 0);
    note->SetText("A few lines of a note's text, some words marked and some raised.\r"
                  "A second paragraph, a little longer than the first one is.");
    if (!edited) continue;
    world.pane->Layout(note);
    world.pane->SetTextSelection(6, 11);
    world.pane->Highlight(PColor::Yellow());
    world.pane->SetTextSelection(40, 45);
    world.pane->Superscript();
    world.pane->InscribeInto(note);
  }
  std::ostringstream out;
  TovraWriter(*world.model).Write(out);
  return out.str();
}

void BM_OpenDocumentOfEditedNotes(benchmark::State& state) {
  const std::string text = NotesDocument(state.range(0) != 0);
  for (auto _ : state) {
    auto document = std::make_unique<HypertextDoc>(nullptr);
    TovraReader reader(document->GetHypertext()->Root(), nullptr, true);
    if (!reader.Parse(text)) state.SkipWithError("the document does not read");
    state.PauseTiming();
    document.reset();
    state.ResumeTiming();
  }
  state.SetBytesProcessed(std::int64_t(state.iterations()) * std::int64_t(text.size()));
}

BENCHMARK(BM_OpenDocumentOfEditedNotes)->ArgName("edited")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
