/*
 * Readies a freshly made view in a fixed order, showing it last so it appears already on its note.
 */
#include "views/ViewOnNote.h"

#include "framework/commanders/UReanimator.h"

void ShowViewOnNote(HypertextView& view, ResIDT windowID, Hypertext* model, Node* note, bool show) {
  UReanimator::LinkListenerToBroadcasters(&view, &view, windowID);
  view.ForHypertext(model);
  view.SetPreferences(view.GetPreferences());
  view.GoTo(note, 0, false);
  if (show) view.Show();
}
