// Deleting the selected notes one undoable deletion each, then undoing and
// redoing every deletion, over documents of 2,500 to 10,000 notes (goal: each
// under 200 ms for 10,000 notes on a Release build, and linear). Each phase
// runs inside one batch of change notices, as one command does: a delivery
// re-sorts the whole document, which would otherwise be measured once per
// note.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "foundation/changes/StChanges.h"
#include "document/TovraDoc.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "model/seams/EditingActions.h"
#include "prefs/preferences/Prefs.h"

namespace {

enum class Step { kDelete, kUndo, kRedo };

// A document of `count` notes on a grid under the root, all of them selected.
std::unique_ptr<TovraDoc> SelectedNotes(int count) {
  auto document = std::make_unique<TovraDoc>(nullptr);
  document->Testing(true);
  document->StopIdling();
  Hypertext& model = *document->GetHypertext();
  Node* root = model.Root();
  Node* after = nullptr;
  for (int i = 0; i < count; ++i) {
    after = model.MakeNode("note " + std::to_string(i), root, after, (i % 100) * 4.0,
                           (i / 100) * 2.0);
  }
  NodeVector notes;
  for (Node* note = root->Son(); note != nullptr; note = note->Brother()) notes.push_back(note);
  model.Selection()->SetSelection(notes, false);
  return document;
}

void DeleteSelection(TovraDoc& document) {
  const NodeVector selected = document.GetHypertext()->Selection()->GetSelectedCells();
  for (Node* note : selected) EditingActions::Installed()->DeleteNode(note);
}

void Walk(TovraDoc& document, Step step) {
  CMultipleUndoer& undoer = *document.GetUndoer();
  const std::size_t count = undoer.Count();
  for (std::size_t i = 0; i < count; ++i) {
    if (step == Step::kUndo) {
      undoer.UndoAction();
    } else {
      undoer.RedoAction();
    }
  }
}

void Run(benchmark::State& state, Step step) {
  const int count = int(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    std::unique_ptr<TovraDoc> document = SelectedNotes(count);
    if (step != Step::kDelete) DeleteSelection(*document);
    if (step == Step::kRedo) Walk(*document, Step::kUndo);
    state.ResumeTiming();
    {
      StChanges batch(static_cast<ChangeHolder*>(document->GetHypertext()));
      if (step == Step::kDelete) {
        DeleteSelection(*document);
      } else {
        Walk(*document, step);
      }
    }
    state.PauseTiming();
    if (document->GetUndoer()->Count() != std::size_t(count)) {
      state.SkipWithError("not every note was deleted");
    }
    document.reset();
    state.ResumeTiming();
  }
  state.SetComplexityN(count);
}

void BM_DeleteSelectedNotes(benchmark::State& state) {
  Run(state, Step::kDelete);
}
void BM_UndoDeletions(benchmark::State& state) {
  Run(state, Step::kUndo);
}
void BM_RedoDeletions(benchmark::State& state) {
  Run(state, Step::kRedo);
}

BENCHMARK(BM_DeleteSelectedNotes)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_UndoDeletions)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();
BENCHMARK(BM_RedoDeletions)
    ->Arg(2500)
    ->Arg(5000)
    ->Arg(10000)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond)
    ->Complexity();

}  // namespace
