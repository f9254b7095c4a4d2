/*
 * Fills a menu with fill names found on disk and turns a chosen item into a change of the "Fill"
 * attribute. A FillMenu works on a menu that somebody else keeps alive: the shared one here, or a
 * pop-up's items elsewhere. Build has to run before Do, and the notes have to be current when Do
 * is called, since they are remembered from the constructor or from For. The static methods serve
 * the shared menu and set its notes on each command.
 */
#include "palettes/inspector/FillMenu.h"

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "foundation/files/DirectoryList.h"
#include "foundation/files/SafePath.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "model/notes/Node.h"

namespace {
constexpr const char* kFill = "Fill";
// What a menu reads for a separator.
constexpr const char* kSeparator = "-";

// Never destroyed: the menu lives until the program ends, past Qt's own end.
struct Shared {
  // FillMenu holds only a plain pointer to its menu, so the menu is kept beside it and must last
  // as long.
  std::unique_ptr<SMenu> menu;
  std::unique_ptr<FillMenu> fills;
};
Shared& SharedInstance() {
  static auto* shared = new Shared;
  return *shared;
}
}  // namespace

FillMenu::FillMenu(SMenu* menu) : menu_(menu) {}

FillMenu::FillMenu(SMenu* menu, const NodeVector& notes) : menu_(menu), notes_(notes) {}

int FillMenu::GetCount() const { return menu_ != nullptr ? menu_->GetCount() : 0; }

void FillMenu::Build() {
  if (built_ || menu_ == nullptr) return;
  built_ = true;
  menu_->Clear();
  menu_->Add("none", cmd_Nothing);
  menu_->Add("normal", cmd_Nothing);
  menu_->AddSeparator();
  const SFile userFolder = SFile::UserFillFolder();
  std::set<std::string> userFiles;
  if (userFolder.IsValid()) userFiles = AddFills(userFolder, {});
  // The second separator is added only after at least one user fill, so that two separators never
  // stand together.
  if (!userFiles.empty()) menu_->AddSeparator();
  AddFills(SFile::FillFolder(), userFiles);
}

std::set<std::string> FillMenu::AddFills(const SFile& folder, const std::set<std::string>& skip) {
  std::set<std::string> files;
  if (!folder.Exists()) return files;
  DirectoryList list(folder);
  list.ExcludeFolders();
  for (int i = 0; i < list.GetCount(); ++i) {
    const std::string file = list.FileName(i);
    const std::string name = FillName(file);
    // The comparison uses whole file names, not the names shown, which is why the returned set
    // holds files: a user's "sky.png" keeps the program's "sky.png" out of the menu.
    if (name.empty() || skip.count(file) > 0) continue;
    menu_->Add(name, cmd_Nothing);
    files.insert(file);
  }
  return files;
}

// Any extension will do: "clouds.jpg" and "clouds.large.jpg" both give "clouds". A name that
// starts with a dot gives an empty string, which AddFills passes over.
std::string FillMenu::FillName(const std::string& fileName) {
  const std::string name = fileName.substr(0, fileName.find('.'));
  return SafePath::CleanName(name) == name ? name : std::string();
}

void FillMenu::Do(int item) {
  if (menu_ == nullptr || item <= 0 || item > menu_->GetCount()) return;
  if (item == kNoneItem) return SetFill(notes_, "");
  if (item == kNormalItem) return RemoveFill(notes_);
  const std::string name = menu_->GetString(item);
  // A separator is an item with a number of its own, such as item 3, so its text has to be kept
  // from being written as a fill.
  if (!name.empty() && name != kSeparator) SetFill(notes_, name);
}

void FillMenu::SetFill(const NodeVector& notes, const std::string& fill) {
  if (notes.empty()) return;
  notes.at(0)->PostAction(std::make_unique<BundleAttributeAction>(notes, kFill, fill));
}

// Writes the word "inherited", whereas the "none" item writes an empty string; the two values must
// stay distinct.
void FillMenu::RemoveFill(const NodeVector& notes) { SetFill(notes, "inherited"); }

// The shared instance.

FillMenu* FillMenu::GetFillMenu() {
  Shared& shared = SharedInstance();
  if (shared.fills == nullptr) {
    // Registers an empty menu only if the ID has none yet, so an existing resource is kept. Build
    // clears whatever items it brings.
    if (MenuResource::Find(kMenuID) == nullptr) MenuResource::Register(kMenuID, {"Fill", {}});
    shared.menu = SMenu::Create(kMenuID);
    if (shared.menu == nullptr) return nullptr;
    shared.fills = std::make_unique<FillMenu>(shared.menu.get());
    shared.fills->Build();
  }
  return shared.fills.get();
}

void FillMenu::Install() {
  if (FillMenu* fills = GetFillMenu()) fills->GetMenu()->Install(LMenuBar::kHierarchical);
}

bool FillMenu::ObeyCommand(CommandT command, const NodeVector& notes) {
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !IsFillMenu(menu)) return false;
  if (FillMenu* fills = GetFillMenu()) {
    fills->For(notes);
    fills->Do(item);
  }
  // The command counts as answered even if the menu could not be made, because its ID has already
  // matched.
  return true;
}
