/*
 * Opens the view windows of a document and reuses those already open. The named openers settle
 * whether the view is allowed and which note it is for, then meet in ViewFactory, which returns a
 * view that ViewFor finds or passes the kind to MakeKind. MakeKind takes the window's name and
 * label from WindowOf, except for text, which goes through CreateTextSpace and its own rules for
 * reuse. A view that is not allowed or not made here comes back as null, so callers must check.
 */
#include "document/QuennscapeViews.h"

#include <map>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "prefs/preferences/Prefs.h"

using VF = ::ViewFactory;

bool QuennscapeViews::HasView(const ListedView* view) const {
  return GetDocument()->HasView(view);
}

ListedView* QuennscapeViews::Outline(Node* note, bool show) {
  if (!AllowViews()) return nullptr;
  ListedView* view = ViewFactory(VF::kOutline, note != nullptr ? note : Root(), false);
  if (show && view != nullptr) view->GetWindow()->Show();
  return view;
}

ListedView* QuennscapeViews::Treemap(Node* note) {
  return AllowViews() ? ViewFactory(VF::kTreemap, note != nullptr ? note : Root(), false) : nullptr;
}

ListedView* QuennscapeViews::Map(Node* note) {
  return AllowViews() ? ViewFactory(VF::kMap, note != nullptr ? note : Root(), false) : nullptr;
}

ListedView* QuennscapeViews::Chart(Node* note) {
  return AllowViews() ? ViewFactory(VF::kChart, note != nullptr ? note : Root(), false) : nullptr;
}

ListedView* QuennscapeViews::GetInfo(Node* note) {
  return AllowViews() ? ViewFactory(VF::kInfo, note != nullptr ? note : Root(), false) : nullptr;
}

ListedView* QuennscapeViews::Roadmap(Node* note) {
  if (!AllowViews() || note == nullptr || note == Root()) return nullptr;
  return ViewFactory(VF::kRoadmap, note, false);
}

ListedView* QuennscapeViews::LinkView(Node* note) {
  return AllowViews() && note != nullptr ? ViewFactory(VF::kLinks, note, false) : nullptr;
}

ListedView* QuennscapeViews::DocInfoView(Node*) {
  return AllowViews() ? ViewFactory(VF::kDocumentInfo, nullptr, false) : nullptr;
}

ListedView* QuennscapeViews::LocateView(Node* note) {
  return AllowViews() ? ViewFactory(VF::kLocate, note, false) : nullptr;
}

ListedView* QuennscapeViews::KeywordView(Node* note) {
  return AllowViews() ? ViewFactory(VF::kKeywords, note, false) : nullptr;
}

ListedView* QuennscapeViews::PathView(Node* note) {
  return AllowViews() ? ViewFactory(VF::kPaths, note, false) : nullptr;
}

// Not held back by AllowViews. If ViewFor finds nothing, CreateTextSpace decides, and it makes
// nothing for null or the root.
ListedView* QuennscapeViews::TextSpace(Node* note) {
  return ViewFactory(VF::kText, note, false);
}

// WindowOf's table has no entry for this kind, nor for the cloud, iris, HTML, export, noter and
// timeline kinds below. Unless such a view is already open or a subclass extends WindowOf, these
// openers return null.
ListedView* QuennscapeViews::LynxView(Node* note) {
  return ViewFactory(VF::kLynx, note, false);
}

ListedView* QuennscapeViews::CloudView(Node* note) {
  return ViewFactory(VF::kCloud, note, false);
}

ListedView* QuennscapeViews::IrisView(Node* note) {
  return ViewFactory(VF::kIris, note, false);
}

ListedView* QuennscapeViews::HTMLView(Node* note) {
  return ViewFactory(VF::kHTMLView, note, false);
}

ListedView* QuennscapeViews::SmoothTextView(Node* note) {
  return ViewFactory(VF::kTextExportView, note, false);
}

ListedView* QuennscapeViews::VemoNoter(Node* note) {
  return ViewFactory(VF::kVemoNoter, note, false);
}

ListedView* QuennscapeViews::TimelineView(Node* note) {
  if (note != nullptr && note != Root() && note->Son() == nullptr) note = note->Father();
  return ViewFactory(VF::kTimeline, note, false);
}

ListedView* QuennscapeViews::MapFor(Node* note) {
  if (!AllowViews()) return nullptr;
  if (note == nullptr) note = Root();
  if (note == nullptr) return nullptr;
  Node* parent = note->Father();
  ListedView* open = parent != nullptr ? FindView(VF::kMap, parent) : nullptr;
  // An open map behind other windows is brought forward and scrolled. One already on top goes on
  // to ViewFactory and Showing, which also selects the note.
  if (open != nullptr && !open->GetWindow()->IsTopWindow()) {
    open->GetWindow()->Select();
    open->ScrollTo(note);
    return open;
  }
  ListedView* view =
      note == Root() ? ViewFactory(VF::kMap, note, false) : ViewFactory(VF::kMap, parent, true);
  return Showing(view, note);
}

ListedView* QuennscapeViews::MultiMapFor(Node* note, int type) {
  if (!AllowViews()) return nullptr;
  if (note == nullptr) note = Root();
  if (note == nullptr) return nullptr;
  Node* parent = note->Father();
  // An open view of one of the four kinds wins over the type asked for: with a kVemoMap open on
  // the parent, type 1 returns that map, not a chart. These three kinds are looked up by the
  // parent, kVemoNote by the note itself.
  for (int kind : {VF::kVemoMap, VF::kVemoChart, VF::kVemoOutline}) {
    if (ListedView* open = ViewFor(kind, parent)) return Showing(open, note);
  }
  if (ListedView* open = ViewFor(VF::kVemoNote, note)) return Showing(open, note);
  static const std::map<int, int> kKinds = {
      {0, VF::kVemoOutline}, {1, VF::kVemoChart}, {2, VF::kVemoMap}, {3, VF::kVemoNote}};
  const auto kind = kKinds.find(type);
  if (kind == kKinds.end()) return nullptr;
  // Only the map opens on the parent; types 0, 1 and 3 open on the note itself.
  Node* shown = kind->second == VF::kVemoMap && note != Root() ? parent : note;
  ListedView* view = ViewFactory(kind->second, shown, true);
  return view != nullptr ? Showing(view, note) : nullptr;
}

ListedView* QuennscapeViews::Showing(ListedView* view, Node* note) {
  // Lets callers hand over a failed opening unchecked; the note, though, must not be null.
  if (view == nullptr) return nullptr;
  note->Select();
  view->ScrollTo(note);
  return view;
}

// The flag is unused: an open view of the kind is returned whether or not a new one was asked for.
ListedView* QuennscapeViews::ViewFactory(int kind, Node* note, bool) {
  if (ListedView* open = ViewFor(kind, note)) return open;
  return MakeKind(kind, note);
}

ListedView* QuennscapeViews::MakeKind(int kind, Node* note) {
  if (kind == VF::kText) {
    HypertextDoc* document = GetDocument();
    return CreateTextSpace(document->GetHypertext(), note, document);
  }
  const Window window = WindowOf(kind);
  if (window.name.empty()) return nullptr;
  Hypertext* model = GetDocument()->GetHypertext();
  // Find opens on the first note whatever note was asked for.
  if (kind == VF::kFind && model != nullptr) note = model->FirstNode();
  return Make(window.name, window.label, note);
}

// Gives the name a window is registered under and its label, such as InfoView and Get Info for
// kInfo. kText is absent because MakeKind and CanMake handle it before asking. An empty name means
// the kind is not made here.
QuennscapeViews::Window QuennscapeViews::WindowOf(int kind) const {
  static const std::map<int, Window> kWindows = {
      {VF::kMap, {"MapView", "map"}},
      {VF::kChart, {"ChartView", "chart"}},
      {VF::kOutline, {"OutlView", "outline"}},
      {VF::kTreemap, {"TreemapView", "treemap"}},
      {VF::kFind, {"TextFind", "Find"}},
      {VF::kHistory, {"HistoryView", "History"}},
      {VF::kRoadmap, {"Roadmap", "roadmap"}},
      {VF::kInfo, {"InfoView", "Get Info"}},
      {VF::kLinks, {"LinkView", "links"}},
      {VF::kDocumentInfo, {"DocInfoView", "document information"}},
      {VF::kLocate, {"LocateView", "Locate"}},
      {VF::kKeywords, {"KeywordView", "keywords"}},
      {VF::kPaths, {"PathView", "Paths"}},
  };
  const auto found = kWindows.find(kind);
  return found != kWindows.end() ? found->second : Window{};
}

ListedView* QuennscapeViews::CreateTextSpace(Hypertext* model, Node* note, HypertextDoc* document) {
  if (note == nullptr || note == Root()) return nullptr;
  // Done before the lookup, so an alias is matched to a text window already showing its original.
  note = note->GetOriginal();
  if (ListedView* showing = ViewFor(VF::kAnyTextWindow, note)) return showing;
  const Prefs& prefs = document->GetPreferences();
  // With windows not kept open, an open text window is moved to this note instead of a second one
  // being made.
  if (!prefs.keepWindowsOpen) {
    if (ListedView* open = ViewFor(VF::kText, nullptr)) {
      open->GoTo(note, 0, false);
      return open;
    }
  }
  if (prefs.openTextImmediately) {
    // The explorer is returned as it stands; nothing here moves it to the note.
    if (ListedView* explorer = ViewFor(VF::kExplorer, nullptr)) return explorer;
  }
  if (document->IsTips()) return Make("TipWindow", "tip", note);
  return DoCreateTextSpace(model, note, document);
}

bool QuennscapeViews::CanMake(int kind) const {
  if (kind == VF::kText) return ViewWindows::IsRegistered("TextSpace");
  const Window window = WindowOf(kind);
  // Both are needed: an entry in the table and a registered window of that name.
  return !window.name.empty() && ViewWindows::IsRegistered(window.name);
}

ListedView* QuennscapeViews::DoCreateTextSpace(Hypertext*, Node* note, HypertextDoc*) {
  return Make("TextSpace", "text", note);
}
