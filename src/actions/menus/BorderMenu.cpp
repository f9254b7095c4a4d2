#include "actions/menus/BorderMenu.h"

#include <QAction>
#include <memory>

#include "foundation/core/Failure.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"

namespace {

// Never destroyed: a menu once shown must not outlive Qt's end at exit.
std::unique_ptr<SMenu>& Menu() {
  static auto* menu = new std::unique_ptr<SMenu>;
  return *menu;
}

// The choices that need no colour name of the configuration.
MenuResource Resource() {
  return {"Border Color",
          {{"normal"}, {"-"}, {"black"}, {"white"}, {"gray"}, {"dark gray"}, {"light gray"},
           {"transparent"}, {"automatic"}, {"-"}}};
}

}  // namespace

SMenu* BorderMenu::GetBorderMenu() {
  std::unique_ptr<SMenu>& menu = Menu();
  if (menu == nullptr) {
    if (MenuResource::Find(kMenuID) == nullptr) MenuResource::Register(kMenuID, Resource());
    menu = SMacMenu::FromResource(kMenuID);
  }
  return ThrowIfNil(menu.get(), "no border colour menu");
}

std::string BorderMenu::ChosenColorName(int item) { return GetBorderMenu()->GetString(item); }

void BorderMenu::Install() { GetBorderMenu()->Install(LMenuBar::kHierarchical); }

void BorderMenu::Remove() { GetBorderMenu()->Remove(); }

void BorderMenu::ClearColors() {
  SMenu* menu = GetBorderMenu();
  for (int item = menu->GetCount(); item > kFixedItems; --item) menu->Remove(item);
}

// The configuration's separators carry no name, and its first colours repeat
// fixed items: neither makes a row of its own.
void BorderMenu::Add(const std::string& name) {
  SMenu* menu = GetBorderMenu();
  if (name.empty()) return;
  for (int item = 1; item <= menu->GetCount(); ++item) {
    if (menu->GetString(item) == name) return;
  }
  menu->Add(name, cmd_Nothing);
}

void BorderMenu::Update() {
  const LMenuBar* bar = LMenuBar::GetCurrentMenuBar();
  const LMenu* parent = bar != nullptr ? bar->FetchMenu(kParentMenuID) : nullptr;
  const int item = parent != nullptr ? parent->IndexFromCommand(kMenuID) : 0;
  if (item == 0) return;
  auto* border = dynamic_cast<SMacMenu*>(GetBorderMenu());
  if (border != nullptr) parent->GetItemAction(item)->setMenu(border->GetHandle());
}
