// Deleting a selection of 2,500 to 40,000 notes as one undoable edit,
// undoing it and doing it again, in the program's own document model with
// each note linked to the next. The goal: each under 200 ms for 10,000 notes,
// and the time linear in the number of notes.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "actions/edits/bundles/BundleDeleteAction.h"
#include "foundation/changes/StChanges.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/CNode.h"
#include "platform/PlatformFactoryQt.h"
#include "support/FakeDocumentServices.h"

namespace {

// A document of `count` selected notes under one container, each linked to
// the next, and as many notes outside the selection.
class Selection {
 public:
  explicit Selection(int count) {
    const StChanges batch(&document_);
    Node* container = CNode::Create("container", document_.Root(), nullptr, 0, 0, false);
    Node* other = CNode::Create("other", document_.Root(), container, 0, 0, false);
    Node* last = nullptr;
    Node* lastOther = nullptr;
    for (int i = 0; i < count; ++i) {
      Node* note = CNode::Create("note", container, last, i % 100, i / 100.0, false);
      lastOther = CNode::Create("kept", other, lastOther, i % 100, i / 100.0, false);
      if (last != nullptr) Link(*last, *note);
      notes_.push_back(note);
      last = note;
    }
    document_.Selection()->SetSelection(notes_, false);
  }

  const NodeVector& Notes() const { return notes_; }

 private:
  void Link(Node& from, Node& to) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    document_.Links()->Add(document_.CreateLink(record));
  }

  FakeDocumentServices services_;
  Tovra document_{&services_};
  NodeVector notes_;
};

// Builds the deletion of the selection and does it: what the delete command does.
void BM_Delete(benchmark::State& state) {
  Selection selection(int(state.range(0)));
  for (auto _ : state) {
    auto action = std::make_unique<BundleDeleteAction>(selection.Notes());
    action->Redo();
    state.PauseTiming();
    action->Undo();
    action.reset();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Delete)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_Undo(benchmark::State& state) {
  Selection selection(int(state.range(0)));
  BundleDeleteAction action(selection.Notes());
  for (auto _ : state) {
    state.PauseTiming();
    action.Redo();
    state.ResumeTiming();
    action.Undo();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Undo)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_Redo(benchmark::State& state) {
  Selection selection(int(state.range(0)));
  BundleDeleteAction action(selection.Notes());
  action.Redo();
  for (auto _ : state) {
    state.PauseTiming();
    action.Undo();
    state.ResumeTiming();
    action.Redo();
  }
  action.Undo();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Redo)->Arg(2500)->Arg(5000)->Arg(10000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  PlatformFactoryQt::InstallPlatform();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
