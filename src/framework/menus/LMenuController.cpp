/*
 * Keeps a pop-up's items as QActions and the current one as a number from 1. Inserting and
 * deleting shift that number so that it stays with the same item, then call MenuItemsChanged. A
 * user's choice travels from the triggered signal through IndexOf to MenuItemChosen, whose default
 * makes the item current.
 */
#include "framework/menus/LMenuController.h"

#include <QAction>
#include <QMenu>

#include <algorithm>

#include "framework/controls/ControlText.h"
#include "framework/commanders/EntryPoint.h"

LMenuController::LMenuController(const std::vector<std::string>& items)
    : menu_(std::make_unique<QMenu>()) {
  // While this constructor runs, MenuItemsChanged resolves to this class's own version, so a
  // derived class hears nothing of these first items.
  for (const std::string& item : items) AppendMenu(item, false);
}

LMenuController::~LMenuController() = default;

int LMenuController::CountMenuItems() const {
  return int(menu_->actions().size());
}

std::string LMenuController::GetMenuItemText(int item) const {
  const QAction* action = ItemAction(item);
  return action != nullptr && !action->isSeparator() ? PlainControlText(action->text())
                                                     : std::string();
}

void LMenuController::AppendMenu(const std::string& text, bool ignoreMetachars) {
  InsertMenuItem(text, CountMenuItems(), ignoreMetachars);
}

void LMenuController::InsertMenuItem(const std::string& text, int afterItem, bool ignoreMetachars) {
  const int count = CountMenuItems();
  afterItem = std::clamp(afterItem, 0, count);
  auto* action = new QAction(menu_.get());
  if (!ignoreMetachars && text == "-") {
    action->setSeparator(true);
    action->setEnabled(false);
  } else {
    action->setText(ControlText(text));
    action->setCheckable(true);
  }
  // With afterItem equal to the count, ItemAction gives null and Qt appends the action.
  menu_->insertAction(ItemAction(afterItem + 1), action);
  // The number is looked up at the moment of choice, since inserts and deletions may have moved
  // the item.
  QObject::connect(action, &QAction::triggered, menu_.get(), [this, action] {
    Guarded([this, action] { MenuItemChosen(IndexOf(action)); });
  });
  // With item 2 current, an insert after 1 makes it 3; an insert after 2 leaves it.
  if (currentItem_ > afterItem) ++currentItem_;
  MenuItemsChanged();
}

void LMenuController::DeleteMenuItem(int item) {
  QAction* action = ItemAction(item);
  if (action == nullptr) return;
  menu_->removeAction(action);
  delete action;
  if (currentItem_ == item) {
    currentItem_ = 0;
  } else if (currentItem_ > item) {
    --currentItem_;
  }
  MenuItemsChanged();
}

void LMenuController::DeleteAllMenuItems() {
  menu_->clear();
  currentItem_ = 0;
  MenuItemsChanged();
}

void LMenuController::SetCurrentMenuItem(int item) {
  if (item < 1 || item > CountMenuItems()) return;
  MarkCurrentMenuItem(item);
}

// Unlike SetCurrentMenuItem, a number outside the items clears the mark and leaves 0.
void LMenuController::MarkCurrentMenuItem(int item) {
  if (QAction* old = ItemAction(currentItem_)) old->setChecked(false);
  currentItem_ = item >= 1 && item <= CountMenuItems() ? item : 0;
  // Choosing the current item again makes Qt untick it, so the check is set anew here.
  if (QAction* current = ItemAction(currentItem_)) current->setChecked(true);
}

QAction* LMenuController::ItemAction(int item) const {
  const QList<QAction*> actions = menu_->actions();
  return item >= 1 && item <= actions.size() ? actions[item - 1] : nullptr;
}

int LMenuController::IndexOf(const QAction* action) const {
  return int(menu_->actions().indexOf(action)) + 1;
}
