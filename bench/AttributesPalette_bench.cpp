// The Attributes palette on large documents, in the program's own document
// model with the palette open: a stamp applied to 2,000 selected notes as one
// undoable edit (goal: under 100 ms), its undo, and the palette's six panels
// refilled after a change of the document's definitions in a 20,000-note
// document, and refilled and drawn (goal: within one frame, 16.7 ms).
#include <benchmark/benchmark.h>

#include <QPixmap>
#include <QWidget>
#include <memory>
#include <string>

#include "ContainerNotes.h"
#include "actions/edits/bundles/StampAction.h"
#include "document/HypertextDoc.h"
#include "foundation/changes/StChanges.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/Commands.h"
#include "framework/menus/SMacMenu.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/attributes/Props.h"
#include "model/document/Hypertext.h"
#include "model/document/Stamp.h"
#include "model/notes/Node.h"
#include "model/notes/NodeVector.h"
#include "palettes/attributes/AttributeView.h"
#include "prefs/preferences/Prefs.h"

namespace {

// The notice of a change of definitions, which refills the palette.
constexpr ChangeMask kDefinitionsChanged = 0x100;

// A document of `count` notes under ten containers, a few user attributes and
// colours, with its Attributes palette open.
class PaletteDocument {
 public:
  explicit PaletteDocument(int count) {
    static const bool once = [] {
      SMenu::Maker::Install(SMacMenu::NewMaker());
      AgentActionLanguage::Install();
      AttributeView::Register();
      return true;
    }();
    (void)once;
    Hypertext* model = document_.GetHypertext();
    {
      const StChanges batch(model);
      for (const char* name : {"Effort", "Owner", "Due", "Status"}) {
        model->Attributes()->CreateBasicAttribute(name, "User", true, 0);
      }
      notes_ = NodeVector(MakeNotesInTenContainers(*model, count));
      for (Node* note : notes_) note->Set("Status", "open");
    }
    palette_ = AttributeView::Create(model, &document_);
  }
  ~PaletteDocument() { Prefs::SetGlobalPrefs(nullptr); }

  HypertextDoc& Document() { return document_; }
  AttributeView& Palette() { return *palette_; }
  Hypertext& Model() { return *document_.GetHypertext(); }
  const NodeVector& Notes() const { return notes_; }

 private:
  HypertextDoc document_{nullptr};
  NodeVector notes_;
  AttributeView* palette_ = nullptr;
};

const Stamp kStamp("Urgent", "$Color=\"red\";$Badge=\"flag\";$Status=\"late\"");

// What choosing the stamp from the Stamps menu does: one edit posted to the
// document's undo stack, done as it is posted.
void BM_StampSelection(benchmark::State& state) {
  PaletteDocument document(int(state.range(0)));
  for (auto _ : state) {
    document.Document().PostAction(std::make_unique<StampAction>(document.Notes(), kStamp));
    state.PauseTiming();
    document.Document().ProcessCommand(cmd_Undo);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StampSelection)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_StampUndo(benchmark::State& state) {
  PaletteDocument document(int(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    document.Document().PostAction(std::make_unique<StampAction>(document.Notes(), kStamp));
    state.ResumeTiming();
    document.Document().ProcessCommand(cmd_Undo);
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_StampUndo)->Arg(2000)->Unit(benchmark::kMillisecond);

// A change of definitions reaches the open palette, which installs its six
// panels again, each refilling its list from the document.
void BM_PaletteRefill(benchmark::State& state) {
  PaletteDocument document(int(state.range(0)));
  for (auto _ : state) document.Model().Changed(nullptr, kDefinitionsChanged);
}
BENCHMARK(BM_PaletteRefill)->Arg(20000)->Unit(benchmark::kMillisecond);

// The same, with the palette drawn afresh as the screen shows it next.
void BM_PaletteRefillAndDraw(benchmark::State& state) {
  PaletteDocument document(int(state.range(0)));
  for (auto _ : state) {
    document.Model().Changed(nullptr, kDefinitionsChanged);
    benchmark::DoNotOptimize(document.Palette().GetMacWindow()->grab());
  }
}
BENCHMARK(BM_PaletteRefillAndDraw)->Arg(20000)->Unit(benchmark::kMillisecond);

}  // namespace
