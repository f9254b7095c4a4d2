/*
 * Builds a pop-up's items group by group, then makes one current. The constructor empties the
 * pop-up and adds the first item and the template notes, the Add methods append files, and a
 * Finish method must come last because EnableButton searches the items already there. Items are
 * marked along the way from the note's attribute, but Finish overrides that mark. Without a pop-up
 * menu_ stays null and nothing is added, yet TemplateNoteExists still answers.
 */
#include "views/export/TemplateMenu.h"

#include <algorithm>

#include "export/templates/STemplateFile.h"
#include "foundation/files/DirectoryList.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/controls/LPopupButton.h"
#include "framework/menus/SMacControlMenu.h"
#include "framework/panes/EPane.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"

namespace {
// A name with a control character (a line break) cannot stand as one item.
bool Showable(const std::string& name) {
  // Without the cast, a UTF-8 byte such as 0xC3 would be negative where char is signed, and would
  // pass for a control character.
  return std::none_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

SFile FolderOf(const SFile& file) {
  return file.IsDirectory() ? file : file.Parent();
}
}  // namespace

TemplateMenu::TemplateMenu(Node* note, EPane& panes, PaneIDT popup, std::string attribute,
                           std::string firstItem)
    : note_(note),
      panes_(panes),
      popup_(popup),
      attribute_(std::move(attribute)),
      firstItem_(std::move(firstItem)) {
  LPopupButton* button = panes_.GetPopupButton(popup_);
  if (button == nullptr) return;
  menu_ = std::make_unique<SMacControlMenu>(*button);
  menu_->Clear();
  menu_->Add(firstItem_);
  menu_->AddSeparator();
  AddTemplateNotes();
}

// Defined here, where SMenu is a complete type, as the unique_ptr needs to delete it.
TemplateMenu::~TemplateMenu() = default;

void TemplateMenu::AddTemplateNotes() {
  if (menu_ == nullptr || note_ == nullptr || note_->GetHypertext() == nullptr) return;
  const std::string value = note_->GetString(attribute_);
  bool marked = false;
  const NodeVector notes = note_->GetHypertext()->GetTemplateNodes();
  for (const Node* found : notes) {
    std::string path = found->PathName();
    // Drops the closing slash so that the path can equal the stored value: "/Templates/Text/"
    // becomes "/Templates/Text". A lone "/" is kept.
    if (path.size() >= 2 && path.back() == '/') path.pop_back();
    menu_->Add(path);
    if (path == value && !marked) {
      // Items count from 1, so the count is the number of the item just added.
      menu_->SetCurrentItem(menu_->GetCount());
      marked = true;
    }
  }
  if (!notes.empty()) menu_->AddSeparator();
}

// "/export/plain.txt" gives "plain.txt", and so does "Disk:plain.txt"; a value with no separator
// is returned whole. One ending in a separator gives an empty name, which marks nothing.
std::string TemplateMenu::ValueFileName() const {
  if (note_ == nullptr) return {};
  const std::string value = note_->GetString(attribute_);
  const std::size_t slash = value.find_last_of("/:");
  return slash == std::string::npos ? value : value.substr(slash + 1);
}

void TemplateMenu::AddTemplateFiles(const SFile& documentTemplate) {
  if (menu_ == nullptr || note_ == nullptr || !documentTemplate.Exists()) return;
  const SFile folder = FolderOf(documentTemplate);
  if (IsBuiltInFolder(folder)) return;
  // The marked file comes from the note's attribute, not from documentTemplate.
  if (AddFolder(folder, ValueFileName())) menu_->AddSeparator();
}

void TemplateMenu::AddTemplateFiles(const std::string& path) {
  // Only an absolute path is taken; a bare file name does not say which folder to list.
  if (menu_ == nullptr || path.empty() || path.front() != '/') return;
  const SFile file(path);
  if (!file.Exists() || file.IsDirectory()) return;
  const SFile folder = file.Parent();
  if (IsBuiltInFolder(folder)) return;
  if (AddFolder(folder, file.Name())) menu_->AddSeparator();
}

bool TemplateMenu::IsBuiltInFolder(const SFile& folder) {
  // Both standard folders count, whichever export the menu is for.
  return folder == SFile::StandardTextTemplateFolder() || folder == SFile::StandardHTMLTemplateFolder();
}

void TemplateMenu::AddBuiltInTemplates(const SFile& folder) {
  if (menu_ != nullptr) AddFolder(folder, ValueFileName());
}

// Callers check menu_ first, as it is used here without a test.
bool TemplateMenu::AddFolder(const SFile& folder, const std::string& current) {
  if (!folder.IsDirectory()) return false;
  DirectoryList files(folder);
  files.ExcludeMyDocuments();
  files.ExcludeFolders();
  bool added = false;
  for (int i = 0; i < files.GetCount(); ++i) {
    const std::string name = files.FileName(i);
    if (!Showable(name)) continue;
    // Asked before Add, or each name would find itself.
    const bool duplicate = menu_->Has(name);
    menu_->Add(name);
    added = true;
    const int item = menu_->GetCount();
    if (duplicate) {
      // A name already listed is shown but cannot be chosen, since choices are told apart by name.
      // With "plain.txt" in both folders, the one listed first stays in use.
      menu_->Disable(item);
    } else if (!current.empty() && name == current) {
      menu_->SetCurrentItem(item);
    }
  }
  return added;
}

void TemplateMenu::Finish(const std::string& value) {
  const Hypertext* document = note_ != nullptr ? note_->GetHypertext() : nullptr;
  // With no document no file can be found, so the title falls back to the first item.
  Finish(value, document != nullptr ? STemplateFile::HTMLTemplate(document, value) : SFile::NoFile());
}

void TemplateMenu::FinishText(const std::string& value) {
  const Hypertext* document = note_ != nullptr ? note_->GetHypertext() : nullptr;
  Finish(value, document != nullptr ? STemplateFile::TextTemplate(document, value) : SFile::NoFile());
}

void TemplateMenu::Finish(const std::string& value, const SFile& file) {
  // A template note wins over a file found for the same value.
  if (TemplateNoteExists(value)) {
    EnableButton(true, value);
  } else if (!value.empty() && file.Exists() && !file.IsDirectory()) {
    EnableButton(true, file.Name());
  } else {
    EnableButton(true, firstItem_);
  }
}

void TemplateMenu::EnableButton(bool on, const std::string& title) {
  if (menu_ != nullptr) {
    // Stays 1, the first item, when no enabled item has the title. Skipping disabled items passes
    // over repeated names.
    int item = 1;
    for (int i = 1; i <= menu_->GetCount(); ++i) {
      if (menu_->GetString(i) == title && menu_->IsEnabled(i)) {
        item = i;
        break;
      }
    }
    menu_->SetCurrentItem(item);
  }
  panes_.Enable(popup_, on);
}

bool TemplateMenu::TemplateNoteExists(const std::string& name) const {
  const Hypertext* document = note_ != nullptr ? note_->GetHypertext() : nullptr;
  return document != nullptr && !name.empty() && document->TemplateNoteExists(name);
}
