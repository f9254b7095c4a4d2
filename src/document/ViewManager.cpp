#include "document/ViewManager.h"

#include <algorithm>

#include "document/HypertextView.h"
#include "document/ViewFactory.h"
#include "foundation/core/Failure.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowMenu.h"

namespace {

// Resets the flag when the scope ends, however it ends.
class StFlag {
 public:
  explicit StFlag(bool& flag) : flag_(flag) { flag_ = true; }
  ~StFlag() { flag_ = false; }
  StFlag(const StFlag&) = delete;
  StFlag& operator=(const StFlag&) = delete;

 private:
  bool& flag_;
};

}  // namespace

void ViewManager::UpdateAllViews() {
  for (HypertextView* view : Snapshot()) view->Update(nullptr);
}

void ViewManager::UpdateAfterRules() {
  for (HypertextView* view : Snapshot()) view->UpdateAfterRules(nullptr);
}

void ViewManager::RedrawAllViews() {
  for (HypertextView* view : Snapshot()) view->RefreshLayout(nullptr);
}

void ViewManager::InscribeAllViews() {
  StFlag inscribing(inscribing_);
  HypertextView* active = ActiveView();
  for (HypertextView* view : Snapshot()) {
    if (view == active) continue;
    view->ValidateMe();
    view->Inscribe();
  }
  if (active != nullptr) active->Inscribe();
}

void ViewManager::Validate() {
  for (HypertextView* view : Snapshot()) view->ValidateMe();
}

void ViewManager::UpdateNow() {
  for (HypertextView* view : Snapshot()) {
    view->GetWindow()->UpdatePort();
    view->GetWindow()->FlushPortBuffer();
  }
}

void ViewManager::UpdateAfterInscribe(Prefs* prefs) {
  if (hold_) return;
  for (HypertextView* view : Snapshot()) {
    if (view->GetWindow()->IsVisible()) view->SetPreferences(prefs);
  }
}

void ViewManager::UpdateAfterInscribe(Prefs* prefs, HypertextView* except) {
  if (inscribing_ || hold_) return;
  for (HypertextView* view : Snapshot()) {
    if (view == except || !view->GetWindow()->IsVisible()) continue;
    view->ForceGoTo(true);
    view->SetPreferences(prefs);
  }
}

void ViewManager::CloseViews(const HypertextDoc* document) {
  for (HypertextView* view : Snapshot()) {
    view->ValidateMe();
    if (!view->IsIn(document)) continue;
    view->GetWindow()->Hide();
    WindowMenu().Remove(view->GetWindow());
    view->DoClose();
  }
}

void ViewManager::SetModified(bool modified) {
  for (HypertextView* view : Snapshot()) view->SetModified(modified);
}

HypertextView* ViewManager::GetView(int i) const {
  return i >= 0 && i < GetCount() ? views_[std::size_t(i)] : nullptr;
}

HypertextView* ViewManager::Find(int kind, const Node* note) const {
  HypertextView* selected = nullptr;
  for (HypertextView* view : views_) {
    if (!IsViewFor(view, kind, note)) continue;
    if (!view->GetWindow()->IsSelected()) return view;
    selected = view;
  }
  return selected;
}

HypertextView* ViewManager::Find(const LWindow* window) const {
  for (HypertextView* view : views_) {
    if (view->GetWindow()->AsLWindow() == window) return view;
  }
  return nullptr;
}

bool ViewManager::Has(const HypertextView* view) const {
  return std::find(views_.begin(), views_.end(), view) != views_.end();
}

bool ViewManager::Has(const Changeable* changeable) const {
  return std::any_of(views_.begin(), views_.end(), [changeable](HypertextView* view) {
    return view->GetChangeable() == changeable;
  });
}

void ViewManager::Add(HypertextView* view) {
  ThrowIfNot(view != nullptr, "a missing view");
  views_.push_back(view);
  WindowMenu().Add(view->GetWindow());
}

void ViewManager::Update(HypertextView* view) {
  if (view != nullptr) WindowMenu().Update(view->GetWindow());
}

void ViewManager::Remove(HypertextView* view) {
  Validate();
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
  if (view != nullptr) WindowMenu().Remove(view->GetWindow());
}

void ViewManager::MoveToFront(HypertextView* view) {
  auto found = std::find(views_.begin(), views_.end(), view);
  if (found == views_.end() || found == views_.begin()) return;
  std::iter_swap(views_.begin(), found);
  WindowMenu().Update(view->GetWindow());
}

void ViewManager::SelectNextView() {
  LWindow* top = UDesktop::FetchTopRegular();
  if (top == nullptr || top->IsOnDuty()) return;
  // An active window whose target went with a closed window only takes it back.
  if (top->IsActive()) {
    top->RestoreTarget();
  } else {
    UDesktop::WindowActivated(top);
  }
}

int ViewManager::CountDocumentWindows(const HypertextDoc* document) const {
  const WindowMenu menu;
  return int(std::count_if(views_.begin(), views_.end(), [&](const HypertextView* view) {
    return view->IsIn(document) && menu.CanShow(view->GetWindow());
  }));
}

bool ViewManager::IsLastWindow(const HypertextDoc* document, const HypertextView* view) const {
  const WindowMenu menu;
  return view != nullptr && menu.CountWindowsFor(document) <= 1 && menu.Has(view->GetWindow());
}

void ViewManager::DoDeferredLayouts() {
  for (HypertextView* view : Snapshot()) view->LayoutIfNeeded();
}

bool ViewManager::IsViewFor(const HypertextView* view, int kind, const Node* note) const {
  const bool onNote = note == nullptr || view->Viewing() == note;
  const bool anyText = view->GetType() == ViewFactory::kText && kind == ViewFactory::kAnyTextWindow;
  return onNote && (anyText || view->GetType() == kind);
}

HypertextView* ViewManager::ActiveView() const {
  for (HypertextView* view : views_) {
    if (view->GetWindow()->IsOnDuty()) return view;
  }
  return nullptr;
}

std::vector<Changeable*> ViewManager::Changeables() const {
  std::vector<Changeable*> changeables;
  for (HypertextView* view : views_) changeables.push_back(view->GetChangeable());
  return changeables;
}
