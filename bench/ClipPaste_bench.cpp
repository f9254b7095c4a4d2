// Copying 1,250 to 5,000 selected notes to the clipboard and pasting them back
// as the paste command does, in the program's own document model: each note
// linked to the next and every tenth aliased inside the selection. The goal:
// copy and paste of 5,000 notes together under a second. BM_CopyPasteEdit
// times the whole round as the user has it: the copy, and the undoable paste
// edit that reads the clip and places and selects every note.
#include <benchmark/benchmark.h>

#include <memory>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/edits/notes/NodePasteAction.h"
#include "document/NoteKinds.h"
#include "document/TovraFormat.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/SScrap.h"
#include "model/document/SelectionPolicy.h"
#include "model/document/Tovra.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/CNode.h"
#include "model/notes/Node.h"
#include "support/FakeDocumentServices.h"

namespace {

// A document of `count` selected notes under one container.
class Copied {
 public:
  explicit Copied(int count) {
    const StChanges batch(&document_);
    Node* container = CNode::Create("container", document_.Root(), nullptr, 0, 0, false);
    Node* last = nullptr;
    for (int i = 0; i < count; ++i) {
      Node* note = CNode::Create("note", container, last, i % 100, i / 100.0, false);
      if (last != nullptr) Link(*last, *note);
      last = note;
      if (i % 10 == 0) last = NoteKinds::Current().MakeAlias(note);
    }
    NodeVector selected;
    for (Node* note = container->Son(); note != nullptr; note = note->Brother()) selected.Add(note);
    document_.Selection()->SetSelection(selected, false);
  }

  Tovra& Document() { return document_; }

 private:
  void Link(Node& from, Node& to) {
    LinkRecord record;
    record.source = &from;
    record.dest = &to;
    document_.Links()->Add(document_.CreateLink(record));
  }

  FakeDocumentServices services_;
  Tovra document_{&services_};
};

std::string Clipboard() {
  return SScrap().Item(1).GetFlavorDataAsString("Cxml");
}

void BM_Copy(benchmark::State& state) {
  Copied copied(int(state.range(0)));
  for (auto _ : state) copied.Document().Copy();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Copy)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Reads the clipboard and makes its notes in a new container of another
// document, as the paste action does.
void BM_Paste(benchmark::State& state) {
  Copied copied(int(state.range(0)));
  copied.Document().Copy();
  FakeDocumentServices services;
  Tovra target(&services);
  for (auto _ : state) {
    state.PauseTiming();
    Node* parent = CNode::Create("target", target.Root(), nullptr, 0, 0, false);
    state.ResumeTiming();
    NodeVector made;
    target.FromScrap(Clipboard(), parent, nullptr, made);
    if (made.size() != copied.Document().Selection()->SelectionCount()) {
      state.SkipWithError("the paste made the wrong notes");
    }
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_Paste)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_CopyPasteEdit(benchmark::State& state) {
  Copied copied(int(state.range(0)));
  FakeDocumentServices services;
  Tovra target(&services);
  CMultipleUndoer undoer;
  for (auto _ : state) {
    state.PauseTiming();
    Node* parent = CNode::Create("target", target.Root(), nullptr, 0, 0, false);
    state.ResumeTiming();
    copied.Document().Copy();
    auto paste = std::make_unique<NodePasteAction>(Clipboard(), parent, nullptr);
    if (paste->Pasted().size() != copied.Document().Selection()->SelectionCount()) {
      state.SkipWithError("the paste made the wrong notes");
    }
    undoer.PostAction(std::move(paste));
    state.PauseTiming();
    // Saving drops the edit; the notes stay.
    undoer.PostAction(nullptr);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_CopyPasteEdit)->Arg(1250)->Arg(2500)->Arg(5000)->Unit(benchmark::kMillisecond);

struct Installed {
  Installed() { TovraFormat::Install(); }
} installed;

}  // namespace
