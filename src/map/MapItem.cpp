/*
 * Finds the note and part under a point by asking the layout policy for the record, then the
 * drawing policy for the part of that record. ResolveConflicts is a second step on the finished
 * item and may replace the answer with a nearby note, an enclosing title or the background. The
 * record, note and part change together so that they describe one hit.
 */
#include "map/MapItem.h"

#include "map/DrawingPolicy.h"
#include "map/LayoutInfo.h"
#include "map/LayoutPolicy.h"

MapItem::MapItem(const SPoint& point, const LayoutMap& map, DrawingPolicy* drawing,
                 LayoutPolicy* layout, bool nested, MapPane* pane)
    : drawingPolicy(drawing), layoutPolicy(layout), pane(pane) {
  if (layoutPolicy != nullptr) record = layoutPolicy->FindNodeAt(point, map, nested);
  if (record != nullptr) note = record->note;
  if (drawingPolicy != nullptr) part = drawingPolicy->GetPart(record, map, point);
}

void MapItem::ResolveConflicts(const SPoint& point, int tolerance, const LayoutMap& map) {
  const bool nothing = record == nullptr && part < kFirstBandPart;
  if ((nothing || InAdornment()) && layoutPolicy != nullptr && drawingPolicy != nullptr) {
    // A near note is taken when the point is on something drawn outside its body, such as a
    // handle. Otherwise the part falls back to the background.
    if (LayoutInfo* near = layoutPolicy->FindNodeNear(point, map, tolerance)) {
      const int nearPart = drawingPolicy->GetPart(near, map, point);
      if (drawingPolicy->PartIsOutsideBody(nearPart)) {
        record = near;
        note = near->note;
        part = nearPart;
      } else {
        part = drawingPolicy->BackgroundPart();
      }
    }
  }
  if (IsInside()) {
    // The second test leaves nested notes out, so it finds the container; its answer counts only
    // when the title was hit.
    MapItem outer(point, map, drawingPolicy, layoutPolicy, false, pane);
    if (outer.part == kTitlePart) *this = outer;
  }
  if (record == nullptr && part < kFirstBandPart) Empty();
}

bool MapItem::IsInside() const {
  return record != nullptr && record->inside;
}

bool MapItem::IsContainer() const {
  return record != nullptr && record->IsContainer();
}

bool MapItem::InAdornment() const {
  if (record == nullptr || !record->IsAdornment()) return false;
  const int background = drawingPolicy != nullptr ? drawingPolicy->BackgroundPart() : 0;
  return part == background || part == kTitlePart || part == kBodyPart;
}

void MapItem::Empty() {
  record = nullptr;
  note = nullptr;
  part = drawingPolicy != nullptr ? drawingPolicy->BackgroundPart() : 0;
}
