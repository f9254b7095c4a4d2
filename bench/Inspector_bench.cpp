// The Inspector on a large selection, in the program's own document model with
// the Inspector open on 2,000 selected notes: the translucency box clicked,
// which posts one undoable edit of every selected note and has the Inspector
// show the selection again from the change notice (goal: under 100 ms), and
// that edit undone.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "ContainerNotes.h"
#include "actions/edits/undo/ActionTexts.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/Commands.h"
#include "framework/controls/LControl.h"
#include "framework/menus/SMacMenu.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/notes/Node.h"
#include "palettes/inspector/InspectorFillPanel.h"
#include "palettes/inspector/InspectorView.h"
#include "prefs/preferences/Prefs.h"

namespace {

// A document of `count` notes under ten containers, all of them selected, with
// its Inspector open on the fill panel.
class InspectedDocument {
 public:
  explicit InspectedDocument(int count) {
    static const bool once = [] {
      SMenu::Maker::Install(SMacMenu::NewMaker());
      ActionTexts::Register();
      TovraFormat::Install();
      InspectorView::Register();
      return true;
    }();
    (void)once;
    document_ = TovraDoc::Create(nullptr);
    document_->Testing(true);
    Hypertext* model = document_->GetHypertext();
    {
      const StChanges batch(model);
      for (Node* note : MakeNotesInTenContainers(*model, count)) model->Selection()->SetSelection(note, true);
    }
    inspector_ = InspectorView::Create(model, document_);
  }
  ~InspectedDocument() {
    delete document_;
    Prefs::SetGlobalPrefs(nullptr);
  }
  InspectedDocument(const InspectedDocument&) = delete;
  InspectedDocument& operator=(const InspectedDocument&) = delete;

  TovraDoc& Document() { return *document_; }
  std::size_t Selected() const { return document_->GetHypertext()->Selection()->GetSelectedCells().size(); }
  // A click on the fill panel's translucency box.
  void ClickTranslucent() {
    inspector_->Panel(InspectorView::fillPanel)->GetControl(InspectorFillPanel::kTranslucent)->SimulateHotSpotClick();
  }

 private:
  TovraDoc* document_ = nullptr;
  InspectorView* inspector_ = nullptr;
};

void BM_InspectorChange(benchmark::State& state) {
  InspectedDocument document(int(state.range(0)));
  if (document.Selected() != std::size_t(state.range(0))) state.SkipWithError("the notes are not all selected");
  for (auto _ : state) {
    document.ClickTranslucent();
    state.PauseTiming();
    document.Document().ProcessCommand(cmd_Undo);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InspectorChange)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_InspectorUndo(benchmark::State& state) {
  InspectedDocument document(int(state.range(0)));
  if (document.Selected() != std::size_t(state.range(0))) state.SkipWithError("the notes are not all selected");
  for (auto _ : state) {
    state.PauseTiming();
    document.ClickTranslucent();
    state.ResumeTiming();
    document.Document().ProcessCommand(cmd_Undo);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_InspectorUndo)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
