// Makes views from their registered resources and links listeners to the
// broadcasters a resource names: what the framework's resource reader did for
// views and 'RidL' lists.
#pragma once

#include "framework/commanders/Commands.h"

class LCommander;
class LListener;
class LView;

class UReanimator {
 public:
  // Makes the view registered under the number (its class from the class
  // registrar, its sub-panes from its builder) inside the super view (null:
  // none) and finishes its creation. Failure 'nilP' when no view is
  // registered under the number or its class makes no view.
  static LView* CreateView(ResIDT viewID, LView* superView, LCommander* commander);
  // Adds the listener to every broadcaster that the resource with the number
  // names (a window resource's, else a view resource's) and the container
  // holds; pane IDs the container lacks, or whose panes do not broadcast, are
  // passed over.
  static void LinkListenerToBroadcasters(LListener* listener, LView* container, ResIDT resourceID);
};
