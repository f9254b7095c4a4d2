/*
 * Keeps the ordered list of views and passes each request on to them. Calls that may run a view's
 * own code walk a copy of the list, while the plain lookups walk the list itself. Two flags govern
 * how preferences spread: one is up while views store their edits, the other is set from outside
 * to hold updates back. Adding, removing and reordering also touch the Window menu, so changes to
 * the list should go through these methods.
 */
#include "document/ViewManager.h"

#include <algorithm>
#include <exception>

#include "document/ListedView.h"
#include "document/StFlag.h"
#include "document/ViewFactory.h"
#include "foundation/core/Failure.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/UDesktop.h"
#include "framework/windows/Window.h"
#include "framework/windows/WindowMenu.h"

void ViewManager::UpdateAllViews() {
  for (ListedView* view : Snapshot()) view->Update(nullptr);
}

void ViewManager::UpdateAfterRules() {
  for (ListedView* view : Snapshot()) view->UpdateAfterRules(nullptr);
}

void ViewManager::RedrawAllViews() {
  for (ListedView* view : Snapshot()) view->RefreshLayout(nullptr);
}

void ViewManager::InscribeAllViews() {
  // Storing edits can lead back to UpdateAfterInscribe with an excepted view; while this flag is
  // up, that call returns at once, so one pass doesn't set off a round of updates for each view.
  StFlag inscribing(inscribing_);
  // Found before the loop, since the calls below might change which window is on duty.
  ListedView* active = ActiveView();
  for (ListedView* view : Snapshot()) {
    if (view == active) continue;
    view->ValidateMe();
    view->Inscribe();
  }
  if (active != nullptr) active->Inscribe();
}

void ViewManager::Validate() {
  for (ListedView* view : Snapshot()) view->ValidateMe();
}

void ViewManager::UpdateNow() {
  for (ListedView* view : Snapshot()) {
    view->GetWindow()->UpdatePort();
    view->GetWindow()->FlushPortBuffer();
  }
}

void ViewManager::UpdateAfterInscribe(Prefs* prefs) {
  // Only the hold counts here; the inscribing flag stops the other overload alone.
  if (hold_) return;
  for (ListedView* view : Snapshot()) {
    if (view->GetWindow()->IsVisible()) view->SetPreferences(prefs);
  }
}

void ViewManager::UpdateAfterInscribe(Prefs* prefs, ListedView* except) {
  if (inscribing_ || hold_) return;
  for (ListedView* view : Snapshot()) {
    if (view == except || !view->GetWindow()->IsVisible()) continue;
    view->ForceGoTo(true);
    view->SetPreferences(prefs);
  }
}

void ViewManager::CloseViews(const HypertextDoc* document) {
  // The copy matters here: closing a view may take it out of the list, which would upset a loop
  // over the list itself.
  for (ListedView* view : Snapshot()) {
    view->ValidateMe();
    if (!view->IsIn(document)) continue;
    view->GetWindow()->Hide();
    WindowMenu().Remove(view->GetWindow());
    view->DoClose();
  }
}

void ViewManager::SetModified(bool modified) {
  for (ListedView* view : Snapshot()) view->SetModified(modified);
}

ListedView* ViewManager::GetView(int i) const {
  // The sign is tested before the cast, as -1 would turn into a huge index.
  return i >= 0 && i < GetCount() ? views_[std::size_t(i)] : nullptr;
}

ListedView* ViewManager::Find(int kind, const Node* note) const {
  // The first match whose window isn't selected wins at once; a selected one is only remembered.
  // With two map views, the selected one listed first, the second is returned; with the selected
  // one alone, that one is.
  ListedView* selected = nullptr;
  for (ListedView* view : views_) {
    if (!IsViewFor(view, kind, note)) continue;
    if (!view->GetWindow()->IsSelected()) return view;
    selected = view;
  }
  return selected;
}

ListedView* ViewManager::Find(const LWindow* window) const {
  for (ListedView* view : views_) {
    if (view->GetWindow()->AsLWindow() == window) return view;
  }
  return nullptr;
}

bool ViewManager::Has(const ListedView* view) const {
  return std::find(views_.begin(), views_.end(), view) != views_.end();
}

bool ViewManager::Has(const Changeable* changeable) const {
  return std::any_of(views_.begin(), views_.end(), [changeable](ListedView* view) {
    return view->GetChangeable() == changeable;
  });
}

void ViewManager::Add(ListedView* view) {
  ThrowIfNot(view != nullptr, "a missing view");
  // New views go to the back; only MoveToFront puts one first.
  views_.push_back(view);
  WindowMenu().Add(view->GetWindow());
}

void ViewManager::Update(ListedView* view) {
  if (view != nullptr) WindowMenu().Update(view->GetWindow());
}

void ViewManager::Remove(ListedView* view) {
  // Runs while the view is still listed, so the view being removed is validated as well.
  Validate();
  views_.erase(std::remove(views_.begin(), views_.end(), view), views_.end());
  // A null view gets this far with the list unchanged, since Add lets no null in.
  if (view != nullptr) WindowMenu().Remove(view->GetWindow());
}

void ViewManager::MoveToFront(ListedView* view) {
  auto found = std::find(views_.begin(), views_.end(), view);
  if (found == views_.end() || found == views_.begin()) return;
  // The two views trade places and the others stay put: moving C forward in A, B, C gives C, B, A,
  // not C, A, B.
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

namespace {
// A palette works on the document of the window behind it: it is no window
// onto the notes, and keeps no document open once those have closed.
bool ShowsNotes(const ListedView& view) {
  return dynamic_cast<const PaletteWindow*>(view.GetWindow()) == nullptr;
}
}  // namespace

int ViewManager::CountDocumentWindows(const HypertextDoc* document) const {
  const WindowMenu menu;
  return int(std::count_if(views_.begin(), views_.end(), [&](const ListedView* view) {
    return view->IsIn(document) && menu.CanShow(view->GetWindow()) && ShowsNotes(*view);
  }));
}

// The view's own window is normally the one counted, so a count of 1 means no other is left, while
// 2 means another window still shows the document. A palette is never the last window.
bool ViewManager::IsLastWindow(const HypertextDoc* document, const ListedView* view) const {
  const WindowMenu menu;
  return view != nullptr && ShowsNotes(*view) && menu.Has(view->GetWindow()) &&
         CountDocumentWindows(document) <= 1;
}

// A window waiting for its layout shows even when some layout failed.
void ViewManager::DoDeferredLayouts() {
  // Only the first failure is kept. The remaining views still get their layout, and the exception
  // goes on to the caller after the windows have been shown.
  std::exception_ptr failure;
  for (ListedView* view : Snapshot()) {
    try {
      view->LayoutIfNeeded();
    } catch (...) {
      if (!failure) failure = std::current_exception();
    }
  }
  // A fresh copy, so a view that left the list during the layouts isn't called again.
  for (ListedView* view : Snapshot()) view->ShowOnceLaidOut();
  if (failure) std::rethrow_exception(failure);
}

bool ViewManager::IsViewFor(const ListedView* view, int kind, const Node* note) const {
  const bool onNote = note == nullptr || view->Viewing() == note;
  // Kind 301 matches views of type 5, but not the other way round: searching for 5 finds only
  // views whose type is 5.
  const bool anyText = view->GetType() == ViewFactory::kText && kind == ViewFactory::kAnyTextWindow;
  return onNote && (anyText || view->GetType() == kind);
}

ListedView* ViewManager::ActiveView() const {
  for (ListedView* view : views_) {
    if (view->GetWindow()->IsOnDuty()) return view;
  }
  return nullptr;
}

std::vector<Changeable*> ViewManager::Changeables() const {
  std::vector<Changeable*> changeables;
  // One entry for each view, in list order, so a changeable shared by two views appears twice.
  for (ListedView* view : views_) changeables.push_back(view->GetChangeable());
  return changeables;
}
