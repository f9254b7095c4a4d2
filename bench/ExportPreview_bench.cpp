// The export previews made again: the HTML view's page of a note of 50 KB of
// text (goal: under 50 ms on a Release build), and the text export preview of
// a whole document of 2,000 notes through the program's outline template
// (goal: under 300 ms). Each pass is what a change notice to the shown note
// causes: the export run into the preview pane.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "document/TovraDoc.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "views/export/HTMLView.h"
#include "views/export/SmoothTextView.h"
#include "views/text/HTMLPane.h"

namespace {

constexpr std::size_t kNoteText = 50 * 1024;

std::string Paragraphs(std::size_t size) {
  static const char* const kWords[] = {"garden", "plan", "the", "of", "roses", "beds", "paths", "a", "water"};
  std::string text;
  std::size_t word = 0;
  while (text.size() < size) {
    text += kWords[word++ % 9];
    text += word % 60 == 0 ? ".\r" : " ";
  }
  return text;
}

std::unique_ptr<TovraDoc> Document() {
  AgentActionLanguage::Install();
  HTMLView::Register();
  SmoothTextView::Register();
  auto document = std::make_unique<TovraDoc>(nullptr);
  document->Testing(true);
  document->StopIdling();
  return document;
}

void BM_HTMLViewOfALargeNote(benchmark::State& state) {
  auto document = Document();
  Hypertext& model = *document->GetHypertext();
  Node* note = model.MakeNode("Garden", model.Root(), nullptr, 0, 0);
  note->SetText(Paragraphs(kNoteText));
  HTMLView* view = HTMLView::Create(&model, note, document.get(), false);
  if (view->Preview()->GetTextLength() < std::int32_t(kNoteText)) state.SkipWithError("the page lacks the text");
  for (auto _ : state) view->RefreshLayout(note);
}

void BM_TextPreviewOfADocument(benchmark::State& state) {
  auto document = Document();
  Hypertext& model = *document->GetHypertext();
  Node* after = nullptr;
  for (int i = 0; i < state.range(0); ++i) {
    Node* parent = model.MakeNode("note " + std::to_string(i), model.Root(), after, 0, 0);
    parent->SetText("The text of note " + std::to_string(i) + ", a line of a few words.");
    after = parent;
  }
  SmoothTextView* view = SmoothTextView::Create(&model, model.Root()->Son(), document.get(), false);
  if (view->Preview()->GetTextLength() == 0) state.SkipWithError("the preview is empty");
  for (auto _ : state) view->RefreshLayout(model.Root()->Son());
}

}  // namespace

BENCHMARK(BM_HTMLViewOfALargeNote)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TextPreviewOfADocument)->Arg(2000)->Unit(benchmark::kMillisecond);
