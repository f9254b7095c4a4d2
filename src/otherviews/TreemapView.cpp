/*
 * Builds the treemap window and fits it to a note. Register ties the window class, its window
 * resource and two view names to their makers. Both makers go through CreateTreemap, which gives
 * the pane its drawing, layout and key policies before the model and the viewed note are set. The
 * second maker then swaps in another drawing policy, lays the pane out again and shows the window
 * itself.
 */
#include "otherviews/TreemapView.h"

#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineKeyPolicy.h"
#include "otherviews/TreemapDrawingPolicy.h"
#include "otherviews/TreemapLayoutPolicy.h"
#include "views/MapCommandPolicy.h"
#include "views/map/MapPane.h"

namespace {

constexpr const char* kTitle = "Treemap: ";

void InstallDrawing(TreemapView* view, TreemapDrawingPolicy* drawing) {
  view->Pane()->SetDrawingPolicy(drawing);
  view->Pane()->Layout(false);
}

}  // namespace

void TreemapView::Register() {
  URegistrar::RegisterClass<TreemapView>(class_ID);
  SWindowInfo info;
  info.title = "Treemap";
  info.bounds = SRect(60, 80, 860, 580);
  info.minimumWidth = 200;
  WindowResource::Register(kTreemapWindow,
                           {class_ID, info,
                            [](LView& window, LCommander* commander) {
                              BuildMapWindow(window, commander, MakeFourCharCode("Smpp"));
                            },
                            {upButtonID, scaleButtonID}});
  ViewWindows::Register("TreemapView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateTreemap(document.GetHypertext(), note, &document, true);
  });
  ViewWindows::Register("TovraTreemapView", [](HypertextDoc& document, Node* note) -> ListedView* {
    // Asked for hidden, so that the window first appears with the drawing policy installed below
    // and not with the plain one.
    TreemapView* view = CreateTreemap(document.GetHypertext(), note, &document, false);
    InstallDrawing(view, new TovraTreemapDrawingPolicy);
    view->Show();
    return view;
  });
}

TreemapView* TreemapView::CreateTreemap(Hypertext* model, Node* note, LCommander* commander,
                                        bool show) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kTreemapWindow, commander));
  auto* view = ThrowIfNil(dynamic_cast<TreemapView*>(window.get()), "no treemap window");
  // The unique_ptr deletes the window if the cast fails and ThrowIfNil throws. From here on `view`
  // names the same object, so the pointer must let go or the window would be deleted on return.
  static_cast<void>(window.release());
  UReanimator::LinkListenerToBroadcasters(view, view, kTreemapWindow);
  MapPane* pane = view->Pane();
  pane->SetDrawingPolicy(new TreemapDrawingPolicy);
  pane->SetLayoutPolicy(new TreemapLayoutPolicy);
  pane->SetKeyPolicy(new TreemapKeyPolicy);
  view->ForHypertext(model);
  if (note != nullptr) view->SetPreferences(view->GetPreferences());
  // The root gives way to its first child; a root without children is viewed itself.
  if (note != nullptr && model != nullptr && note == model->Root() && note->Son() != nullptr) {
    note = note->Son();
  }
  view->SetParent(note);
  view->GoTo(note, 0, false);
  if (show) view->Show();
  return view;
}

TreemapView::TreemapView(const SWindowInfo& info, LCommander* superCommander)
    : HMapView(info, superCommander) {
  SetType(kKind);
  SetDescriptor("Treemap");
  GetMapPolicy()->SetTextSize(kTextSize);
}

std::unique_ptr<CommandPolicy> TreemapView::CreateCommandPolicy() {
  return std::make_unique<TreemapCommandPolicy>(this);
}

std::unique_ptr<MapPolicy> TreemapView::CreateMapPolicy() {
  return std::make_unique<TreemapMapPolicy>(this);
}

void TreemapView::ExpandViewSelf(Node* note) {
  // The qualified call runs MapView's own DoSelect, whatever a derived class overrides. A note
  // without a parent leaves the selection alone.
  if (note != nullptr && note->Father() != nullptr) MapView::DoSelect(note->Father(), false);
}

std::string TreemapView::WindowTitle() const {
  const Node* viewed = GetParentNode();
  return kTitle + (viewed != nullptr ? ShownNames::Of(*viewed) : std::string());
}
