/*
 * Fills a menu with badge names found on disk and turns a chosen item into an edit of the notes
 * last given to For. Build must come before Do, and For before each Do, because the notes stay in
 * the object between choices. Do works from the item's position for the first two items and from
 * its text for the badges. The static methods wrap one shared instance, which ObeyCommand points
 * at the current notes before it applies the choice.
 */
#include "palettes/inspector/BadgeMenu.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "foundation/files/DirectoryList.h"
#include "foundation/files/SafePath.h"
#include "foundation/files/SFile.h"
#include "foundation/seams/SMenu.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/SMacMenu.h"
#include "map/drawing/PNGImage.h"
#include "model/notes/Node.h"

namespace {

constexpr const char* kExtension = ".png";

// Never destroyed: the menu lives until the program ends, past Qt's own end.
std::unique_ptr<BadgeMenu>& MenuBarInstance() {
  static auto* instance = new std::unique_ptr<BadgeMenu>;
  return *instance;
}

bool HasControlCharacter(const std::string& text) {
  for (const char c : text) {
    // The cast matters where char is signed: a byte of 0x80 or more, as in an accented UTF-8 name,
    // would otherwise be negative and count as a control character.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return true;
  }
  return false;
}

}  // namespace

BadgeMenu::BadgeMenu(SMenu* menu) : menu_(menu) {}

BadgeMenu::~BadgeMenu() = default;

void BadgeMenu::OwnsMenu(bool owns) {
  // Both owned_ and menu_ point at the same menu. The null test keeps a second call from resetting
  // owned_ to the pointer it already holds, which would delete the menu in use. Giving up
  // ownership deletes nothing and leaves menu_ set.
  if (owns && owned_ == nullptr) owned_.reset(menu_);
  if (!owns) static_cast<void>(owned_.release());
}

int BadgeMenu::GetCount() const {
  return menu_ != nullptr ? menu_->GetCount() : 0;
}

void BadgeMenu::Build() {
  if (built_ || menu_ == nullptr) return;
  built_ = true;
  menu_->Clear();
  // These two must stay first and in this order, since Do recognises them by kNoneItem (1) and
  // kNormalItem (2).
  menu_->Add("none", cmd_Nothing);
  menu_->Add("normal", cmd_Nothing);
  menu_->AddSeparator();
  const SFile userFolder = SFile::UserBadgeFolder();
  std::set<std::string> userBadges;
  if (userFolder.IsValid()) userBadges = AddBadges(userFolder, {});
  if (!userBadges.empty()) menu_->AddSeparator();
  // The user's names are passed as the ones to skip, so a user's badge takes the place of the
  // program's badge of the same name.
  AddBadges(SFile::BadgeFolder(), userBadges);
}

std::set<std::string> BadgeMenu::AddBadges(const SFile& folder, const std::set<std::string>& skip) {
  std::set<std::string> added;
  if (!folder.Exists()) return added;
  DirectoryList files(folder);
  files.ExcludeFolders();
  auto* platform = dynamic_cast<SMacMenu*>(menu_);
  for (int i = 0; i < files.GetCount(); ++i) {
    const std::optional<std::string> name = BadgeName(files.FileName(i));
    if (!name || skip.count(*name) > 0 || added.count(*name) > 0) continue;
    PNGBadge badge(*name);
    const std::shared_ptr<const QImage> thumbnail = badge.CreateThumbnail();
    if (thumbnail == nullptr || thumbnail->isNull()) continue;
    menu_->Add(*name, cmd_Nothing);
    added.insert(*name);
    if (platform != nullptr) {
      // Items are numbered from 1, so the count is the number of the item just added.
      platform->SetIcon(menu_->GetCount(), QIcon(QPixmap::fromImage(*thumbnail)));
    }
  }
  return added;
}

// "star.png" gives "star". "star.big.png" is refused because "star" plus the extension is not the
// whole file name, and so are "star.PNG", "star" and ".png".
std::optional<std::string> BadgeMenu::BadgeName(const std::string& fileName) {
  const std::string name = fileName.substr(0, fileName.find('.'));
  if (name.empty() || fileName != name + kExtension || HasControlCharacter(name) ||
      SafePath::CleanName(name) != name) {
    return std::nullopt;
  }
  return name;
}

void BadgeMenu::Do(int item) {
  if (menu_ == nullptr || item <= 0 || item > menu_->GetCount()) return;
  if (item == kNoneItem) return SetBadge(notes_, "");
  if (item == kNormalItem) return RemoveBadge(notes_);
  const std::string name = menu_->GetString(item);
  if (!name.empty()) SetBadge(notes_, name);
}

void BadgeMenu::SetBadge(const NodeVector& notes, const std::string& name) {
  if (notes.empty()) return;
  notes.at(0)->PostAction(std::make_unique<BundleBadgeAction>(notes, name));
}

void BadgeMenu::RemoveBadge(const NodeVector& notes) {
  SetBadge(notes, "inherited");
}

// The menu bar's instance.

BadgeMenu* BadgeMenu::GetBadgeMenu() {
  std::unique_ptr<BadgeMenu>& instance = MenuBarInstance();
  if (instance == nullptr) {
    std::unique_ptr<SMenu> menu = SMenu::Create(kMenuID);
    // The instance stays null here, so the next call tries again.
    if (menu == nullptr) return nullptr;
    instance = std::make_unique<BadgeMenu>(menu.release());
    instance->OwnsMenu(true);
    instance->Build();
  }
  return instance.get();
}

void BadgeMenu::Initialize() {
  GetBadgeMenu();
}

void BadgeMenu::Install() {
  if (BadgeMenu* badges = GetBadgeMenu()) badges->GetMenu()->Install(LMenuBar::kHierarchical);
}

void BadgeMenu::Remove() {
  // Asks for the instance directly, not through GetBadgeMenu, so that removing a menu never used
  // does not build it first.
  if (BadgeMenu* badges = MenuBarInstance().get()) badges->GetMenu()->Remove();
}

bool BadgeMenu::ObeyCommand(CommandT command, const NodeVector& notes) {
  ResIDT menu = 0;
  int item = 0;
  if (!LCommander::IsSyntheticCommand(command, menu, item) || !IsBadgeMenu(menu)) return false;
  if (BadgeMenu* badges = GetBadgeMenu()) {
    badges->For(notes);
    badges->Do(item);
  }
  return true;
}
