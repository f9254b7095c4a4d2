// The Document Info window counting a 20,000-note document, each note with a
// line of text (goal: under 50 ms), and the same counts refreshed as the
// window hears a change of the document.
#include <benchmark/benchmark.h>

#include <string>

#include "ContainerNotes.h"
#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/SMacMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/info/DocInfoView.h"
#include "prefs/preferences/Prefs.h"

namespace {

// Any change of the document, which counts again.
constexpr ChangeMask kTextChanged = 0x4;

class CountedDocument {
 public:
  explicit CountedDocument(int count) {
    static const bool once = [] {
      SMenu::Maker::Install(SMacMenu::NewMaker());
      DocInfoView::Register();
      return true;
    }();
    (void)once;
    Hypertext* model = document_.GetHypertext();
    {
      const StChanges batch(model);
      const std::vector<Node*> notes = MakeNotesInTenContainers(*model, count);
      for (std::size_t i = 0; i < notes.size(); ++i) {
        notes[i]->SetText("a line of text of note " + std::to_string(i) + " with ten words in it");
      }
    }
    window_ = CDocInfoView::Create(model, nullptr, &document_);
  }
  ~CountedDocument() { Prefs::SetGlobalPrefs(nullptr); }

  CDocInfoView& Window() { return *window_; }
  Hypertext& Model() { return *document_.GetHypertext(); }

 private:
  HypertextDoc document_{nullptr};
  CDocInfoView* window_ = nullptr;
};

void BM_DocumentInfoCounts(benchmark::State& state) {
  CountedDocument document(int(state.range(0)));
  for (auto _ : state) document.Window().Set();
}
BENCHMARK(BM_DocumentInfoCounts)->Arg(20000)->Unit(benchmark::kMillisecond);

void BM_DocumentInfoAfterAChange(benchmark::State& state) {
  CountedDocument document(int(state.range(0)));
  Node* first = document.Model().FirstNode();
  for (auto _ : state) first->Changed(kTextChanged);
}
BENCHMARK(BM_DocumentInfoAfterAChange)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
