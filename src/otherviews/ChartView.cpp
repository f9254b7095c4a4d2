/*
 * Registers the chart window and opens charts in it. Register ties the window class to its
 * resource and offers two kinds of view, both built by CreateChart; the second then swaps in its
 * own drawing policy. CreateChart makes the window, gives its pane the drawing, layout and key
 * policies, and only then names the note to show, so the policies are in place when the view goes
 * to it.
 */
#include "otherviews/ChartView.h"

#include <memory>

#include "document/HypertextDoc.h"
#include "document/ViewWindows.h"
#include "foundation/core/Failure.h"
#include "framework/commanders/UReanimator.h"
#include "framework/commanders/URegistrar.h"
#include "framework/panes/PaneResources.h"
#include "framework/windows/LWindow.h"
#include "model/document/Hypertext.h"
#include "model/document/ModelGuards.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/ChartDrawingPolicy.h"
#include "otherviews/ChartLayoutPolicy.h"
#include "otherviews/OutlineKeyPolicy.h"
#include "otherviews/ViewButtons.h"
#include "views/map/MapPane.h"

void ChartView::Register() {
  URegistrar::RegisterClass<ChartView>(class_ID);
  SWindowInfo info;
  info.title = "Quennscape Chart";
  info.bounds = SRect(40, 60, 760, 560);
  info.minimumWidth = 200;
  WindowResource::Register(kChartWindow,
                           {class_ID, info,
                            [](LView& window, LCommander* commander) {
                              BuildMapWindow(window, commander, MakeFourCharCode("Smpp"));
                            },
                            {upButtonID, scaleButtonID}});
  ViewWindows::Register("ChartView", [](HypertextDoc& document, Node* note) -> ListedView* {
    return CreateChart(document.GetHypertext(), note, &document, true);
  });
  ViewWindows::Register("TovraChartView", [](HypertextDoc& document, Node* note) -> ListedView* {
    ChartView* view = CreateChart(document.GetHypertext(), note, &document, true);
    // The view is already shown with the plain policy here. The new policy starts without a pane,
    // so TrackIn is needed again before it takes over.
    auto* drawing = new TovraChartDrawingPolicy;
    drawing->TrackIn(view->Pane());
    view->Pane()->SetDrawingPolicy(drawing);
    return view;
  });
}

ChartView* ChartView::CreateChart(Hypertext* model, Node* note, LCommander* commander,
                                  bool show) {
  std::unique_ptr<LWindow> window(LWindow::CreateWindow(kChartWindow, commander));
  auto* view = ThrowIfNil(dynamic_cast<ChartView*>(window.get()), "no chart window");
  // Up to here the unique_ptr deletes a window of another class when ThrowIfNil throws; from here
  // on this function no longer owns it.
  static_cast<void>(window.release());
  view->ForHypertext(model);
  UReanimator::LinkListenerToBroadcasters(view, view, kChartWindow);
  {
    // The guard lasts for this block only, so it is gone again before the window is shown.
    StLayoutEnabled layout(model);
    MapPane* pane = view->Pane();
    auto* drawing = new ChartDrawingPolicy;
    drawing->TrackIn(pane);
    pane->SetDrawingPolicy(drawing);
    pane->SetLayoutPolicy(new ChartLayoutPolicy);
    pane->SetKeyPolicy(new ChartKeyPolicy);
    view->SetPreferences(view->GetPreferences());
    view->SetParent(note);
    view->GoTo(note, 0, false);
  }
  if (show) view->Show();
  return view;
}

ChartView::ChartView(const SWindowInfo& info, LCommander* superCommander)
    : HMapView(info, superCommander) {
  SetType(2);
  SetDescriptor("Quennscape Chart");
}

void ChartView::ListenToMessage(MessageT message, void* parameter) {
  // Navigate answers whether it took the message; the rest falls to the base class.
  if (!ViewButtons::Navigate(message, *this)) HMapView::ListenToMessage(message, parameter);
}

std::string ChartView::WindowTitle() const {
  const Node* viewed = GetParentNode();
  return "Chart: " + (viewed != nullptr ? ShownNames::Of(*viewed) : std::string());
}
