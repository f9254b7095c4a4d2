/*
 * Keeps the program's windows in one list, front to back, and activates them to match it.
 * Selecting a window ends in WindowActivated, which deactivates the front regular window, moves
 * the new one to the start of the list and activates it. While the desktop is deactivated, regular
 * and modal windows only change places, and the last Activate selects the regular window then in
 * front.
 */
#include "framework/windows/UDesktop.h"

#include <QWidget>
#include <algorithm>

#include "framework/windows/LWindow.h"

namespace {

std::vector<LWindow*>& Windows() {
  static std::vector<LWindow*> windows;
  return windows;
}

bool InFront(const LWindow* window, SWindowInfo::Layer layer) {
  return window->GetLayer() == layer && window->IsVisible() && !window->IsCollapsed();
}

LWindow* FrontVisible(SWindowInfo::Layer layer, const LWindow* except) {
  for (LWindow* window : Windows()) {
    if (window != except && InFront(window, layer)) return window;
  }
  return nullptr;
}

}  // namespace

int UDesktop::sDeactivations = 0;

// A new window joins at the back and comes forward only when it is selected.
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
  if (window->GetLayer() != SWindowInfo::Layer::kFloating && !IsDeactivated()) {
    window->GetMacWindow()->activateWindow();
  }
  WindowActivated(window);
}

void UDesktop::WindowActivated(LWindow* window) {
  if (window == nullptr) return;
  const bool regular = window->GetLayer() != SWindowInfo::Layer::kFloating;
  if (regular && IsDeactivated()) {
    BringToFront(window);
    return;
  }
  if (regular) {
    // The window itself is left out of the search, so selecting the front window again does not
    // deactivate it first.
    LWindow* previous = FrontVisible(SWindowInfo::Layer::kRegular, window);
    if (previous != nullptr && previous->IsActive()) previous->Deactivate();
  }
  BringToFront(window);
  window->Activate();
}

void UDesktop::SendBehind(LWindow* window) {
  std::vector<LWindow*>& windows = Windows();
  const auto found = std::find(windows.begin(), windows.end(), window);
  if (found == windows.end()) return;
  // Moves the window to the end and keeps the order of the rest: A, B, C with A sent back becomes
  // B, C, A.
  std::rotate(found, found + 1, windows.end());
  window->GetMacWindow()->lower();
  if (window->GetLayer() == SWindowInfo::Layer::kFloating || !window->IsActive()) return;
  window->Deactivate();
  // A lone regular window is found here again and so becomes active once more.
  SelectDeskWindow(FetchTopRegular());
}

void UDesktop::Deactivate() {
  if (sDeactivations++ > 0) return;
  for (LWindow* window : Windows()) {
    if (window->GetLayer() != SWindowInfo::Layer::kFloating) window->Deactivate();
  }
}

void UDesktop::Activate() {
  // Deactivations nest: with two open, the first Activate takes the count from 2 to 1 and selects
  // nothing. An Activate without a Deactivate does nothing.
  if (sDeactivations == 0 || --sDeactivations > 0) return;
  SelectDeskWindow(FetchTopRegular());
}

LWindow* UDesktop::FetchTopRegular() {
  return FrontVisible(SWindowInfo::Layer::kRegular, nullptr);
}

LWindow* UDesktop::FetchNextRegular(const LWindow* window) {
  const std::vector<LWindow*>& windows = Windows();
  auto next = std::find(windows.begin(), windows.end(), window);
  if (next == windows.end()) return nullptr;
  next = std::find_if(next + 1, windows.end(), [](const LWindow* behind) {
    return InFront(behind, SWindowInfo::Layer::kRegular);
  });
  return next != windows.end() ? *next : nullptr;
}

bool UDesktop::WindowIsSelected(const LWindow* window) {
  // The search stays within the window's own layer, so a palette in front does not keep a document
  // window from counting as selected.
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
  // With A, B, C, bringing C forward gives C, A, B.
  std::rotate(windows.begin(), found, found + 1);
}
