/*
 * Answers the lookups shared by view makers from the document they were built with, and passes
 * window making on to the registered makers under that same document.
 */
#include "document/Views.h"

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "document/ViewWindows.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "prefs/preferences/Prefs.h"

bool Views::AllowViews() const {
  return document_.GetPreferences().allowViews;
}

Node* Views::Root() const {
  const Hypertext* model = document_.GetHypertext();
  return model != nullptr ? model->Root() : nullptr;
}

ListedView* Views::FindView(int kind, const Node* note) const {
  return document_.FindView(kind, note);
}

ListedView* Views::ViewFor(int kind, const Node* note) {
  ListedView* view = FindView(kind, note);
  // Selecting happens only for a view already open; null tells the caller to make one.
  if (view != nullptr) view->GetWindow()->Select();
  return view;
}

ListedView* Views::Make(const std::string& window, const std::string& label, Node* note) {
  return ViewWindows::Make(window, label, document_, note);
}
