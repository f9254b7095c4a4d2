/*
 * Routes SMenu's calls to a control's LMenuController. The SMacMenu base is built over no LMenu,
 * so its command and menu bar operations find none, while item attributes reach the control's Qt
 * menu through the overridden GetHandle. The controller is held by reference and must outlive the
 * wrapper.
 */
#include "framework/menus/SMacControlMenu.h"

#include "foundation/seams/SNoMenu.h"
#include "framework/menus/LMenuController.h"

std::unique_ptr<SMenu> SMacControlMenu::Create(LMenuController* controller) {
  if (controller == nullptr) return std::make_unique<SNoMenu>();
  return std::make_unique<SMacControlMenu>(*controller);
}

SMacControlMenu::SMacControlMenu(LMenuController& controller)
    : SMacMenu(nullptr, false), controller_(controller) {}

QMenu* SMacControlMenu::GetHandle() const { return controller_.GetMacMenuH(); }

void SMacControlMenu::Clear() { controller_.DeleteAllMenuItems(); }

void SMacControlMenu::Remove(int index) { controller_.DeleteMenuItem(index); }

void SMacControlMenu::Add(const std::string& text, CommandT) { AppendText(NeverSeparator(text)); }

void SMacControlMenu::Insert(const std::string& text, CommandT, int afterIndex) {
  // With true a lone "-" stays ordinary text; it is not turned into a dash as in Add.
  controller_.InsertMenuItem(MenuText(text), afterIndex, true);
}

void SMacControlMenu::SetCurrentItem(int index) { controller_.SetCurrentMenuItem(index); }

int SMacControlMenu::GetCurrentItem() const { return controller_.GetCurrentMenuItem(); }

void SMacControlMenu::AppendText(const std::string& text) {
  controller_.AppendMenu(MenuText(text), true);
}

// Only with false does the controller read "-" as a separator.
void SMacControlMenu::AppendSeparator() { controller_.AppendMenu("-", false); }
