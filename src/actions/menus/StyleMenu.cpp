/*
 * Builds the text style menu on first use and turns the commands chosen in it back into point
 * sizes and colours. The size table feeds both the menu's items and ChosenSize. Colour names take
 * two steps: AddColor and ClearColors change only a shared list, and Install copies that list into
 * menu 134 once it is in the menu bar. The menu and the list are function statics, so each
 * StyleMenu object works on the same ones.
 */
#include "actions/menus/StyleMenu.h"

#include <memory>
#include <vector>

#include "actions/menus/ColorMenu.h"
#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"

namespace {

// Installed as a submenu: the Text menu's Size item opens it.
constexpr ResIDT kInstallBefore = -1;

// Never destroyed: a menu once shown must not outlive Qt's end at exit.
std::unique_ptr<SMenu>& Menu() {
  static auto* menu = new std::unique_ptr<SMenu>;
  return *menu;
}

std::vector<std::string>& ColorNames() {
  static std::vector<std::string> names;
  return names;
}

struct Size {
  CommandT command;
  int points;
};
// A row here adds both the item and its translation: {cmd_Size14, 14} gives "14 Point" in Resource
// and 14 from ChosenSize.
constexpr Size kSizes[] = {{cmd_Size9, 9},   {cmd_Size10, 10}, {cmd_Size12, 12},
                           {cmd_Size14, 14}, {cmd_Size16, 16}, {cmd_Size18, 18},
                           {cmd_Size24, 24}, {cmd_Size36, 36}, {cmd_Size48, 48}};

struct ColorKey {
  const char* name;
  char16_t key;
};
constexpr ColorKey kColorKeys[] = {
    {"red", u'1'}, {"green", u'2'}, {"blue", u'3'}, {"warm gray", u'4'}, {"normal", u'0'}};

MenuResource Resource() {
  MenuResource resource{"Style", {}};
  for (const Size& size : kSizes) {
    resource.items.push_back({std::to_string(size.points) + " Point", size.command});
  }
  resource.items.push_back({"Other Size\u2026", cmd_OtherSize});
  resource.items.push_back({"-"});
  resource.items.push_back({"Color", cmd_ColorSubmenu, StyleMenu::kColorMenuID});
  return resource;
}

}  // namespace

// The menu is made at the first call and kept. A resource already registered under kMenuID is used
// as it is, so Resource() is only the default.
SMenu* StyleMenu::Get() {
  std::unique_ptr<SMenu>& menu = Menu();
  if (menu == nullptr) {
    if (MenuResource::Find(kMenuID) == nullptr) MenuResource::Register(kMenuID, Resource());
    menu = SMacMenu::FromResource(kMenuID);
  }
  return ThrowIfNil(menu.get(), "no style menu");
}

// ColorMenu must be installed before the refill, because DoClearColors and DoAddColor look menu
// 134 up in the menu bar and do nothing when it is missing.
void StyleMenu::Install() {
  Get()->Install(kInstallBefore);
  ColorMenu::Install();
  if (ColorNames().empty()) return;
  DoClearColors();
  for (const std::string& name : ColorNames()) DoAddColor(name);
}

void StyleMenu::Remove() {
  ColorMenu::Remove();
  Get()->Remove();
}

// cmd_OtherSize has no row in the table, so it gives 0 too and the caller has to ask for the
// number.
int StyleMenu::ChosenSize(CommandT command) const {
  for (const Size& size : kSizes) {
    if (size.command == command) return size.points;
  }
  return 0;
}

RGBColor StyleMenu::ChosenColor(CommandT command) const { return ColorMenu::ChosenColor(command); }

std::unique_ptr<SMenu> StyleMenu::GetColorMenu() const { return SMacMenu::FromMenuBar(kColorMenuID); }

std::string StyleMenu::ChosenColorName(ResIDT, int item) const {
  const std::unique_ptr<SMenu> menu = GetColorMenu();
  return menu != nullptr ? menu->GetString(item) : std::string();
}

void StyleMenu::ClearColors() { ColorNames().clear(); }

void StyleMenu::AddColor(const std::string& name) { ColorNames().push_back(name); }

void StyleMenu::DoClearColors() {
  if (const std::unique_ptr<SMenu> menu = GetColorMenu()) menu->Clear();
}

void StyleMenu::DoAddColor(const std::string& name) {
  const std::unique_ptr<SMenu> menu = GetColorMenu();
  if (menu == nullptr) return;
  const bool normal = name == "normal" || name == "Normal";
  // The new item is the last one, so GetCount() is its number below. The key goes by name, not by
  // place: "blue" gets '3' even as the first item.
  menu->Add(name, normal ? cmd_NormalColor : cmd_Nothing);
  for (const ColorKey& key : kColorKeys) {
    if (name != key.name) continue;
    menu->SetCommandKey(menu->GetCount(), key.key);
    // Ctrl with Alt: Meta is the desktop's own key (Super).
    menu->SetModifiers(menu->GetCount(), SMenu::kOptionModifier);
  }
}
