// The Locate and Paths windows on large documents: one keystroke of Locate's
// type-to-select in a 20,000-note document, choosing the note the typed text
// leads to and selecting it (goal: under 16 ms), and the Paths window opened
// on a document of 50,000 links under 100 names (goal: under 200 ms).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ContainerNotes.h"
#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "foundation/geometry/SRect.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/SMacMenu.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "palettes/browsers/LocateView.h"
#include "palettes/browsers/PathView.h"
#include "prefs/preferences/Prefs.h"

namespace {

// A document of `count` notes named "note 0" ... under ten containers, with
// `links` links from note i to note i + 1 named "path 0" ... "path 99" in turn.
class BrowserDocument {
 public:
  BrowserDocument(int count, int links) {
    static const bool once = [] {
      SMenu::Maker::Install(SMacMenu::NewMaker());
      LocateView::Register();
      PathView::Register();
      return true;
    }();
    (void)once;
    Hypertext* model = document_.GetHypertext();
    const StChanges batch(model);
    notes_ = NodeVector(MakeNotesInTenContainers(*model, count));
    for (int i = 0; i < links; ++i) {
      LinkRecord record(notes_[i % count], -1, 0, SRect());
      record.dest = notes_[(i + 1) % count];
      record.name = "path " + std::to_string(i % 100);
      model->Links()->Add(model->CreateLink(record));
    }
  }
  ~BrowserDocument() { Prefs::SetGlobalPrefs(nullptr); }

  HypertextDoc& Document() { return document_; }
  Hypertext* Model() { return document_.GetHypertext(); }

 private:
  HypertextDoc document_{nullptr};
  NodeVector notes_;
};

// Each keystroke extends or starts the typed text and chooses by it, as the
// window does at idle time after a key.
void BM_LocateKeystroke(benchmark::State& state) {
  BrowserDocument document(20000, 0);
  LocateView* window = LocateView::CreateLocateView(document.Model(), nullptr, &document.Document());
  const std::string prefixes[] = {"n", "no", "not", "note", "note ", "note 1", "note 12", "note 123", "note 1234"};
  std::size_t next = 0;
  for (auto _ : state) {
    window->Find(prefixes[next]);
    next = (next + 1) % std::size(prefixes);
  }
  state.counters["notes"] = double(window->Notes().size());
}
BENCHMARK(BM_LocateKeystroke)->Unit(benchmark::kMillisecond);

// The window made, filled with every path, shown and closed again.
void BM_PathsWindowOpen(benchmark::State& state) {
  BrowserDocument document(5000, 50000);
  for (auto _ : state) {
    PathView* window = PathView::CreatePathView(document.Model(), nullptr, &document.Document());
    state.counters["paths"] = double(window->Paths().size());
    state.PauseTiming();
    window->DoAttemptClose();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_PathsWindowOpen)->Unit(benchmark::kMillisecond);

}  // namespace
