/*
 * Keeps one list of window pointers, front first, for all layers, and derives the selected window
 * from it instead of storing it. Selecting shows and raises the window, then joins the path of a
 * user's activation in WindowActivated, which deactivates, reorders and activates. The list does
 * not own the windows, so each must be removed before it is deleted.
 */
#include "framework/UDesktop.h"

#include <QWidget>
#include <algorithm>

#include "framework/LWindow.h"

namespace {

std::vector<LWindow*>& Windows() {
  static std::vector<LWindow*> windows;
  return windows;
}

LWindow* FrontVisible(SWindowInfo::Layer layer, const LWindow* except) {
  for (LWindow* window : Windows()) {
    if (window != except && window->GetLayer() == layer && window->IsVisible()) return window;
  }
  return nullptr;
}

}  // namespace

void UDesktop::AddWindow(LWindow* window) {
  Windows().push_back(window);
}

void UDesktop::RemoveWindow(LWindow* window) {
  std::vector<LWindow*>& windows = Windows();
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

void UDesktop::SelectDeskWindow(LWindow* window) {
  if (window == nullptr) return;
  if (!window->IsVisible()) window->Show();
  window->GetMacWindow()->raise();
  // Palettes take no keyboard focus from the document windows.
  if (window->GetLayer() != SWindowInfo::Layer::kFloating) {
    window->GetMacWindow()->activateWindow();
  }
  WindowActivated(window);
}

void UDesktop::WindowActivated(LWindow* window) {
  if (window == nullptr) return;
  if (window->GetLayer() != SWindowInfo::Layer::kFloating) {
    // The window itself is left out of the search, so selecting the front window again does not
    // deactivate it first.
    LWindow* previous = FrontVisible(SWindowInfo::Layer::kRegular, window);
    if (previous != nullptr && previous->IsActive()) previous->Deactivate();
  }
  BringToFront(window);
  window->Activate();
}

LWindow* UDesktop::FetchTopRegular() {
  return FrontVisible(SWindowInfo::Layer::kRegular, nullptr);
}

bool UDesktop::WindowIsSelected(const LWindow* window) {
  // Asks about order and visibility, not about IsActive.
  return window != nullptr && window->IsVisible() &&
         FrontVisible(window->GetLayer(), nullptr) == window;
}

const std::vector<LWindow*>& UDesktop::GetWindows() {
  return Windows();
}

void UDesktop::BringToFront(LWindow* window) {
  std::vector<LWindow*>& windows = Windows();
  const auto found = std::find(windows.begin(), windows.end(), window);
  if (found == windows.end()) return;
  // Moves one window and keeps the order of the rest: A, B, C with C chosen becomes C, A, B.
  std::rotate(windows.begin(), found, found + 1);
}
