/*
 * Turns the document's open view windows into records for saving and opens windows again from such
 * records. Restoring makes the view, gives it its frame, then its scroll position, and shows the
 * window last. One object serves a whole restore, since it remembers the kinds already warned
 * about and the view to activate at the end.
 */
#include "document/DocumentViewWindows.h"

#include <optional>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "document/ViewFactory.h"
#include "document/Views.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"

std::vector<SavedWindow> DocumentViewWindows::WindowsToSave() const {
  std::vector<SavedWindow> windows;
  for (int i = document_.CountViews() - 1; i >= 0; --i) {
    ListedView* view = document_.GetView(i);
    if (view == nullptr || view->GetType() < 1) continue;
    SavedWindow window;
    window.kind = ViewFactory::GetKind(view->GetType());
    if (window.kind.empty()) continue;
    window.note = view->Viewing();
    SRect frame;
    if (view->GetWindow()->GlobalFrameRect(frame)) window.frame = frame;
    window.active = view->GetWindow()->IsActive();
    view->RecordState(window);
    windows.push_back(std::move(window));
  }
  return windows;
}

bool DocumentViewWindows::RestoreWindow(const SavedWindow& window) {
  ListedView* view = nullptr;
  {
    // Laid out once, in its frame, before it shows.
    std::optional<StLayoutEnabled> layoutHeld;
    if (Hypertext* model = document_.GetHypertext()) layoutHeld.emplace(model);
    view = Reopen(window);
    // A record that opened nothing still replaces an earlier active view with null, so
    // ActivateRestored then selects no window.
    if (window.active) active_ = view;
    if (view == nullptr) return false;
    Place(*view, window);
  }
  // Scrolled where it was once its layout has placed the records.
  view->RestoreState(window);
  view->GetWindow()->Show();
  return true;
}

void DocumentViewWindows::Place(ListedView& view, const SavedWindow& window) {
  if (!window.frame) return;
  Window* handle = view.GetWindow();
  handle->MoveWindowTo(window.frame->Left(), window.frame->Top());
  // The size is the difference of the edges: left 40 and right 640 give a width of 600.
  handle->ResizeWindowTo(window.frame->Right() - window.frame->Left(),
                         window.frame->Bottom() - window.frame->Top());
  handle->AllowForDock();
}

void DocumentViewWindows::ActivateRestored() {
  if (active_ != nullptr) active_->GetWindow()->Select();
}

ListedView* DocumentViewWindows::Reopen(const SavedWindow& window) {
  const int kind = ViewFactory::TheViewFactory().Get(window.kind);
  if (kind == 0) return nullptr;
  // The maker warns that the window is missing; the next ones of the kind
  // would only say it again.
  if (!document_.GetViewMaker().CanMake(kind) && !missing_.insert(kind).second) return nullptr;
  // A missing kind gets here only the first time, while insert still succeeds, so that the view
  // maker can warn; later windows of that kind have already returned null above.
  return document_.ViewFactory(kind, window.note, true);
}
