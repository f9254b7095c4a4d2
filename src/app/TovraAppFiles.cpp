// Opening files, making documents and the recent-files menu.
#include "app/TovraApp.h"

#include "app/ScriptFiles.h"
#include "app/assistants/Wizard.h"
#include "app/tutorials/Tutorial.h"
#include "document/HypertextDoc.h"
#include "document/TovraDoc.h"
#include "foundation/files/DirectoryList.h"
#include "foundation/files/FileList.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/Dialogs.h"
#include "foundation/seams/Warn.h"
#include "framework/windows/StDesktopDeactivator.h"
#include "palettes/toolbar/Toolbar.h"
#include "prefs/desktop/Config.h"
#include "prefs/preferences/Prefs.h"

void TovraApp::OpenDocument(SFile& file) {
  if (!Route(file)) StartAgainWhenNothingIsOpen();
}

// The order of the tests matters. Open documents are looked up before the file's existence is
// checked, so one whose file has since vanished still comes forward. Assistants and tutorials
// return before the recent files are touched.
bool TovraApp::Route(SFile& file) {
  BroadcastMessage(msg_DismissStartScreen, nullptr);
  if (HypertextDoc* open = FindDocument(file)) {
    open->MakeCurrent();
    return true;
  }
  const std::string name = file.Name();
  if (!file.Exists()) {
    warn("Lorrimond cannot find the file \u201C" + name + "\u201D.");
    return false;
  }
  if (ScriptFiles::IsWizardFile(file.GetSpecifier())) {
    return Wizard::Create(file.GetSpecifier(), this) != nullptr;
  }
  if (ScriptFiles::IsTutorialFile(file.GetSpecifier())) {
    Tutorial::Create(file, this);
    return true;
  }
  // The binary test applies only to files not recognised as documents, so a recognised one is
  // never refused for its binary content.
  if (!TovraDoc::IsQuennscapeFile(file) && ScriptFiles::IsBinaryFile(file.GetSpecifier())) {
    warn("\u201C" + name + "\u201D is not a document Lorrimond can open.");
    return false;
  }
  if (Create(file) == nullptr) return false;
  // Reached only after Create succeeded, so a file that failed to open is not added here.
  UpdateRecentFiles(file);
  return true;
}

void TovraApp::StartAgainWhenNothingIsOpen() {
  // A tips document does not count as the user's, so the start screen can return while one is
  // open.
  if (IsQuitting() || HasUsersDocument()) return;
  const int choice = StartScreen();
  // Switched off, the start screen would reopen what may just have failed.
  if (choice == 0) {
    MakeNewDocument();
  } else {
    Begin(choice);
  }
}

bool TovraApp::HasUsersDocument() const {
  for (HypertextDoc* document : Documents()) {
    if (!document->IsTips()) return true;
  }
  return false;
}

TovraDoc* TovraApp::Create(SFile& file) {
  return TovraDoc::Create(this, file, true);
}

TovraDoc* TovraApp::MakeNewDocument() {
  BroadcastMessage(msg_DismissStartScreen, nullptr);
  TovraDoc* document = TovraDoc::Create(this);
  const Prefs& prefs = GetGlobalPrefs();
  if (prefs.toolbarVisible) {
    // The saved position is passed on before ShowToolbar, which may create the toolbar.
    Toolbar::MoveTo(std::int16_t(prefs.toolbarX), std::int16_t(prefs.toolbarY));
    ShowToolbar();
  }
  return document;
}

void TovraApp::ChooseDocument() {
  std::vector<std::filesystem::path> chosen;
  {
    // The inner block ends the deactivator's life as soon as the dialog returns, before any
    // document is opened.
    StDesktopDeactivator deactivator;
    chosen = Dialogs::Current().ChooseFiles("Open a Lorrimond document", false);
  }
  if (chosen.empty()) return;
  SFile file = SFile::At(chosen.front());
  OpenDocument(file);
}

void TovraApp::OpenLastDocument() {
  if (recentFiles_ == nullptr || recentFiles_->empty()) {
    MakeNewDocument();
    return;
  }
  // Entry 0 is taken as the last document. Its existence is checked here so that a missing file
  // leads to a new document rather than to Route's warning.
  SFile last = SFile::FromPath(recentFiles_->Get(0));
  if (last.Exists()) {
    OpenDocument(last);
  } else {
    MakeNewDocument();
  }
}

// Looks only at the application's direct subcommanders and skips those that are not HypertextDocs.
// The list is built anew at each call.
std::vector<HypertextDoc*> TovraApp::Documents() const {
  std::vector<HypertextDoc*> documents;
  for (LCommander* sub : GetSubCommanders()) {
    if (auto* document = dynamic_cast<HypertextDoc*>(sub)) documents.push_back(document);
  }
  return documents;
}

HypertextDoc* TovraApp::FindDocument(const SFile& file) const {
  for (HypertextDoc* document : Documents()) {
    // Documents without a file are skipped before SameFile is asked.
    if (document->IsSpecified() && !document->IsTips() && document->SameFile(file)) return document;
  }
  return nullptr;
}

void TovraApp::UpdateRecentFiles() {
  if (recentFiles_ == nullptr) return;
  // The limit is set before loading, so that it is already in force when the saved list is read.
  if (sConfiguration != nullptr) recentFiles_->SetCapacity(sConfiguration->recentFileLimit);
  GetGlobalPrefs().LoadRecentFiles(recentFiles_.get());
  recentFiles_->Update(kRecentFilesMenuID);
  AppendFavorites();
}

void TovraApp::UpdateRecentFiles(const SFile& file) {
  if (recentFiles_ == nullptr) return;
  recentFiles_->Insert(file);
  recentFiles_->Update(kRecentFilesMenuID);
  if (Prefs::HasGlobalPrefs()) {
    Prefs& prefs = Prefs::Get();
    prefs.SaveRecentFiles(recentFiles_.get());
    prefs.ToPreferencesFile();
  }
  // Makes the favorites folder if needed before AppendFavorites looks for it.
  MakeUserFolders();
  AppendFavorites();
}

// Needs recentFiles_ to be set; both callers return early when it is null. They call this after
// Update, so the favorites follow the recent files.
void TovraApp::AppendFavorites() {
  const SFile folder = SFile::FavoriteFilesFolder();
  if (!folder.Exists()) return;
  DirectoryList favorites(folder);
  favorites.ExcludeFolders();
  if (!favorites.empty()) recentFiles_->AddToMenu(kRecentFilesMenuID, favorites);
}
