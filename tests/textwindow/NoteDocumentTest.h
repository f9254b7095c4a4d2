// The fixture of the tests of the key-attribute table, the value editors and
// the note windows: a real document of the program's own format under a test
// application, with a few notes, the pane classes registered, and a user whose
// folders are fresh.
//
//   Desk
//     Plans    (Badge "Apple")
//       Draft  (Badge "apricot")
//     Market   (Badge "Banana")
#pragma once

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "actions/edits/undo/ActionTexts.h"
#include "document/DocumentFormat.h"
#include "document/NoteKinds.h"
#include "document/TovraDoc.h"
#include "document/TovraFormat.h"
#include "foundation/seams/SMenu.h"
#include "framework/PaneTest.h"
#include "framework/TestCommander.h"
#include "framework/commanders/Commands.h"
#include "framework/menus/SMacMenu.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"
#include "textwindow/AttributeListTable.h"
#include "textwindow/AttributeTable.h"
#include "textwindow/InPlaceValueEditor.h"
#include "textwindow/PInPlaceHostView.h"

class NoteDocumentTest : public PaneTest {
 protected:
  NoteDocumentTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    AttributeListTable::Register();
    AttributeTable::Register();
    document = TovraDoc::Create(&application);
    document->Testing(true);
    model = document->GetHypertext();
    desk = model->Root();
    desk->SetName("Desk");
    plans = model->MakeNode("Plans", desk, nullptr, 0, 0);
    draft = model->MakeNode("Draft", plans, nullptr, 0, 0);
    market = model->MakeNode("Market", desk, plans, 0, 0);
    plans->Set("Badge", std::string("Apple"));
    draft->Set("Badge", std::string("apricot"));
    market->Set("Badge", std::string("Banana"));
    document->SetModified(false);
  }
  ~NoteDocumentTest() override {
    if (!application.GetSubCommanders().empty()) delete document;
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  bool Undo() { return document->ProcessCommand(cmd_Undo); }
  bool Redo() { return document->ProcessCommand(cmd_Redo); }
  bool CanUndo() {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    document->ProcessCommandStatus(cmd_Undo, enabled, usesMark, mark, name);
    return enabled;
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

  using PaneTest::Type;
  // A key pressed in the open edit field of the host.
  static void Key(PInPlaceHostView* host, int key, const QString& text = {},
                  Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    ASSERT_NE(host->GetEditField(), nullptr) << "no edit is open";
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(host->GetEditField()->GetWidget(), &press);
  }
  static void Type(PInPlaceHostView* host, const std::string& text) {
    for (const QChar c : QString::fromStdString(text)) Key(host, 0, QString(c));
  }
  // The shown text with its selection in brackets: "Ap[ple]".
  static std::string Shown(PInPlaceHostView* host) {
    const std::string text = host->GetText();
    if (host->GetEditField() == nullptr) return text;
    const auto start = std::size_t(host->GetSelectionStart());
    const auto end = std::size_t(host->GetSelectionEnd());
    if (start == end) return text.substr(0, start) + "|" + text.substr(start);
    return text.substr(0, start) + "[" + text.substr(start, end - start) + "]" + text.substr(end);
  }

  IsolatedUser user;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* desk = nullptr;
  Node* plans = nullptr;
  Node* draft = nullptr;
  Node* market = nullptr;
};
