// The fixture of the map window tests: a real document of the program's own
// format under a test application, the map windows' classes registered, and
// a user whose folders are fresh.
//
//   Desk
//     Plans   (2, 2)  4 x 2
//       Draft
//     Market  (10, 2) 4 x 2
//     Stock   (2, 8)  4 x 2
#pragma once

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "document/ViewWindows.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/commanders/Commands.h"
#include "framework/menus/SMacMenu.h"
#include "mapwindow/TovraMapView.h"
#include "model/document/Hypertext.h"
#include "model/seams/CreationDialogs.h"
#include "model/seams/EditingActions.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeCreationDialogs.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "views/map/MapPane.h"

class MapWindowTest : public PaneTest {
 protected:
  MapWindowTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    document = TovraDoc::Create(&application);
    document->Testing(true);
    // Registered once the document is made, which opens no window of its own.
    TovraMapView::Register();
    model = document->GetHypertext();
    desk = model->Root();
    desk->SetName("Desk");
    plans = Note("Plans", nullptr, 2, 2);
    draft = model->MakeNode("Draft", plans, nullptr, 0, 0);
    market = Note("Market", plans, 10, 2);
    stock = Note("Stock", market, 2, 8);
    document->SetModified(false);
  }
  ~MapWindowTest() override {
    LCommander::SwitchTarget(nullptr);
    if (!application.GetSubCommanders().empty()) delete document;
    ViewWindows::Register("MapView", {});
    ViewWindows::Register("TovraMapView", {});
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  Node* Note(const std::string& name, Node* after, double x, double y) {
    return NoteIn(desk, name, after, x, y, 4, 2);
  }
  Node* NoteIn(Node* container, const std::string& name, Node* after, double x, double y,
               double width, double height) {
    Node* note = model->MakeNode(name, container, after, x, y);
    note->SetDouble("Xpos", x);
    note->SetDouble("Ypos", y);
    note->SetDouble("Width", width);
    note->SetDouble("Height", height);
    return note;
  }

  bool Undo() { return document->ProcessCommand(cmd_Undo); }
  bool Redo() { return document->ProcessCommand(cmd_Redo); }

  // The command's menu status as the window answers it.
  struct Status {
    bool enabled = false;
    std::uint16_t mark = 0;
    std::string name;
  };
  static Status StatusOf(LCommander* window, CommandT command) {
    Status status;
    bool usesMark = false;
    window->ProcessCommandStatus(command, status.enabled, usesMark, status.mark, status.name);
    return status;
  }

  // The document saved to a file, as text.
  std::string Saved() {
    const std::filesystem::path path = user.Home() / "Saved.lrd";
    dialogs_->AnswerChooseSaveFile(Dialogs::SaveChoice{path, false});
    if (!document->SaveAs()) return {};
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
  }

  std::vector<std::string> ChildNames(const Node* parent) const {
    std::vector<std::string> names;
    for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) names.push_back(child->Name());
    return names;
  }

  IsolatedUser user;
  // Creating agents and adornments asks these, never a real dialog.
  ScopedInstall<FakeCreationDialogs, CreationDialogs> creationDialogs;
  ScopedInstall<NodeEditingActions, EditingActions> editing;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* desk = nullptr;
  Node* plans = nullptr;
  Node* draft = nullptr;
  Node* market = nullptr;
  Node* stock = nullptr;
};
