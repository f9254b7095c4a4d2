// Dragging 1,000 selected notes on a map into a container: the press on one
// of them, the move past the threshold, the drag's flavours and image, the
// drop over the container and the one undoable move of every note. Undoing
// it, outside the timing, puts the notes back for the next round. The goal is
// under 500 ms on a Release build.
#include <benchmark/benchmark.h>

#include <QMimeData>
#include <memory>
#include <string>

#include "actions/edits/notes/NodeEditingActions.h"
#include "document/HypertextDoc.h"
#include "framework/commanders/Commands.h"
#include "framework/panes/LDragTask.h"
#include "framework/panes/LScrollerView.h"
#include "framework/panes/SMouseDownEvent.h"
#include "map/LayoutInfo.h"
#include "map/TovraMapLayoutPolicy.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "support/ScriptedMouse.h"
#include "views/HypertextView.h"
#include "views/MapPolicy.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/map/MapPane.h"

namespace {

constexpr int kNotes = 1000;
constexpr int kColumns = 40;

class BenchView : public HypertextView {
 public:
  explicit BenchView(LCommander* super) : HypertextView(Info(), super) {
    auto* scroller = new LScrollerView(PaneInfo(1, this));
    pane = new MapPane(PaneInfo(2, scroller), SViewInfo{}, this);
    scroller->InstallView(pane);
    pane->FinishCreate();
    pane->SetViewer(this);
  }
  std::unique_ptr<MapPolicy> CreateMapPolicy() override {
    return std::make_unique<MapMapPolicy>(this);
  }

  MapPane* pane;

 private:
  static SWindowInfo Info() {
    SWindowInfo info;
    info.bounds = SRect(0, 0, 1024, 768);
    return info;
  }
  static SPaneInfo PaneInfo(PaneIDT id, LView* super) {
    SPaneInfo info;
    info.paneID = id;
    info.frame = SRect(0, 0, 1024, 768);
    info.superView = super;
    return info;
  }
};

// A container at the top left and 1,000 selected notes on a grid beside it.
class BenchMap {
 public:
  BenchMap() {
    NodeEditingActions::InstallUnlessInstalled();
    Hypertext* model = document.GetHypertext();
    Node* root = model->Root();
    container = Place(model->MakeNode("Container", root, nullptr, 0, 0), 1, 1, 6, 4);
    for (int i = 0; i < kNotes; ++i) {
      Node* note = model->MakeNode("note " + std::to_string(i), root, root->YoungestSon(), 0, 0);
      Place(note, 10 + (i % kColumns) * 4.0, 1 + (i / kColumns) * 3.0, 3, 2);
      notes.push_back(note);
    }
    view = new BenchView(&document);
    view->ForHypertext(model);
    view->SetParent(root);
    pane = view->pane;
    pane->SetLayoutPolicy(new TovraMapLayoutPolicy(3));
    pane->SetDrawingPolicy(new TovraMapDrawingPolicy);
    pane->SetParent(root);
    view->Show();
  }

  static Node* Place(Node* note, double x, double y, double width, double height) {
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    note->SetDouble("Width", width);
    note->SetDouble("Height", height);
    return note;
  }

  void SelectAll() {
    pane->Select(notes[0], false, false);
    for (Node* note : notes) note->Select(true);
  }

  // Presses the first note's middle and moves 10 pixels; the desktop drops
  // the drag over the container's middle.
  void Drag(ScriptedMouse& mouse) {
    const SPoint at = pane->FindInfoFor(notes[0])->frame.Center();
    SPoint port = at, moved = at + SPoint(10, 0);
    static_cast<LView*>(pane)->LocalToPortPoint(port);
    static_cast<LView*>(pane)->LocalToPortPoint(moved);
    mouse.Script({{moved}, {moved, false}});
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.whereLocal = at;
    event.wherePort = port;
    pane->ClickSelf(event);
  }

  HypertextDoc document{nullptr};
  BenchView* view;
  MapPane* pane;
  Node* container;
  NodeVector notes;
};

void BM_DragSelectedNotesIntoAContainer(benchmark::State& state) {
  BenchMap map;
  ScriptedMouse* mouse = new ScriptedMouse;
  const std::unique_ptr<SMouseImpl> platformMouse = SMouse::Install(std::unique_ptr<SMouseImpl>(mouse));
  const LDragTask::Runner previous = LDragTask::InstallRunner([&](LDragTask&, const QMimeData& data) {
    const SPoint drop = map.pane->FindInfoFor(map.container)->frame.Center();
    const DragReference drag{&data, drop + map.pane->LocalOriginOnScreen(), 0,
                             Drag::kInsideSenderApplication, nullptr};
    return map.pane->ReceiveDragItems(drag) ? Qt::MoveAction : Qt::IgnoreAction;
  });
  for (auto _ : state) {
    state.PauseTiming();
    map.SelectAll();
    state.ResumeTiming();
    map.Drag(*mouse);
    state.PauseTiming();
    if (map.notes[0]->Father() != map.container) state.SkipWithError("the notes did not move");
    map.document.ProcessCommand(cmd_Undo, nullptr);
    state.ResumeTiming();
  }
  LDragTask::InstallRunner(previous);
  SMouse::Install(nullptr);
  state.counters["notes"] = kNotes;
}
BENCHMARK(BM_DragSelectedNotesIntoAContainer)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
