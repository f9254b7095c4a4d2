// The application's own commands and their status, the toolbar, the
// preferences, the user guide and the release notes.
#include "app/TovraApp.h"

#include <filesystem>

#include "app/AppCommands.h"
#include "app/CHelpMenuAttachment.h"
#include "app/ConfigurationFolder.h"
#include "app/UserGuide.h"
#include "app/tutorials/Tutorial.h"
#include "document/DocumentCommands.h"
#include "document/TovraDoc.h"
#include "foundation/files/FileList.h"
#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "foundation/seams/Warn.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "palettes/toolbar/Toolbar.h"
#include "palettes/toolbar/TovraToolbar.h"
#include "prefs/preferences/PreferenceEditor.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/FontWindow.h"
#include "textwindow/TextWindowCommands.h"

// Handlers are tried in a fixed order: menu items without commands, the switch below, the font
// window, the Window menu and last LApplication. The first true ends the search, so a case added
// to the switch hides that command from the handlers after it.
bool TovraApp::ObeyCommand(CommandT command, void* ioParam) {
  if (ObeyMenuItem(command)) return true;
  switch (command) {
    case WindowMenu::kToggleToolbar:
      ToggleToolbar();
      return true;
    case cmd_AppPreferences:
      DoPreferences();
      return true;
    // The parameter must point to an SFile, because the cast cannot check it. Null still counts as
    // handled and changes nothing.
    case cmd_RememberFile:
      if (ioParam != nullptr) UpdateRecentFiles(*static_cast<SFile*>(ioParam));
      return true;
    case cmd_ConfigurationFolder:
      ConfigurationFolder::Open();
      return true;
    case cmd_Manual:
      ShowManual();
      return true;
    case cmd_ReleaseNotes:
      ShowReleaseNotes();
      return true;
    case cmd_New:
      MakeNewDocument();
      return true;
    case cmd_Open:
      ChooseDocument();
      return true;
    default:
      break;
  }
  if (FontWindow::ObeyCommand(command, ioParam)) return true;
  if (windowMenu_.ObeyCommand(command, ioParam)) return true;
  return LApplication::ObeyCommand(command, ioParam);
}

// Items without commands of their own: tutorials and the recent files.
bool TovraApp::ObeyMenuItem(CommandT command) {
  // IsSyntheticCommand fills in the menu and the item. A recent-files item is answered with true
  // even when it opens nothing, so the command goes no further. Synthetic commands of other menus
  // give false and continue through ObeyCommand.
  ResIDT menu = 0;
  int item = 0;
  if (!IsSyntheticCommand(command, menu, item)) return false;
  if (menu == kTutorialMenuID) {
    PlayTutorialItem(item);
    return true;
  }
  if (menu != kRecentFilesMenuID) return false;
  if (recentFiles_ == nullptr || item < 1 || item > recentFiles_->GetCount()) return true;
  // Menu items count from 1 and the list from 0: with three files, item 3 reads entry 2, and item
  // 4 has already been turned away.
  const std::string path = recentFiles_->Get(item - 1);
  if (path.empty()) return true;
  SFile file = SFile::FromPath(path);
  if (file.Exists()) OpenDocument(file);
  return true;
}

// Asks in the same order as ObeyCommand. The mark is switched off first, so commands settled in
// this method show none; the handlers called at the end receive usesMark by reference and may set
// it again.
void TovraApp::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                 std::uint16_t& mark, std::string& name) {
  usesMark = false;
  ResIDT menu = 0;
  int item = 0;
  if (IsSyntheticCommand(command, menu, item) &&
      (menu == kTutorialMenuID || menu == kRecentFilesMenuID)) {
    enabled = true;
    return;
  }
  switch (command) {
    case cmd_New:
    case cmd_Open:
    case cmd_AppPreferences:
    case cmd_Preferences:
    case cmd_ConfigurationFolder:
      enabled = true;
      return;
    case cmd_Manual:
      enabled = UserGuide::File().Exists();
      return;
    case cmd_ReleaseNotes:
      enabled = SFile::DocFile(kReleaseNotesName).Exists();
      return;
    // The name is worked out at each status request, so it follows the toolbar however it was
    // shown or hidden.
    case WindowMenu::kToggleToolbar:
      enabled = true;
      name = Toolbar::ToolbarIsVisible() ? "Hide Toolbar" : "Show Toolbar";
      return;
    case cmd_ToggleSidebar:
      // Only a note's window has a sidebar; elsewhere the item must not keep
      // the name the last one gave it.
      enabled = false;
      name = "Show Sidebar";
      return;
    // Asking for this status has a side effect: it reloads the recent files and updates their
    // menu.
    case cmd_RecentFilesStatus:
      enabled = true;
      UpdateRecentFiles();
      return;
    default:
      break;
  }
  if (FontWindow::FindCommandStatus(command, enabled, usesMark, mark, name)) return;
  if (windowMenu_.IsWindowMenuCommand(command)) {
    windowMenu_.FindCommandStatus(command, enabled, usesMark, mark, name);
    return;
  }
  LApplication::FindCommandStatus(command, enabled, usesMark, mark, name);
}

void TovraApp::ShowToolbar() {
  // Creation waits until the toolbar is first wanted; later calls find it and only show it when it
  // is hidden.
  if (Toolbar::Get() == nullptr) TovraToolbar::Create(this);
  if (!Toolbar::ToolbarIsVisible()) Toolbar::Show();
}

void TovraApp::ToggleToolbar() {
  if (Toolbar::ToolbarIsVisible()) {
    Toolbar::Hide();
  } else {
    Toolbar::Show();
  }
}

void TovraApp::DoPreferences() {
  Prefs& prefs = GetGlobalPrefs();
  PreferenceEditor editor(this, prefs, false);
  // Read before Edit, since the editor is given this same Prefs object and may change the value.
  // If it was true and is false afterwards, each open document is set to false and the toolbar is
  // hidden.
  const bool toolbarWas = prefs.toolbarVisible;
  if (editor.Edit(true)) {
    // The toolbar follows the preference the user may just have changed, and
    // so do the open documents, whose windows would otherwise bring it back.
    if (prefs.toolbarVisible != toolbarWas) {
      for (HypertextDoc* document : Documents()) document->GetPreferences().SetToolbarVisible(prefs.toolbarVisible);
    }
    if (prefs.toolbarVisible) {
      ShowToolbar();
    } else {
      Toolbar::Hide();
    }
  }
  // Runs whether or not Edit returned true.
  prefs.ToPreferencesFile();
}

void TovraApp::ShowManual() {
  UserGuide::Open(UserGuide::kContents);
}

// The notes open from a copy in the process's private folder: the installed
// file is not the user's to write, and opening it in place would say so.
TovraDoc* TovraApp::ShowReleaseNotes() {
  const SFile shipped = SFile::DocFile(kReleaseNotesName);
  if (!shipped.Exists()) return nullptr;
  const std::filesystem::path copy = WellKnownFolders::PrivateTemporary() / kReleaseNotesName;
  std::error_code error;
  // The copy keeps the same name each time, so a second call in one run must overwrite the first
  // copy. With the error_code argument a failed copy is reported here and ends in null instead of
  // an exception.
  std::filesystem::copy_file(shipped.GetSpecifier(), copy,
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) return nullptr;
  SFile notes = SFile::At(copy);
  // Create is called directly instead of OpenDocument, so this step does not pass through Route,
  // which would add the temporary copy to the recent files.
  TovraDoc* document = Create(notes);
  if (document == nullptr) return nullptr;
  document->GetPreferences().readOnly = true;
  document->GetPreferences().becomeReadOnly = true;
  Hypertext* model = document->GetHypertext();
  // Follows the brothers from the first node to the last and selects that one: of A, B and C, it
  // is C. Without a model or a node, nothing is selected.
  Node* last = model != nullptr ? model->FirstNode() : nullptr;
  while (last != nullptr && last->Brother() != nullptr) last = last->Brother();
  if (last != nullptr) last->Select();
  return document;
}

// A Help item names a tutorial of the program's tutorials folder.
void TovraApp::PlayTutorialItem(int item) {
  // The item's text, not its position, picks the tutorial: it must equal one of the names found in
  // the tutorials folder. An item with no match does nothing, though ObeyMenuItem still reports
  // the command as handled.
  LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  const LMenu* menu = bar != nullptr ? bar->FetchMenu(kTutorialMenuID) : nullptr;
  if (menu == nullptr || item < 1 || item > menu->CountItems()) return;
  const std::string name = menu->GetItemText(item);
  for (const std::string& tutorial :
       CHelpMenuAttachment::TutorialNames(SFile::FromApplication(Tutorial::kFolder))) {
    if (tutorial == name) {
      Tutorial::Create(name, this);
      return;
    }
  }
}
