/*
 * Writes one note's layout record straight from the visible rectangle, whatever the scale; a
 * record already in the map is reused and overwritten, and a null note changes nothing.
 */
#include "map/SimpleLayoutPolicy.h"

#include "foundation/core/Failure.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

void SimpleLayoutPolicy::Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
                                 int arrowSize) {
  if (parent == nullptr) return;
  LayoutInfo* record = map.Get(parent);
  if (record == nullptr) record = ThrowIfNil(map.CreateFor(parent), "roadmap record");
  record->note = parent;
  record->visible = !parent->IsAdornment();
  record->frame = visible;
  record->titleRect = visible;
  // A pane 100 pixels high gives a title 33 high.
  record->titleRect.SetBottom(visible.Top() + visible.Height() / 3);
  record->inside = false;
  record->spare = false;
  record->used = true;
  record->arrowSize = arrowSize;
}
