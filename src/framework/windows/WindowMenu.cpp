/*
 * Keeps a process-wide list of windows in step with the items at the end of the Window menu, and
 * carries out that menu's commands. An item's command is 2000 plus the window's place in the list,
 * so a change to one must be matched in the other, and a removal renumbers what follows. Clear,
 * Add and Remove call Initialize first, which drops the list when the menu has gone with its menu
 * bar. The list holds bare pointers, so a window must be removed before it is deleted.
 */
#include "framework/windows/WindowMenu.h"

#include <algorithm>

#include "foundation/seams/SMenu.h"
#include "foundation/seams/ToolbarUpdater.h"
#include "framework/windows/LWindow.h"
#include "framework/menus/SMacMenu.h"
#include "framework/windows/StDesktopDeactivator.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"

std::unique_ptr<SMenu>& WindowMenu::Menu() {
  static std::unique_ptr<SMenu> menu;
  return menu;
}

std::vector<Window*>& WindowMenu::List() {
  static std::vector<Window*> windows;
  return windows;
}

WindowMenu::WindowMenu() {
  Initialize();
}

// False when there is no menu at all; Initialize tests for that case itself.
bool WindowMenu::MenuIsGone() {
  const auto* menu = dynamic_cast<const SMacMenu*>(Menu().get());
  return menu != nullptr && menu->FrameworkMenu() == nullptr;
}

void WindowMenu::Initialize() {
  if (Menu() != nullptr && !MenuIsGone()) return;
  // The listed windows had their items in the old menu, so they must be added again to appear in
  // the new one. If no menu is found, the next call looks again.
  List().clear();
  Menu() = SMenu::FromMenuBar(kMenuID);
}

void WindowMenu::AppendItem(std::size_t index) {
  SMenu& menu = *Menu();
  menu.Insert(List()[index]->GetTitle(), kFirstWindowCommand + CommandT(index), menu.GetCount());
}

void WindowMenu::Update(Window* window) {
  // Without this test, Add would list a window that was not listed before.
  if (!Has(window)) return;
  Remove(window);
  Add(window);
}

void WindowMenu::Rebuild(const std::vector<Window*>& windows) {
  Clear();
  // Goes from back to front, so the last window given gets command 2000. Add skips those that may
  // not be shown and those given twice.
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) Add(*window);
}

void WindowMenu::Clear() {
  Initialize();
  if (Menu() == nullptr) return;
  // Position 0 means the command is not in the menu, so there are no window items to take out.
  const int first = Menu()->FindCommand(kFirstWindowCommand);
  if (first == 0) return;
  // The items below move up after each removal, so the same position is removed once per listed
  // window.
  for (std::size_t n = 0; n < List().size(); ++n) Menu()->Remove(first);
  List().clear();
}

void WindowMenu::Add(Window* window) {
  Initialize();
  if (Menu() == nullptr || !CanShow(window) || Has(window)) return;
  List().push_back(window);
  AppendItem(List().size() - 1);
}

// The window is only compared by address, but the ones after it are asked for their titles again
// and must still exist. Removing B from A, B, C, D takes out 2001, then 2002 and 2003, and puts C
// and D back as 2001 and 2002.
void WindowMenu::Remove(Window* window) {
  Initialize();
  if (Menu() == nullptr || !Has(window)) return;
  std::vector<Window*>& windows = List();
  const std::size_t index =
      std::size_t(std::find(windows.begin(), windows.end(), window) - windows.begin());
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
  Menu()->RemoveCommand(kFirstWindowCommand + CommandT(index));
  // The items after it carry their old numbers: take them out and put them
  // back at the end under their new ones.
  for (std::size_t later = index; later < windows.size(); ++later) {
    // The list has already closed up while the menu has not, hence the 1 added to the new place.
    Menu()->RemoveCommand(kFirstWindowCommand + CommandT(later) + 1);
  }
  for (std::size_t later = index; later < windows.size(); ++later) AppendItem(later);
}

bool WindowMenu::Has(const Window* window) const {
  const std::vector<Window*>& windows = List();
  return std::find(windows.begin(), windows.end(), window) != windows.end();
}

bool WindowMenu::CanShow(const Window* window) const {
  return window != nullptr && window->CanAppearInWindowMenu();
}

void WindowMenu::FindCommandStatus(CommandT command, bool& enabled, bool& usesMark,
                                   std::uint16_t& mark, std::string& name) const {
  // The toolbar command is named separately because IsWindowMenuCommand does not include it.
  if (command != kToggleToolbar && !IsWindowMenuCommand(command)) return;
  usesMark = false;
  if (command == kToggleToolbar) {
    enabled = true;
    usesMark = true;
    const bool visible = ToolbarIsVisible();
    mark = visible ? kCheckMark : 0;
    name = visible ? "Hide Toolbar" : "Show Toolbar";
  } else if (command == kSendBehind) {
    enabled = CanSendBehind();
  } else if (command == kBringAllToFront) {
    enabled = !List().empty();
  } else if (command == kMinimize) {
    enabled = CanMinimize();
  } else {
    // Reached for listed windows and for kPassedOn, which has no window and so is enabled without
    // a mark.
    enabled = true;
    usesMark = true;
    const Window* window = GetWindowFor(command);
    mark = window != nullptr && window->IsTopWindow() ? kCheckMark : 0;
  }
}

bool WindowMenu::ObeyCommand(CommandT command, void*) {
  switch (command) {
    case kToggleToolbar:
      ToggleToolbar();
      return true;
    case kSendBehind:
      SendBehind();
      return true;
    case kBringAllToFront:
      BringAllToFront();
      return true;
    case kMinimize:
      Minimize();
      return true;
    default:
      break;
  }
  Window* window = GetWindowFor(command);
  if (window == nullptr) return false;
  // Expanded before it is selected, because a collapsed window does not count as being in front of
  // others.
  Minimize(window->AsLWindow(), false);
  window->Select();
  return true;
}

bool WindowMenu::IsWindowMenuCommand(CommandT command) const {
  return command == kSendBehind || command == kBringAllToFront || command == kMinimize ||
         command == kPassedOn || GetWindowFor(command) != nullptr;
}

int WindowMenu::GetCount() const {
  return int(List().size());
}

int WindowMenu::CountWindowsFor(const HypertextDoc* document) const {
  const std::vector<Window*>& windows = List();
  return int(std::count_if(windows.begin(), windows.end(),
                           [document](const Window* window) { return window->IsIn(document); }));
}

SMenu* WindowMenu::GetMenu() const {
  return Menu().get();
}

std::vector<Window*> WindowMenu::GetWindowList() const {
  return List();
}

CommandT WindowMenu::GetCommandFor(const Window* window) const {
  const std::vector<Window*>& windows = List();
  const auto found = std::find(windows.begin(), windows.end(), window);
  if (found == windows.end()) return 0;
  return kFirstWindowCommand + CommandT(found - windows.begin());
}

Window* WindowMenu::GetWindowFor(CommandT command) const {
  // With three windows listed, 2000 to 2002 pass; this check keeps the index below within the
  // list.
  if (command < kFirstWindowCommand || command - kFirstWindowCommand >= GetCount()) {
    return nullptr;
  }
  return List()[std::size_t(command - kFirstWindowCommand)];
}

bool WindowMenu::CanMinimize() const {
  const LWindow* top = UDesktop::FetchTopRegular();
  return top != nullptr && top->GetMacWindow() != nullptr && top->IsCollapsable();
}

void WindowMenu::Minimize() {
  // Holds back activation while the front window collapses; when this goes out of scope, the
  // regular window then in front is selected.
  StDesktopDeactivator deactivator;
  Minimize(UDesktop::FetchTopRegular(), true);
}

void WindowMenu::Minimize(LWindow* window, bool collapse) {
  if (window != nullptr && window->IsCollapsable()) window->Collapse(collapse);
}

void WindowMenu::SendBehind() {
  // Needs no deactivator: the desktop itself hands the activation to the next regular window.
  if (LWindow* top = UDesktop::FetchTopRegular()) UDesktop::SendBehind(top);
}

bool WindowMenu::CanSendBehind() const {
  const LWindow* top = UDesktop::FetchTopRegular();
  return top != nullptr && UDesktop::FetchNextRegular(top) != nullptr;
}

void WindowMenu::ToggleToolbar() {
  if (ToolbarIsVisible()) {
    ToolbarUpdater::Hide();
  } else {
    ToolbarUpdater::Show();
  }
}

bool WindowMenu::ToolbarIsVisible() const {
  return ToolbarUpdater::ToolbarIsVisible();
}

void WindowMenu::BringAllToFront() {
  // Fetched before the loop, which changes the order.
  LWindow* front = UDesktop::FetchTopRegular();
  StDesktopDeactivator deactivator;
  // A copy, because an Update made while a window comes forward would reorder the list during the
  // loop.
  const std::vector<Window*> windows = List();
  // Each window selected goes in front of the one before, so the loop runs backwards. With A, B, C
  // listed and B in front, it selects C, B, A and then B again, leaving B, A, C. The deactivator
  // keeps these steps to changes of order until the end.
  for (auto window = windows.rbegin(); window != windows.rend(); ++window) (*window)->Select();
  if (front != nullptr) front->Select();
}
