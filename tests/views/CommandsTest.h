// The fixture of the tests of view commands, command policies and key
// policies: a document with the program's editing actions and undo stack, and
// a map window in small (a map pane in a scroller) viewing Projects, with the
// map's command policy. Addresses go to a recording opener; questions,
// dialogs and text windows asked for are recorded.
//
//   root
//     Projects  (1, 1)
//       Alpha   (1, 1)
//         Task
//       Beta    (5, 1)
//       Gamma   (9, 1)
//     Elsewhere (8, 1)
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "actions/edits/undo/CMultipleUndoer.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "document/HypertextDoc.h"
#include "framework/commanders/EventRecord.h"
#include "model/document/Hypertext.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"
#include "prefs/desktop/Browser.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeClock.h"
#include "support/FakeCreationDialogs.h"
#include "support/KeyDown.h"
#include "support/RecordingOpener.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"
#include "support/ScriptedQuestions.h"
#include "views/MapCommandPolicy.h"
#include "views/ViewMaker.h"
#include "views/map/MapPaneTest.h"

namespace commands_test {

// Addresses handed to the desktop.
// Logs the views asked for and opens none.
class LoggingMaker : public ViewMaker {
 public:
  explicit LoggingMaker(std::vector<std::string>& log) : log_(log) {}
  HypertextView* Open(int kind, Node* note) override {
    log_.push_back("open " + std::to_string(kind) + " " + note->Name());
    return nullptr;
  }

 private:
  std::vector<std::string>& log_;
};

// The map window shows a note it does not show yet inside its container, as
// the map view does.
class CommandsView : public map_pane_test::MapTestView {
 public:
  using MapTestView::MapTestView;

  void DoGoTo(Node* note, long) override {
    if (note == nullptr || note->Father() == nullptr || pane->IsInView(note)) return;
    SetParent(note->Father());
    pane->SetParent(note->Father());
  }
  void SetParent(Node* note) override {
    HypertextView::SetParent(note);
    pane->SetParent(GetParentNode());
  }
};

class CommandsTest : public PaneTest {
 protected:
  CommandsTest() {
    view = new CommandsView(document.get(), log);
    view->ForHypertext(model);
    view->SetPreferences(&document->GetPreferences());
    pane = view->pane;
    pane->SetLayoutPolicy(new TovraMapLayoutPolicy(3));
    pane->SetDrawingPolicy(new TovraMapDrawingPolicy);
    pane->SetLinkPolicy(new BezierLinkPolicy);
    view->SetCommandPolicy(std::make_unique<MapCommandPolicy>(view));
    view->SetParent(projects);
    view->Show();
    log.clear();
  }
  ~CommandsTest() override { document.reset(); }

  Node* Note(const std::string& name, Node* parent, double x, double y) {
    Node* note = model->MakeNode(name, parent, parent->YoungestSon(), x, y);
    note->SetDouble("Width", 3);
    note->SetDouble("Height", 1.5);
    return note;
  }
  void Select(std::vector<Node*> notes) {
    model->Selection()->SetSelection(nullptr, false);
    for (Node* note : notes) model->Selection()->SetSelection(note, true);
  }
  std::vector<std::string> Children(const Node* parent) const {
    std::vector<std::string> names;
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }
  void Undo() { document->GetUndoer()->UndoAction(); }
  Link* LinkFrom(Node* source, Node* dest, const std::string& url) {
    LinkRecord record;
    record.source = source;
    record.dest = dest;
    record.url = url;
    auto link = model->CreateLink(record);
    Link* made = link.get();
    model->Links()->Add(std::move(link));
    return made;
  }
  Prefs& Preferences() { return document->GetPreferences(); }

  std::vector<std::string> log;
  FakeClockScope clock{STime(0)};
  ScopedInstall<NodeEditingActions, EditingActions> editing;
  ScopedInstall<FakeCreationDialogs> creation;
  ScopedInstall<ScriptedQuestions> questions;
  ScopedInstall<ScriptedDialogs> dialogs;
  ScopedInstall<RecordingOpener, Browser::Opener> opener;
  ScopedInstall<LoggingMaker, ViewMaker> maker{std::make_unique<LoggingMaker>(log)};
  std::unique_ptr<HypertextDoc> document = std::make_unique<HypertextDoc>(nullptr);
  Hypertext* model = document->GetHypertext();
  Node* root = model->Root();
  Node* projects = Note("Projects", root, 1, 1);
  Node* alpha = Note("Alpha", projects, 1, 1);
  Node* task = Note("Task", alpha, 1, 1);
  Node* beta = Note("Beta", projects, 5, 1);
  Node* gamma = Note("Gamma", projects, 9, 1);
  Node* elsewhere = Note("Elsewhere", root, 8, 1);
  CommandsView* view;
  MapPane* pane;
};

}  // namespace commands_test
