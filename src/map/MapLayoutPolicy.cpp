/*
 * Lays out a map by giving each note a frame around its own stored position, so that no note's
 * place depends on its neighbours. It works in two steps: preparing sizes the frames at the
 * origin, and layout moves them once to where they belong. The frames of notes inside a container
 * are sized and moved along with it. Positions and sizes are in map units, turned into pixels by
 * the scale; inside a container the interior scale divides them further. InteriorPoint and MoveTo
 * go the other way, from a point to map units.
 */
#include "map/MapLayoutPolicy.h"

#include <cmath>

#include "foundation/core/Failure.h"
#include "foundation/geometry/Coordinates.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

namespace {

constexpr std::size_t kManyRecords = 6;

std::int32_t Floor(double value) {
  return Coordinates::Truncate(std::floor(value));
}

}  // namespace

void MapLayoutPolicy::Prepare(double scale, Node* parent, LayoutMap& map, const SRect& visible,
                              int arrowSize) {
  // Kept for the contextual menu, which looks through the same children later, and set even when
  // null so that no earlier parent lingers.
  parent_ = parent;
  if (parent == nullptr) return;
  for (Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    PrepareChild(scale, child, map, visible, arrowSize);
  }
}

LayoutInfo* MapLayoutPolicy::PrepareChild(double scale, Node* child, LayoutMap& map,
                                          const SRect& visible, int arrowSize) {
  if (!CanLayout(child)) return nullptr;
  LayoutInfo* record = map.Get(child);
  if (record == nullptr) record = map.CreateFor(child);
  record->note = child;
  record->visible = true;
  record->inside = false;
  record->arrowSize = arrowSize;
  // Puts the frame back at the origin, also in a reused record. Without this the layout step,
  // which shifts the frame, would add to the last pass's position.
  CalcSize(scale, *record, visible);
  record->used = true;
  record->layoutScale = scale;
  // Must come before the frame is moved: the notes inside are tested against it while both lie at
  // the origin.
  if (child->HasChildren()) PrepareInterior(scale, child, map, record->frame);
  return record;
}

// A record's layout moves only its own frame and its interior's, so one
// child's records come out as the whole pass makes them.
void MapLayoutPolicy::LayoutChild(double scale, Node* child, LayoutMap& map, const SRect& visible,
                                  int arrowSize) {
  if (LayoutInfo* record = PrepareChild(scale, child, map, visible, arrowSize)) {
    DoLayout(scale, record, map, visible);
  }
}

void MapLayoutPolicy::PrepareInterior(double scale, Node* container, LayoutMap& map,
                                      const SRect& rect) {
  for (Node* child = container->Son(); child != nullptr; child = child->Brother()) {
    PrepareInside(scale, child, map, rect);
  }
}

LayoutInfo* MapLayoutPolicy::PrepareInside(double scale, Node* note, LayoutMap& map,
                                           const SRect& rect) {
  if (note->IsSeparator()) return nullptr;
  LayoutInfo* record = ThrowIfNil(map.CreateFor(note), "interior record");
  record->used = true;
  record->note = note;
  record->visible = true;
  record->inside = true;
  record->layoutScale = scale;
  CalcInteriorSize(scale, *record, rect);
  // Both frames are still at the origin: a note too small to show is dropped.
  if (record->frame.Overlaps(rect)) return record;
  map.Remove(note);
  return nullptr;
}

// The container's record lies where the last layout put it: its frame at the
// origin is that frame moved back.
void MapLayoutPolicy::LayoutInside(double scale, Node* child, const std::vector<const Node*>& notes,
                                   LayoutMap& map) {
  const LayoutInfo* container = map.Get(child);
  if (container == nullptr) return;
  // Worked out once and used both to move the container's frame back and to place the notes. It
  // holds only while the container has kept its position and scale since its last layout.
  const Placement placement = PlacementOf(scale, child);
  SRect atOrigin = container->frame;
  atOrigin.Offset(Coordinates::Wrap(-std::int64_t(placement.origin.h)),
                  Coordinates::Wrap(-std::int64_t(placement.origin.v)));
  for (const Node* note : notes) {
    // A note that has left the container is passed over. Its record then stays marked unused, and
    // MapLayout::LayoutChildren removes it unless another child took it up.
    if (note->Father() != child) continue;
    if (LayoutInfo* inner = PrepareInside(scale, const_cast<Node*>(note), map, atOrigin)) {
      PlaceInside(scale, placement, note, *inner);
    }
  }
}

void MapLayoutPolicy::CalcSize(double scale, LayoutInfo& record, const SRect& rect) {
  // A note is two units wide and one high: 72 by 36 pixels at scale 36. Inside a container with
  // interior scale 4 it is 18 by 9.
  record.frame = SRect(0, 0, Floor(2 * scale), Floor(scale));
}

void MapLayoutPolicy::CalcInteriorSize(double scale, LayoutInfo& record, const SRect& rect) {
  const double interior = interiorScale_;
  record.frame = SRect(0, 0, Floor(2 * scale / interior), Floor(scale / interior));
}

void MapLayoutPolicy::Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) {
  for (auto& [note, record] : map) DoLayout(scale, record, map, visible);
}

bool MapLayoutPolicy::DoLayout(double scale, LayoutInfo* record, LayoutMap& map,
                               const SRect& rect) {
  // Records of nested notes are passed over because their container moves them below; a turn of
  // their own would shift them twice.
  if (record == nullptr || record->inside || record->note == nullptr) return true;
  const Placement placement = PlacementOf(scale, record->note);
  record->frame.Offset(placement.origin.h, placement.origin.v);
  for (Node* child = record->note->Son(); child != nullptr; child = child->Brother()) {
    if (LayoutInfo* inner = map.Get(child)) PlaceInside(scale, placement, child, *inner);
  }
  return true;
}

MapLayoutPolicy::Placement MapLayoutPolicy::PlacementOf(double scale, const Node* container) const {
  double x = 0, y = 0;
  container->GetPosition(x, y);
  Placement placement;
  // The stored position is the note's centre, so half its size is taken off. At scale 36, position
  // (3, 2) gives the corner (72, 54), and the 72 by 36 frame is centred on (108, 72).
  placement.origin = SPoint(Floor(scale * x - scale), Floor(scale * y - scale / 2));
  placement.interior = InteriorScale(container);
  return placement;
}

void MapLayoutPolicy::PlaceInside(double scale, const Placement& placement, const Node* note,
                                  LayoutInfo& inner) const {
  double cx = 0, cy = 0;
  note->GetPosition(cx, cy);
  const double interior = placement.interior;
  // Interior position (0, 0) is the container's centre. At scale 36 and interior scale 4 the left
  // edge is (0 - 36) / 4 + 36 = 27 from the container's, and the note, 18 wide, is centred at 36,
  // half of the container's 72.
  inner.frame.Offset(
      Coordinates::Wrap(std::int64_t(placement.origin.h) + Floor((scale * cx - scale) / interior + scale)),
      Coordinates::Wrap(std::int64_t(placement.origin.v) +
                        Floor((scale * cy - scale / 2) / interior + scale / 2)));
}

bool MapLayoutPolicy::CanCreateAt(double scale, const SPoint& point, const Node* note, double& x,
                                  double& y) const {
  x = scale == 0 ? 0 : point.h / scale;
  y = scale == 0 ? 0 : point.v / scale;
  return true;
}

NodeVector MapLayoutPolicy::NodesForContextualMenu(const LayoutMap& map) const {
  // On a map with more than six records the menu is offered just the adornments that are not
  // hidden, provided there are at least two; otherwise the base policy chooses.
  if (map.size() > kManyRecords && parent_ != nullptr) {
    NodeVector adornments;
    for (Node* child = parent_->Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAdornment() && !child->IsHidden()) adornments.push_back(child);
    }
    if (adornments.size() > 1) return adornments;
  }
  return LayoutPolicy::NodesForContextualMenu(map);
}

void MapLayoutPolicy::InteriorPoint(double scale, const LayoutInfo& target, const SPoint& point,
                                    double& x, double& y) const {
  const SPoint centre = target.frame.Center();
  const double interior = InteriorScale(target.note);
  // Undoes PlaceInside: at scale 36 and interior scale 4, a point 9 pixels right of the centre is
  // 9 * 4 / 36 = 1 unit. The scale must not be 0, which MoveTo rules out before calling.
  x = (double(point.h) - centre.h) * interior / scale;
  y = (double(point.v) - centre.v) * interior / scale;
}

void MapLayoutPolicy::MoveTo(double scale, Node* target, int part, const SPoint& point, Node* note,
                             const LayoutMap& map, const SRect& rect, bool duplicate,
                             bool makeAlias, const NodeVector& notes) {
  if (note == nullptr || target == nullptr || scale == 0) return;
  double x = point.h / scale, y = point.v / scale;
  // Parts 1 and 2 are the title and the body: a drop there puts the note inside the target, so the
  // point is converted to the target's interior. Elsewhere it stays in the viewed map's units. A
  // target without a record has no frame to measure from, and nothing is moved.
  if (part == 1 || part == 2) {
    const LayoutInfo* record = map.Get(target);
    if (record == nullptr) return;
    InteriorPoint(scale, *record, point, x, y);
  }
  note->MoveTo(target, x, y, duplicate, makeAlias, notes);
}
