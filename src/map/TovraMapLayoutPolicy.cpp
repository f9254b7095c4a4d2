/*
 * Turns positions and sizes in map units into pixel frames in two steps: a sizing method sets a
 * frame at or near the origin, then DoLayout or PlaceInside moves it into place. The move is
 * relative, so a frame has to be sized afresh before it is placed again, or it drifts by its
 * position once more. A container works out its Placement once and applies it to its children that
 * have a record. InteriorPoint goes the other way, from a pixel back to map units.
 */
#include "map/TovraMapLayoutPolicy.h"

#include <cmath>

#include "foundation/geometry/Coordinates.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/notes/Node.h"

namespace {

// The frame of an adornment without a size.
constexpr int kAdornmentSide = 6;
// Taken off each side by CalcSize, so two notes that touch in map units show four pixels apart.
constexpr int kInset = 2;
// Nested notes narrower or lower than half a unit still show this many pixels.
constexpr int kSmallestInterior = 4;

// Floor, not a cast, so that -0.5 becomes -1 and notes left of the origin round the same way as
// those right of it.
std::int32_t Floor(double value) {
  return Coordinates::Truncate(std::floor(value));
}

// A wrapping sum: absurd positions move notes far away, never overflow.
std::int32_t Add(std::int32_t a, std::int32_t b) {
  return Coordinates::Wrap(std::int64_t(a) + b);
}

}  // namespace

void TovraMapLayoutPolicy::RecordScrollPosition(Node* note, double x, double y) {
  if (note == nullptr) return;
  note->SetDouble("MapScrollX", x);
  note->SetDouble("MapScrollY", y);
}

bool TovraMapLayoutPolicy::UpdateLayout(double scale, LayoutInfo& record, LayoutMap& map,
                                        const SRect& rect) {
  return DoLayout(scale, &record, map, rect);
}

bool TovraMapLayoutPolicy::CanLayout(const Node* note) const {
  return note != nullptr && !note->IsSeparator();
}

// The record must have a note. Width 3 at scale 20 gives 60 pixels and a frame from 2 to 58.
void TovraMapLayoutPolicy::CalcSize(double scale, LayoutInfo& record, const SRect& rect) {
  const Node* note = record.note;
  const double width = note->GetDouble("Width"), height = note->GetDouble("Height");
  std::int32_t w = Floor(width * scale), h = Floor(height * scale);
  if (note->IsAdornment()) {
    if (width == 0) w = kAdornmentSide;
    if (height == 0) h = kAdornmentSide;
  }
  record.frame = SRect(kInset, kInset, Add(w, -kInset), Add(h, -kInset));
  record.titleOffset = 0;
}

// Has no inset, unlike CalcSize, and divides by the father's interior scale: width 3 at scale 20
// and interior 4 gives 15 pixels.
void TovraMapLayoutPolicy::CalcInteriorSize(double scale, LayoutInfo& record, const SRect& rect) {
  const Node* note = record.note;
  const double interior = InteriorScale(note->Father());
  const double width = note->GetDouble("Width"), height = note->GetDouble("Height");
  std::int32_t w = Floor(width * scale / interior), h = Floor(height * scale / interior);
  if (width < 0.5) w = kSmallestInterior;
  if (height < 0.5) h = kSmallestInterior;
  record.frame = SRect(0, 0, w, h);
}

bool TovraMapLayoutPolicy::DoLayout(double scale, LayoutInfo* record, LayoutMap& map,
                                    const SRect& rect) {
  // A record inside a container is moved by its container's call through PlaceInside; moving it
  // here too would shift it twice.
  if (record == nullptr || record->inside || record->note == nullptr) return true;
  const Node* note = record->note;
  double x = 0, y = 0;
  note->GetPosition(x, y);
  record->frame.Offset(Floor(scale * x), Floor(scale * y));
  record->titleRect = record->frame;
  if (!note->HasChildren()) return true;
  const Placement placement = PlacementOf(scale, note);
  for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
    if (LayoutInfo* inner = map.Get(child)) PlaceInside(scale, placement, child, *inner);
  }
  return true;
}

MapLayoutPolicy::Placement TovraMapLayoutPolicy::PlacementOf(double scale,
                                                             const Node* container) const {
  double x = 0, y = 0;
  container->GetPosition(x, y);
  Placement placement;
  placement.origin = SPoint(Floor(scale * x), Floor(scale * y));
  // Only the half size drops the scale's fraction: width 3 at scale 20.7 gives 30.
  const double wholeScale = std::trunc(scale);
  placement.halfWidth = container->GetDouble("Width") * wholeScale * 0.5;
  placement.halfHeight = container->GetDouble("Height") * wholeScale * 0.5;
  placement.scrollX = container->GetDouble("MapScrollX");
  placement.scrollY = container->GetDouble("MapScrollY");
  placement.interior = InteriorScale(container);
  return placement;
}

// A child at the scroll position lands on the container's centre. With origin 100, half width 30,
// scale 20, interior 4, scroll 1 and a child at 5, the shift is 100 + (5 - 1) * 20 / 4 + 30 = 150.
void TovraMapLayoutPolicy::PlaceInside(double scale, const Placement& placement, const Node* note,
                                       LayoutInfo& inner) const {
  double cx = 0, cy = 0;
  note->GetPosition(cx, cy);
  inner.frame.Offset(
      Add(placement.origin.h,
          Floor((cx - placement.scrollX) * scale / placement.interior + placement.halfWidth)),
      Add(placement.origin.v,
          Floor((cy - placement.scrollY) * scale / placement.interior + placement.halfHeight)));
}

// The fallback names the base class because an unqualified call with null would come back here
// without end.
double TovraMapLayoutPolicy::InteriorScale(const Node* note) const {
  const double own = note != nullptr ? note->GetDouble("InteriorScale") : 0;
  // A zero, negative or non-finite scale would divide the interior away.
  return own > 0 && std::isfinite(own) ? own : MapLayoutPolicy::InteriorScale(nullptr);
}

// Needs a note in the target and a scale other than zero. At scale 20 and interior 4, a point 20
// pixels right of the frame's centre lies 4 units beyond "MapScrollX".
void TovraMapLayoutPolicy::InteriorPoint(double scale, const LayoutInfo& target,
                                         const SPoint& point, double& x, double& y) const {
  const SRect& frame = target.frame;
  const double interior = InteriorScale(target.note);
  const double dx = double(point.h) - (double(frame.Left()) + frame.Width() / 2);
  const double dy = double(point.v) - (double(frame.Top()) + frame.Height() / 2);
  x = dx * interior / scale + target.note->GetDouble("MapScrollX");
  y = dy * interior / scale + target.note->GetDouble("MapScrollY");
}
