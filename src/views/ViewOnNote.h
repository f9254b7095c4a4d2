// Makes the window of a view of one note (its text, its previews, its
// keywords) from the window resource under the super commander: linked to its
// broadcasting panes, bound to the model with its document's preferences,
// gone to the note and shown when asked. Failure `what` when the number makes
// no view of that class.
#pragma once

#include <memory>

#include "foundation/core/Failure.h"
#include "views/HypertextView.h"

// The steps after the window is made.
void ShowViewOnNote(HypertextView& view, ResIDT windowID, Hypertext* model, Node* note, bool show);

template <class View>
View* CreateViewOnNote(ResIDT windowID, LCommander* superCommander, Hypertext* model, Node* note, bool show,
                       const char* what) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(windowID, superCommander));
  auto* view = ThrowIfNil(dynamic_cast<View*>(window.get()), what);
  static_cast<void>(window.release());
  ShowViewOnNote(*view, windowID, model, note, show);
  return view;
}
