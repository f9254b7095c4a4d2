/*
 * Turns a resource number into a live view, or into a set of listener links. Creation runs in a
 * fixed order: look up the resource, have the class registrar make the object, let the resource's
 * builder fill it, then finish it. Linking is a separate call and needs a container whose panes
 * already exist.
 */
#include "framework/commanders/UReanimator.h"

#include <memory>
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
  // The registered pane info has no parent of its own; the caller's goes into this copy, so the
  // resource stays reusable.
  info.superView = superView;
  // The view is ours until it is built; its super view owns it from then on.
  std::unique_ptr<LPane> pane(
      URegistrar::CreatePane(resource.classID, info, resource.view, commander));
  // A throw here or in the builder deletes the pane through the unique_ptr.
  auto* view = dynamic_cast<LView*>(pane.get());
  if (view == nullptr) {
    throw Failure::Code(kNilPointer, "view resource " + std::to_string(viewID) + " makes no view");
  }
  if (resource.build) resource.build(*view, commander);
  view->FinishCreate();
  pane.release();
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
    // The cast also turns a null from FindPaneByID into null, so absent panes need no separate
    // test.
    if (auto* broadcaster = dynamic_cast<LBroadcaster*>(container->FindPaneByID(id))) {
      broadcaster->AddListener(listener);
    }
  }
}
