/*
 * Passes the SMenu operations on to the menu of a popup control. GetHandle asks the controller for
 * that menu at each use and throws when there is none; clearing and the current item go to the
 * controller itself.
 */
#include "framework/menus/SMacMenuController.h"

#include <QAction>

#include "foundation/core/Failure.h"
#include "foundation/seams/SNoMenu.h"
#include "framework/menus/MenuController.h"

std::unique_ptr<SMenu> SMacMenuController::Create(MenuController* controller) {
  if (controller == nullptr) return std::make_unique<SNoMenu>();
  return std::make_unique<SMacMenuController>(controller);
}

SMacMenuController::SMacMenuController(MenuController* controller)
    : SMacMenu(nullptr, false), controller_(controller) {}

QMenu* SMacMenuController::GetHandle() const {
  ThrowIfNil(controller_, "popup menu without a control");
  return ThrowIfNil(controller_->GetMenu(), "popup control without a menu");
}

void SMacMenuController::Clear() {
  controller_->DeleteAllMenuItems();
}

void SMacMenuController::Remove(int index) {
  QAction* item = Item(index);
  if (item == nullptr) return;
  GetHandle()->removeAction(item);
  // removeAction only takes the action out of the menu. It is deleted here just when the menu is
  // its parent, as with the actions AppendText makes.
  if (item->parent() == GetHandle()) delete item;
}

void SMacMenuController::Add(const std::string& text, CommandT) {
  AppendText(NeverSeparator(text));
}

void SMacMenuController::SetCurrentItem(int index) {
  if (controller_ != nullptr && index >= 1) controller_->SetCurrentMenuItem(index);
}

int SMacMenuController::GetCurrentItem() const {
  return controller_ ? controller_->GetCurrentMenuItem() : 0;
}

void SMacMenuController::AppendText(const std::string& text) {
  auto* item = new QAction(GetHandle());
  GetHandle()->addAction(item);
  // The empty action goes in first, so the count is already its item number: 3 for a third item.
  SetText(GetCount(), text);
}

void SMacMenuController::AppendSeparator() {
  GetHandle()->addSeparator();
}
