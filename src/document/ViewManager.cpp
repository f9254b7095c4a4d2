#include "document/ViewManager.h"

#include <algorithm>

#include "document/HypertextView.h"
#include "document/ViewFactory.h"
#include "foundation/Failure.h"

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
  for (HypertextView* view : Snapshot()) view->UpdateWindowNow();
}

void ViewManager::UpdateAfterInscribe(Prefs* prefs) {
  if (hold_) return;
  for (HypertextView* view : Snapshot()) {
    if (view->IsWindowVisible()) view->SetPreferences(prefs);
  }
}

void ViewManager::UpdateAfterInscribe(Prefs* prefs, HypertextView* except) {
  if (inscribing_ || hold_) return;
  for (HypertextView* view : Snapshot()) {
    if (view == except || !view->IsWindowVisible()) continue;
    view->ForceGoTo(true);
    view->SetPreferences(prefs);
  }
}

void ViewManager::CloseViews(const HypertextDoc* document) {
  for (HypertextView* view : Snapshot()) {
    view->ValidateMe();
    if (!view->IsIn(document)) continue;
    view->HideWindow();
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
    if (!view->IsWindowSelected()) return view;
    selected = view;
  }
  return selected;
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
}

void ViewManager::Remove(HypertextView* view) {
  Validate();
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
}

void ViewManager::MoveToFront(HypertextView* view) {
  auto found = std::find(views_.begin(), views_.end(), view);
  if (found == views_.end() || found == views_.begin()) return;
  std::iter_swap(views_.begin(), found);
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
    if (view->IsOnDuty()) return view;
  }
  return nullptr;
}

std::vector<Changeable*> ViewManager::Changeables() const {
  std::vector<Changeable*> changeables;
  for (HypertextView* view : views_) changeables.push_back(view->GetChangeable());
  return changeables;
}
