/*
 * Looks up a view's map pane as an EnactedPane; a null view, or a pane of another kind, gives
 * null.
 */
#include "views/enactments/EnactedPane.h"

#include "views/HypertextView.h"
#include "views/ViewMapPane.h"

EnactedPane* EnactedPane::Of(const HypertextView* view) {
  if (view == nullptr) return nullptr;
  return dynamic_cast<EnactedPane*>(view->GetMapPane());
}
