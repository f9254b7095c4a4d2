#include "framework/commanders/UReanimator.h"

#include <string>

#include "foundation/core/Failure.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/panes/LView.h"
#include "framework/panes/PaneResources.h"
#include "framework/commanders/URegistrar.h"

LView* UReanimator::CreateView(ResIDT viewID, LView* superView, LCommander* commander) {
  const ViewResource* found = ViewResource::Find(viewID);
  if (found == nullptr) {
    throw Failure::Code(kNilPointer, "no view resource " + std::to_string(viewID));
  }
  const ViewResource resource = *found;
  SPaneInfo info = resource.pane;
  info.superView = superView;
  LPane* pane = URegistrar::CreatePane(resource.classID, info, resource.view, commander);
  auto* view = dynamic_cast<LView*>(pane);
  if (view == nullptr) {
    delete pane;
    throw Failure::Code(kNilPointer, "view resource " + std::to_string(viewID) + " makes no view");
  }
  try {
    if (resource.build) resource.build(*view, commander);
    view->FinishCreate();
  } catch (...) {
    delete view;
    throw;
  }
  return view;
}

void UReanimator::LinkListenerToBroadcasters(LListener* listener, LView* container,
                                             ResIDT resourceID) {
  if (listener == nullptr || container == nullptr) return;
  const std::vector<PaneIDT>* ids = nullptr;
  if (const WindowResource* window = WindowResource::Find(resourceID)) {
    ids = &window->broadcasters;
  } else if (const ViewResource* view = ViewResource::Find(resourceID)) {
    ids = &view->broadcasters;
  }
  if (ids == nullptr) return;
  for (PaneIDT id : *ids) {
    if (auto* broadcaster = dynamic_cast<LBroadcaster*>(container->FindPaneByID(id))) {
      broadcaster->AddListener(listener);
    }
  }
}
