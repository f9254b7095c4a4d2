/*
 * Runs two things: the shared View menu, kept in one CountedMenu for all windows, and the pop-up
 * of a single ViewMenu object. For a pop-up, Do calls DoMenu, which tracks the mouse, records the
 * choice in the chosen fields and sends colours, submenu items and static commands on their way.
 * Only a choice that is left over reaches MenuAction, where a subclass can use ChosenAddedIndex to
 * find its note or link. A menu must have been given through SetMenu beforehand, or the pop-up
 * does nothing.
 */
#include "views/ViewMenu.h"

#include <memory>

#include "actions/edits/bundles/BundleAttributeAction.h"
#include "actions/menus/ColorMenu.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenuBar.h"
#include "model/notes/Node.h"
#include "prefs/desktop/ContextualMenu.h"
#include "views/CountedMenu.h"
#include "views/ViewCommands.h"
#include "views/map/MapMenuUser.h"

namespace {

// Key characters and glyphs of the arrow keys.
constexpr char16_t kLeftArrowKey = 28;
constexpr char16_t kRightArrowKey = 29;
constexpr char16_t kUpArrowKey = 30;
constexpr std::int16_t kLeftArrowGlyph = 0x64;
constexpr std::int16_t kRightArrowGlyph = 0x65;
constexpr std::int16_t kUpArrowGlyph = 0x68;

CountedMenu& Menu() {
  static CountedMenu menu(ViewMenu::kMenuId, ViewMenu::kInstallBefore);
  return menu;
}

void SetArrowKey(SMenu& menu, CommandT command, char16_t key, std::int16_t glyph,
                 std::uint8_t modifiers) {
  // FindCommand gives 0 when no item carries the command, so a menu lacking the item is left as it
  // is.
  const int item = menu.FindCommand(command);
  if (item == 0) return;
  menu.SetCommandKey(item, key);
  menu.SetCommandGlyph(item, glyph);
  menu.SetModifiers(item, modifiers);
  menu.SetStyle(item, 0);
}

// The usual keys of zooming: Ctrl with plus and minus.
void SetZoomKey(SMenu& menu, CommandT command, char16_t key) {
  const int item = menu.FindCommand(command);
  if (item == 0) return;
  menu.SetCommandKey(item, key);
  menu.SetModifiers(item, 0);
}

// The command of a menu-bar submenu's item; an item the bar does not know
// stands for its menu and place.
CommandT MenuBarCommand(ResIDT menu, int item) {
  const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  const CommandT command = bar != nullptr ? bar->FindCommand(menu, item) : cmd_Nothing;
  return command != cmd_Nothing ? command : LCommander::SyntheticCommandForMenuItem(menu, item);
}

}  // namespace

// The View menu of the menu bar.

SMenu* ViewMenu::GetMenu() {
  return Menu().GetMenu();
}

void ViewMenu::Install() {
  // The keys are set while the count is still 0, so this test has to come before the
  // Menu().Install() call at the end.
  if (Menu().InstallCount() == 0) {
    if (SMenu* menu = GetMenu()) {
      // Ctrl+Alt with an arrow is the desktop's own (workspaces): Alt+Up, as
      // file managers go up a folder.
      SetArrowKey(*menu, cmd_ExpandView, kUpArrowKey, kUpArrowGlyph,
                  SMenu::kOptionModifier | SMenu::kNoCommandModifier);
      // Modifiers of 0 mean Ctrl with the key, as for the zoom items.
      SetArrowKey(*menu, cmd_ExpandNodes, kRightArrowKey, kRightArrowGlyph, 0);
      SetArrowKey(*menu, cmd_CollapseNodes, kLeftArrowKey, kLeftArrowGlyph, 0);
      SetZoomKey(*menu, cmd_ZoomIn, u'+');
      SetZoomKey(*menu, cmd_ZoomOut, u'-');
    }
  }
  Menu().Install();
}

void ViewMenu::Remove() {
  Menu().Remove();
}

int ViewMenu::InstallCount() {
  return Menu().InstallCount();
}

// The pop-up menus of map panes.

ViewMenu::ViewMenu(MapMenuUser* user) : user_(user) {}

ViewMenu::~ViewMenu() = default;

void ViewMenu::Do(const SPoint& point, bool immediate) {
  // True from DoMenu means the choice is already dealt with, so MenuAction must not run as well.
  if (!DoMenu(point, immediate)) MenuAction();
}

void ViewMenu::Enable(SMenu* menu, CommandT command, bool on) {
  if (menu != nullptr) menu->EnableCommand(command, on);
}

void ViewMenu::ContextualMenuTitle(SMenu* menu, CommandT command, const std::string& text) {
  const int item = menu != nullptr ? menu->FindCommand(command) : 0;
  if (item != 0) menu->SetText(item, text);
}

void ViewMenu::SetMenu(std::unique_ptr<SMenu> menu) {
  menu_ = std::move(menu);
}

bool ViewMenu::DoMenu(const SPoint& point, bool immediate) {
  // Cleared first, so that a pop-up that ends early leaves no choice from the previous one behind.
  chosenItem_ = 0;
  chosenMenu_ = 0;
  chosenCommand_ = cmd_Nothing;
  chosenInMenu_ = false;
  // Answers true although nothing was shown, which keeps Do from calling MenuAction without a
  // choice.
  if (menu_ == nullptr || user_ == nullptr) return true;
  ContextualMenu tracker(menu_.get());
  chosenItem_ = tracker.Track(user_->LocalToPortPoint(point), kTextTraits, immediate);
  chosenMenu_ = tracker.ChosenMenu();
  if (chosenItem_ == 0) return true;
  switch (chosenMenu_) {
    case kMenuBarColorMenu:
    case kContextualColorMenu:
      PostColor(ColorMenu::ChosenColorName(chosenItem_));
      return true;
    case kBorderMenu:
    case kMenuBarSubmenu:
    case kOtherMenuBarSubmenu:
      user_->ProcessMenuCommand(MenuBarCommand(chosenMenu_, chosenItem_), point);
      return true;
    case kShapeMenu:
    case kFillMenu:
      // Shape and fill choices always travel as synthetic commands made from menu and item; unlike
      // the group above, the menu bar is not asked for a command.
      user_->ProcessMenuCommand(LCommander::SyntheticCommandForMenuItem(chosenMenu_, chosenItem_),
                                point);
      return true;
    default:
      break;
  }
  // Set only after the submenu cases have returned. Item numbers start afresh in each menu, so
  // ChosenAddedIndex needs this flag to tell a submenu's item from an added one.
  chosenInMenu_ = true;
  chosenCommand_ = tracker.ChosenCommand(chosenItem_);
  if (!tracker.IsStaticCommand(chosenCommand_)) return false;
  user_->ProcessMenuCommand(chosenCommand_, point);
  return true;
}

int ViewMenu::ChosenAddedIndex() const {
  // If StartAddedItems ran when the menu had 6 items, firstAddedItem_ is 7: choosing item 9 gives
  // 2, and choosing item 5 gives -1.
  if (!chosenInMenu_ || chosenItem_ < firstAddedItem_) return -1;
  return chosenItem_ - firstAddedItem_;
}

void ViewMenu::PostColor(const std::string& name) const {
  const NodeVector notes = user_->GetSelectedCells();
  if (notes.empty() || name.empty()) return;
  // One action covers the whole selection; the first note merely serves to post it.
  notes.at(0)->PostAction(std::make_unique<BundleColorAction>(notes, name));
}

std::string ViewMenu::ItemText(const std::string& text) {
  std::string cleaned = SMenu::MenuText(text);
  for (char& c : cleaned) {
    // The cast matters where char is signed: bytes of UTF-8 letters from 0x80 up would otherwise
    // be negative, pass the test and turn into spaces.
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = ' ';
  }
  if (!cleaned.empty() && cleaned.front() == '-') cleaned.insert(0, 1, ' ');
  return cleaned;
}
