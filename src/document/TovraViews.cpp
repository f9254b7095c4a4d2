/*
 * Finds or makes the window for a kind of view and a note. A request first looks for a view
 * already open, then for the kind's entry in a fixed table of window names, and leaves what the
 * table lacks to the base class. Text windows go by their own route, since they have no entry in
 * the table.
 */
#include "document/TovraViews.h"

#include <map>
#include <optional>

#include "document/HypertextDoc.h"
#include "document/ListedView.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "framework/windows/Window.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/notes/Node.h"

using VF = ::ViewFactory;

ListedView* TovraViews::TextSpace(Node* note) {
  if (note == nullptr || note == Root()) return nullptr;
  note = note->GetOriginal();
  if (note->IsAdornment()) {
    note->Rename(false);
    return nullptr;
  }
  return ViewFactory(VF::kText, note, false);
}

ListedView* TovraViews::ViewFactory(int kind, Node* note, bool makeNew) {
  if (ListedView* open = ViewFor(kind, note)) {
    // The toggle is asked first, so an open palette is toggled and returned even when makeNew is
    // true; a second one is never made here.
    if (open->GetWindow()->ToggleIfPalette() || !makeNew) return open;
  }
  if (WindowOf(kind).name.empty() && kind != VF::kText) {
    // Passes false because the question of a further window was settled above.
    return QuennscapeViews::ViewFactory(kind, note, false);
  }
  std::optional<StLayoutEnabled> layoutOff;
  Hypertext* model = GetDocument()->GetHypertext();
  if (model != nullptr && (kind == VF::kMap || kind == VF::kChart || kind == VF::kOutline)) {
    // The guard lives in the optional until this method returns, so layout stays off for the whole
    // of MakeKind. Other kinds leave the optional empty.
    layoutOff.emplace(model);
  }
  return MakeKind(kind, note);
}

bool TovraViews::CanMake(int kind) const {
  if (kind == VF::kText) return ViewWindows::IsRegistered("TovraTextSpace");
  return QuennscapeViews::CanMake(kind);
}

ListedView* TovraViews::DoCreateTextSpace(Hypertext*, Node* note, HypertextDoc*) {
  return Make("TovraTextSpace", "text", note);
}

TovraViews::Window TovraViews::WindowOf(int kind) const {
  static const std::map<int, Window> kWindows = {
      {VF::kMap, {"TovraMapView", "map"}},
      {VF::kChart, {"TovraChartView", "chart"}},
      {VF::kOutline, {"TovraOutlineView", "outline"}},
      {VF::kTreemap, {"TovraTreemapView", "treemap"}},
      {VF::kFind, {"CTextFind", "Find"}},
      {VF::kInfo, {"CInfoView", "Get Info"}},
      {VF::kLinks, {"CLinkView", "links"}},
      {VF::kDocumentInfo, {"CDocInfoView", "document information"}},
      {VF::kQuickStamp, {"QuickStamp", "Quick Stamp"}},
      {VF::kAttributePalette, {"AttributeView", "Attributes"}},
      {VF::kExplorer, {"Explorer", "Explorer"}},
      {VF::kHTMLView, {"HTMLView", "HTML"}},
      {VF::kTextExportView, {"SmoothTextView", "text export"}},
      {VF::kNetworkStatus, {"NetStatus", "network status"}},
      {VF::kLynx, {"LynxView", "Similar Notes"}},
      {VF::kCloud, {"CloudView", "cloud"}},
      {VF::kIris, {"IrisView", "Iris"}},
      {VF::kInspector, {"InspectorView", "Inspector"}},
      {VF::kTimeline, {"TimelineView", "timeline"}},
      {VF::kStudy, {"StudyView", "study"}},
  };
  const auto found = kWindows.find(kind);
  // An unlisted kind takes the base class's answer; an empty name there is what sends ViewFactory
  // to the base.
  return found != kWindows.end() ? found->second : QuennscapeViews::WindowOf(kind);
}
