// The fixture of the Attributes palette's tests: a real document of the
// program's own format under a test application, with a few notes, the
// palette's classes registered, and a user whose folders are fresh. The
// palette is opened as the document's command opens it.
//
//   Desk
//     Plans
//     Market
//     Garden
#pragma once

#include <QApplication>
#include <QImage>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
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
#include "framework/controls/LControl.h"
#include "framework/menus/SMacMenu.h"
#include "framework/windows/UDesktop.h"
#include "model/document/Hypertext.h"
#include "model/document/Tovra.h"
#include "model/notes/Node.h"
#include "palettes/attributes/AttributeView.h"
#include "palettes/attributes/AttributeViewPanel.h"
#include "prefs/preferences/Prefs.h"
#include "support/IsolatedUser.h"
#include "support/ScopedInstall.h"

class AttributePaletteTest : public PaneTest {
 protected:
  // The document command that opens the palette on its Stamps panel.
  static constexpr CommandT cmd_Attributes = 1505;

  AttributePaletteTest() {
    Prefs::SetGlobalPrefs(nullptr);
    ActionTexts::Register();
    TovraFormat::Install();
    AttributeView::Register();
    document = TovraDoc::Create(&application);
    document->Testing(true);
    model = document->GetHypertext();
    desk = model->Root();
    desk->SetName("Desk");
    plans = model->MakeNode("Plans", desk, nullptr, 0, 0);
    market = model->MakeNode("Market", desk, plans, 0, 0);
    garden = model->MakeNode("Garden", desk, market, 0, 0);
    document->SetModified(false);
  }
  ~AttributePaletteTest() override {
    if (!application.GetSubCommanders().empty()) delete document;
    DocumentFormat::Install(nullptr);
    NoteKinds::Install(nullptr);
    Prefs::SetGlobalPrefs(nullptr);
  }

  Tovra& Model() { return dynamic_cast<Tovra&>(*model); }

  // The palette, opened by the document's command; null when none opened.
  AttributeView* OpenPalette() {
    document->ProcessCommand(cmd_Attributes);
    for (LWindow* window : UDesktop::GetWindows()) {
      if (auto* palette = dynamic_cast<AttributeView*>(window)) return palette;
    }
    return nullptr;
  }

  // The palette with the tab in front, as a click on the tab chooses it.
  template <typename Panel>
  Panel* ShowTab(AttributeView* palette, int tab) {
    if (auto* tabs = palette->Get<LControl>(AttributeView::kTabs)) tabs->SetValue(tab);
    return dynamic_cast<Panel*>(palette->Panel(PaneIDT(AttributeView::kPanelBase + tab)));
  }

  // A click on a panel's button.
  static void Press(AttributeViewPanel* panel, PaneIDT button) {
    auto* control = panel->GetControl(button);
    ASSERT_NE(control, nullptr) << "no button " << button;
    control->SimulateHotSpotClick();
  }

  bool Undo() { return document->ProcessCommand(cmd_Undo); }
  bool Redo() { return document->ProcessCommand(cmd_Redo); }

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

  // The user acts once a modal dialog is on the screen.
  static void WhenDialogShows(std::function<void()> user) {
    auto* watch = new QTimer;
    watch->setInterval(5);
    QObject::connect(watch, &QTimer::timeout, [watch, user = std::move(user)] {
      if (QApplication::activeModalWidget() == nullptr) return;
      watch->stop();
      watch->deleteLater();
      user();
    });
    watch->start();
  }

  // The window drawn into an image, as the screen would show it.
  static QImage Picture(LWindow* window) { return window->GetMacWindow()->grab().toImage(); }

  IsolatedUser user;
  std::vector<std::string> log;
  TestCommander application{nullptr, "application", log};
  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
  TovraDoc* document = nullptr;
  Hypertext* model = nullptr;
  Node* desk = nullptr;
  Node* plans = nullptr;
  Node* market = nullptr;
  Node* garden = nullptr;
};
