/*
 * Builds the pop-up menus of the map's background and of a note, and acts on the choice. Build
 * makes the menu from its resource, sets the state of the static items, appends the notes and
 * hands the menu to the base class, so it has to run before Do. The appended items carry
 * cmd_Nothing; a listed note is found by its position in notes_, which is filled in the same order
 * as the items.
 */
#include "mapwindow/MapMenu.h"

#include <QAction>
#include <QMenu>

#include "actions/menus/BorderMenu.h"
#include "actions/menus/ColorMenu.h"
#include "foundation/core/Failure.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/SMacMenu.h"
#include "mapwindow/ShapeMenu.h"
#include "model/notes/Node.h"
#include "palettes/inspector/FillMenu.h"
#include "views/map/MapMenuUser.h"

namespace {

// Null both for a null menu and for one that is not an SMacMenu, since dynamic_cast yields null in
// either case.
QMenu* HandleOf(SMenu* menu) {
  auto* platform = dynamic_cast<SMacMenu*>(menu);
  return platform != nullptr ? platform->GetHandle() : nullptr;
}

// The menu an item's submenu number opens: the document's colours, the
// borders, the shapes, the fills, or a submenu the menu bar holds.
QMenu* SubmenuFor(ResIDT submenu, Hypertext* document) {
  switch (submenu) {
    case ViewMenu::kContextualColorMenu:
      return HandleOf(ColorMenu::GetContextualColorMenu(document));
    case ViewMenu::kBorderMenu:
      return HandleOf(BorderMenu::GetBorderMenu());
    case ViewMenu::kShapeMenu:
      return HandleOf(ShapeMenu::Get());
    case FillMenu::kMenuID: {
      FillMenu* fills = FillMenu::GetFillMenu();
      return fills != nullptr ? HandleOf(fills->GetMenu()) : nullptr;
    }
    // With no current menu bar, or none of its menus under this number, the result is null and
    // AttachSubmenus leaves the item without a menu.
    default: {
      const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
      const LMenu* menu = bar != nullptr ? bar->FetchMenu(submenu) : nullptr;
      return menu != nullptr ? menu->GetQMenu() : nullptr;
    }
  }
}

}  // namespace

// The background's menu.

std::unique_ptr<SMenu> MapMenu::Create(ResIDT menuId) {
  std::unique_ptr<SMenu> menu = SMenu::Create(menuId);
  ThrowIfNil(menu.get(), "map menu resource missing");
  return menu;
}

SMenu* MapMenu::Build(const NodeVector& notes, bool notRoot, bool adornments) {
  std::unique_ptr<SMenu> menu = Create(kMenuID);
  Enable(menu.get(), cmd_GoUp, notRoot);
  Enable(menu.get(), cmd_NewAdornmentHere, adornments);
  Enable(menu.get(), cmd_PastePictureHere, adornments);
  AddNotes(*menu, notes);
  SetMenu(std::move(menu));
  return Built();
}

void MapMenu::Do(const SPoint& point, bool immediate) {
  DoMenu(point, immediate);
  MenuAction();
}

void MapMenu::MenuAction() {
  // Item 0 means nothing was chosen. A static item is neither 0 nor a listed note, so it falls
  // through both branches and the selection stays as it is.
  if (ChosenItem() == 0) {
    User()->Select(nullptr, true, false);
  } else if (Node* note = ChosenNote()) {
    User()->Select(note, true, false);
  }
}

void MapMenu::AddNotes(SMenu& menu, const NodeVector& notes) {
  StartAddedItems(menu);
  notes_ = notes;
  for (std::size_t i = 0; i < notes.size(); ++i) {
    menu.Add(ItemText(notes.at(int(i))->Name()), cmd_Nothing);
  }
}

Node* MapMenu::ChosenNote() const {
  const int index = ChosenAddedIndex();
  return index >= 0 && std::size_t(index) < notes_.size() ? notes_.at(index) : nullptr;
}

// A note's menu.

SMenu* MapItemMenu::Build(Node* note, const NodeVector& linkedNotes, bool canCreateChildren,
                          bool canEdit) {
  std::unique_ptr<SMenu> menu = Create(canEdit ? kMenuID : kReadOnlyMenuID);
  // This line can only disable the item; when children are allowed it keeps the state it was
  // created with.
  if (!(canCreateChildren && note->CanReceiveChildren())) Enable(menu.get(), cmd_NewChild, false);
  Enable(menu.get(), cmd_Rename, User()->SelectionCount() == 1);
  Enable(menu.get(), cmd_GoToOriginal, note->IsAlias());
  const NodeVector selection = User()->GetSelectedCells();
  ContextualMenuTitle(menu.get(), cmd_Lock, LockText(selection));
  Enable(menu.get(), cmd_Lock, !selection.empty());
  AddNotes(*menu, linkedNotes);
  AttachSubmenus(*menu, note->GetHypertext());
  // The notes and submenus go in before this line because the local pointer gives the menu up here
  // and is null afterwards.
  SetMenu(std::move(menu));
  return Built();
}

void MapItemMenu::MenuAction() {
  if (Node* note = ChosenNote()) User()->MenuSelect(note);
}

std::string MapItemMenu::LockText(const NodeVector& selection) {
  std::size_t locked = 0;
  for (std::size_t i = 0; i < selection.size(); ++i) {
    if (selection.at(int(i))->IsLocked()) ++locked;
  }
  // Zero is tested first: an empty selection has 0 locked of 0 and would otherwise read "Unlock".
  // Of three selected notes, one locked gives "Change lock" and three give "Unlock".
  if (locked == 0) return "Lock";
  return locked == selection.size() ? "Unlock" : "Change lock";
}

void MapItemMenu::AttachSubmenus(SMenu& menu, Hypertext* document) {
  const auto* platform = dynamic_cast<SMacMenu*>(&menu);
  const LMenu* framework = platform != nullptr ? platform->FrameworkMenu() : nullptr;
  if (framework == nullptr) return;
  // Items are numbered from 1 up to and including the count, and submenu number 0 marks an item
  // that opens nothing.
  for (int item = 1; item <= framework->CountItems(); ++item) {
    const ResIDT submenu = framework->GetSubmenuID(item);
    if (submenu == 0) continue;
    if (QMenu* opened = SubmenuFor(submenu, document)) framework->GetItemAction(item)->setMenu(opened);
  }
}
