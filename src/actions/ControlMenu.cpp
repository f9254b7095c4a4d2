/*
 * Lets model code that fills an SMenu fill the menu of a pop-up control instead, by passing the
 * calls to its LMenuController. Checks and enabling are set on the QAction behind an item, which
 * is looked up afresh each time. The controller is held by reference, so it must outlive this
 * object.
 */
#include "actions/ControlMenu.h"

#include <QAction>
#include <QMenu>

#include "framework/menus/LMenuController.h"

namespace {
QAction* ItemOf(const LMenuController& control, int index) {
  // Menu items count from 1 and the action list from 0: index 3 gives actions[2]. Index 0 or one
  // past the end gives null, and the callers then do nothing.
  const QList<QAction*> actions = control.GetMacMenuH()->actions();
  return index >= 1 && index <= actions.size() ? actions[index - 1] : nullptr;
}
}  // namespace

int ControlMenu::GetCount() const {
  return control_.CountMenuItems();
}

std::string ControlMenu::GetString(int index) const {
  return control_.GetMenuItemText(index);
}

void ControlMenu::Clear() {
  control_.DeleteAllMenuItems();
}

void ControlMenu::Add(const std::string& text, CommandT) {
  control_.AppendMenu(text);
}

void ControlMenu::Add(const std::string& text) {
  control_.AppendMenu(text, text != "-");
}

void ControlMenu::AddSeparator() {
  control_.AppendMenu("-", false);
}

void ControlMenu::Insert(const std::string& text, CommandT, int afterIndex) {
  control_.InsertMenuItem(text, afterIndex);
}

void ControlMenu::Remove(int index) {
  control_.DeleteMenuItem(index);
}

void ControlMenu::Disable(int index) {
  Enable(index, false);
}

void ControlMenu::Enable(int index, bool on) {
  if (QAction* item = ItemOf(control_, index)) item->setEnabled(on);
}

// A mark shows as the item's check; the current item of a pop-up is checked too.
void ControlMenu::SetMark(int index, char16_t mark) {
  if (QAction* item = ItemOf(control_, index)) {
    item->setCheckable(true);
    item->setChecked(mark != 0);
  }
}

void ControlMenu::SetCurrentItem(int index) {
  control_.SetCurrentMenuItem(index);
}

int ControlMenu::GetCurrentItem() const {
  return control_.GetCurrentMenuItem();
}
