// TovraMapDrawingPolicy: containers and agents with the notes drawn inside them.
#include "foundation/core/Failure.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/drawing/SShape.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/notes/Node.h"

void TovraMapDrawingPolicy::DrawCollection(const LayoutInfo* info, const SRect& updateRect,
                                           LayoutMap& map, bool selected) {
  if (info == nullptr) return;
  const Node* note = info->note;
  if (note == nullptr) throw Failure::Code(kNilPointer, "a container's record without its note");
  DC* dc = GetDC();
  StColorPenState colors;
  StDrawingState state(dc);
  DrawNode(info, info->frame, true);
  // A record marked as inside gets its box but not its children. This ends the recursion, since
  // DrawInteriorNode calls back here for nested containers.
  if (info->inside || !(note->HasChildren() || note->IsAgent())) return;

  const SRect body = BodyRect(info, info->frame);
  StDrawingState interior(dc);
  body.Clip(dc);
  // The interior's outline pairs the other way from the body's.
  CollectionOutline(note, info->frame, !note->IsAgent())->Clip(dc);
  const int quarterUnit = quarterUnit_;
  const double interiorScale = note->GetDouble("InteriorScale");
  // The member is shared with the boxes drawn for the children, so it shrinks just for them: 9 at
  // an interior scale of 2 becomes 4. It has to be restored after the loop, or later notes would
  // keep the smaller radius.
  if (interiorScale > 1) quarterUnit_ = int(quarterUnit_ / interiorScale);
  // Adornments lie beneath the notes, whatever their order among the children.
  for (bool adornments : {true, false}) {
    for (const Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAdornment() == adornments) DrawInteriorNode(map.Get(child), body, map);
    }
  }
  quarterUnit_ = quarterUnit;
  // This runs after the children so that the pattern and badge lie over them, still within the
  // interior's clip.
  BodyOverlay(info, body);
}

void TovraMapDrawingPolicy::DrawInteriorNode(const LayoutInfo* info, const SRect& containerBody,
                                             LayoutMap& map) {
  // A child may have no record in the map, or one that is not visible; either is skipped.
  if (info == nullptr || !info->visible || info->note == nullptr) return;
  StColorPenState colors;
  const Node* note = info->note;
  note->GetColor("Color").Foreground();
  if (!info->frame.Overlaps(containerBody)) return;
  StDrawingState clip(GetDC());
  // Children are tested before the adornment kind, so an adornment that holds notes is drawn as a
  // collection.
  if (note->HasChildren() || note->IsAgent()) {
    DrawCollection(info, info->frame, map, false);
  } else if (note->IsAdornment()) {
    DrawAdornment(info, info->frame, map, false);
  } else {
    DrawNode(info, info->frame, false);
  }
}

void TovraMapDrawingPolicy::BodyOverlay(const LayoutInfo* info, const SRect& rect) {
  const Node* note = info->note;
  StDrawingState state(GetDC());
  StColorPenState colors;
  const std::string pattern = note->GetString("Pattern");
  if (IsPlot(pattern) && (note->IsAgent() || note->HasChildren())) {
    FillWithGradient(info, rect, pattern);
  }
  SRect inside = rect;
  const int border = ScaledBorder(info);
  // The badge keeps clear of the border. Overhang repeats this inset and must change along with
  // it.
  inside.Inset(border, border);
  DrawBadge(info, BadgeRect(info, inside), false);
}
