/*
 * Keeps the one colour menu of the application, made on first request and reached through
 * GetColorMenu by the other methods that touch it. The contextual version refills that same menu,
 * so item numbers refer to whatever filled it last: read a chosen name before the next refill.
 */
#include "actions/menus/ColorMenu.h"

#include <memory>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "model/document/Colors.h"
#include "model/document/Hypertext.h"

namespace {

// Never destroyed: a menu once shown must not outlive Qt's end at exit.
std::unique_ptr<SMenu>& Menu() {
  static auto* menu = new std::unique_ptr<SMenu>;
  return *menu;
}

}  // namespace

SMenu* ColorMenu::GetColorMenu() {
  std::unique_ptr<SMenu>& menu = Menu();
  if (menu == nullptr) {
    // An entry already registered under this ID is kept; otherwise an empty one is registered
    // first, so that FromResource has something to build from.
    if (MenuResource::Find(kMenuID) == nullptr) MenuResource::Register(kMenuID, {"Color", {}});
    menu = SMacMenu::FromResource(kMenuID);
  }
  return ThrowIfNil(menu.get(), "no colour menu");
}

SMenu* ColorMenu::GetContextualColorMenu(Hypertext* document) {
  SMenu* menu = GetColorMenu();
  // Without a document or colour table the menu keeps the items it has.
  const Colors* colors = document != nullptr ? document->GetColors() : nullptr;
  if (colors != nullptr) colors->BuildMenu(menu);
  return menu;
}

std::string ColorMenu::ChosenColorName(int item) { return GetColorMenu()->GetString(item); }

RGBColor ColorMenu::ChosenColor(CommandT command) {
  switch (command) {
    case cmd_Blue: return {0x0000, 0x0000, 0xD400};
    case cmd_Cyan: return {0x0241, 0xAB54, 0xEAFF};
    case cmd_Green: return {0x0000, 0x8000, 0x11B0};
    case cmd_Magenta: return {0xF2D7, 0x0856, 0x84EC};
    case cmd_Red: return {0xDD6B, 0x08C2, 0x06A2};
    case cmd_Yellow: return {0xFC00, 0xF37D, 0x052F};
    default: return {0x0000, 0x0000, 0x0000};  // black
  }
}

void ColorMenu::Install() { GetColorMenu()->Install(LMenuBar::kHierarchical); }

void ColorMenu::Remove() { GetColorMenu()->Remove(); }

void ColorMenu::Clear() { GetColorMenu()->Clear(); }

void ColorMenu::AddSeparator() { GetColorMenu()->AddSeparator(); }

void ColorMenu::Add(const std::string& name) {
  // Only the exact text "-" makes a separator, and repeated names are appended again.
  if (name == "-") {
    AddSeparator();
  } else {
    GetColorMenu()->Add(name, cmd_Nothing);
  }
}
