/*
 * Matches menu items to stamps by position: the items after the built-in ones follow the order of
 * the shown list. One shared MenuState holds the menu, its built-in count and a borrowed pointer
 * to that list. Install switches lists and has Build clear and refill the items; Do turns a chosen
 * item back into a stamp through Get and applies it. Forget drops the pointer when the list is
 * destroyed.
 */
#include "model/document/StampMenu.h"

#include "foundation/seams/SMenu.h"
#include "model/notes/NodeVector.h"

namespace {

struct MenuState {
  std::unique_ptr<SMenu> menu;
  int builtInCount = 0;
  const Stamp::StampList* shown = nullptr;
};

// Never destroyed: a menu once shown must not outlive Qt's end at exit.
MenuState& State() {
  static auto* state = new MenuState;
  return *state;
}

}  // namespace

SMenu* StampMenu::GetStampMenu() {
  MenuState& state = State();
  if (state.menu == nullptr) {
    state.menu = SMenu::Create(kMenuID);
    // Counted before any stamp is added; ClearMenu and Get take it as the boundary.
    if (state.menu != nullptr) state.builtInCount = state.menu->GetCount();
  }
  return state.menu.get();
}

int StampMenu::GetCount() {
  const SMenu* menu = State().menu.get();
  return menu != nullptr ? menu->GetCount() : 0;
}

void StampMenu::Install(const Stamp::StampList* list) {
  MenuState& state = State();
  if (list != state.shown) {
    state.shown = list;
    if (list != nullptr) Build();
  }
  if (GetCount() > 0) GetStampMenu()->Install(kBeforeMenuID);
}

void StampMenu::Remove() {
  if (SMenu* menu = State().menu.get()) menu->Remove();
}

void StampMenu::Build() {
  const Stamp::StampList* shown = State().shown;
  if (shown == nullptr) return;
  ClearMenu();
  SMenu* menu = GetStampMenu();
  if (menu == nullptr) return;
  for (const Stamp& stamp : *shown) menu->Add(stamp.GetName(), SMenu::kUseMenuItem);
}

void StampMenu::ClearMenu() {
  SMenu* menu = State().menu.get();
  if (menu == nullptr) return;
  // Goes from the end so that the numbers of items still to be removed do not shift: with 2
  // built-in items of 5, items 5, 4 and 3 go.
  for (int item = menu->GetCount(); item > State().builtInCount; --item) menu->Remove(item);
}

bool StampMenu::Shows(const Stamp::StampList* list) {
  return list != nullptr && list == State().shown;
}

bool StampMenu::Get(int item, Stamp& out) {
  const MenuState& state = State();
  if (state.shown == nullptr) return false;
  // Items count from 1: after 2 built-in items, item 3 gives index 0, while item 2 gives -1 and is
  // refused.
  const long index = long(item) - state.builtInCount - 1;
  if (index < 0 || index >= long(state.shown->size())) return false;
  out = (*state.shown)[std::size_t(index)];
  return true;
}

bool StampMenu::Do(short menuID, int item, const NodeVector& notes) {
  if (!IsStampMenuID(menuID)) return false;
  Stamp stamp;
  // Get hands out a copy, so the stamp stays whole even if its action changes the list.
  if (Get(item, stamp)) stamp.ApplyTo(notes, nullptr);
  return true;
}

void StampMenu::Forget(const Stamp::StampList* list) {
  if (!Shows(list)) return;
  State().shown = nullptr;
  ClearMenu();
}

void StampMenu::Dispose() {
  MenuState& state = State();
  state.menu.reset();
  state.builtInCount = 0;
  state.shown = nullptr;
}
