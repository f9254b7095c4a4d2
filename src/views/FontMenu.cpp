/*
 * Keeps one Font menu for the program, together with its install count and the item marked in it.
 * GetFontMenu and Install both go through MadeMenu, which fills the menu once. After that, items
 * are matched to fonts by their text, for a chosen item as for the check mark.
 */
#include "views/FontMenu.h"

#include "foundation/core/Failure.h"
#include "foundation/drawing/SFont.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/MenuResource.h"
#include "views/CountedMenu.h"

namespace {

struct FontMenuState {
  CountedMenu menu{FontMenu::kMenuId, FontMenu::kBeforeMenuId};
  int markedItem = 0;
  int markedFont = -1;
};

FontMenuState& State() {
  static FontMenuState state;
  return state;
}

// The menu, made and filled on first use; null when it cannot be made.
SMenu* MadeMenu() {
  FontMenuState& state = State();
  if (SMenu* menu = state.menu.Existing()) return menu;
  // The menu's items are the fonts, so its resource is only its title.
  if (MenuResource::Find(FontMenu::kMenuId) == nullptr) MenuResource::Register(FontMenu::kMenuId, {"Font", {}});
  // The resource has to be registered by now, because CountedMenu makes the menu from its number.
  SMenu* menu = state.menu.GetMenu();
  if (menu == nullptr) return nullptr;
  menu->AddFonts();
  state.markedFont = -1;
  return menu;
}

}  // namespace

SMenu* FontMenu::GetFontMenu() {
  SMenu* menu = MadeMenu();
  ThrowIfNot(menu != nullptr, "the Font menu cannot be made");
  return menu;
}

void FontMenu::Install() {
  // This must come first: CountedMenu's Install would otherwise make the menu itself, and
  // MadeMenu, finding it there, would never add the fonts.
  MadeMenu();
  State().menu.Install();
}

void FontMenu::Remove() {
  State().menu.Remove();
}

int FontMenu::InstallCount() {
  return State().menu.InstallCount();
}

int FontMenu::GetFNum(const std::string& name) {
  return SFont(name).FontNumber();
}

int FontMenu::ChosenFont(int item) {
  const SMenu* menu = State().menu.Existing();
  return menu != nullptr ? GetFNum(menu->GetString(item)) : 0;
}

void FontMenu::MarkItem(int fontNumber) {
  FontMenuState& state = State();
  SMenu* menu = state.menu.Existing();
  if (menu == nullptr || fontNumber == state.markedFont) return;
  // Items count from 1, so a markedItem of 0 means that there is no mark to take off.
  if (state.markedItem >= 1 && state.markedItem <= menu->GetCount()) {
    menu->SetMark(state.markedItem, 0);
  }
  state.markedItem = 0;
  for (int item = 1; item <= menu->GetCount(); ++item) {
    if (GetFNum(menu->GetString(item)) == fontNumber) {
      menu->SetMark(item, SMenu::kCheckMark);
      state.markedItem = item;
      state.markedFont = fontNumber;
      return;
    }
  }
}
