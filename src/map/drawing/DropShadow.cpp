#include "map/drawing/DropShadow.h"

#include <algorithm>
#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/geometry/Coordinates.h"
#include "map/LayoutInfo.h"
#include "model/notes/Node.h"

namespace {

// The shadow's distance and blur in pixels.
struct Cast {
  double distance = 0;
  double blur = 0;
};

bool Casts(const LayoutInfo* info) {
  return info != nullptr && info->note != nullptr && info->note->GetBoolean("Shadow");
}

Cast CastOf(const LayoutInfo& info) {
  const Node* note = info.note;
  double shrink = 1;
  if (info.inside) {
    const Node* container = note->Father();
    if (container != nullptr) shrink = std::max(container->GetDouble("InteriorScale"), 1.0);
  }
  return {note->GetDouble("ShadowDistance") / shrink, note->GetDouble("ShadowBlur") / shrink};
}

}  // namespace

void DropShadow::Set(DC* dc, const LayoutInfo* info) {
  if (dc == nullptr || !dc->IsQuartz() || !Casts(info)) return;
  const Cast cast = CastOf(*info);
  // Device space has y upwards: the shadow falls right and down.
  dc->Shadow(cast.distance, -cast.distance, cast.blur, info->note->GetColor("ShadowColor"));
}

// A blur spreads three standard deviations (half the blur each) and two
// pixels besides; one more for a shadow placed between pixels. A context
// draws a distance that is no number as none, and no blur below zero.
SRect DropShadow::Reach(const LayoutInfo& info, const SRect& body) {
  if (!Casts(&info)) return SRect();
  const Cast cast = CastOf(info);
  const double distance = std::isfinite(cast.distance) ? cast.distance : 0;
  const double blur = cast.blur > 0 ? cast.blur : 0;
  const double spread = std::ceil(3 * blur / 2) + 3;
  const auto at = [](double edge) { return Coordinates::Truncate(std::floor(edge)); };
  const auto to = [](double edge) { return Coordinates::Truncate(std::ceil(edge)); };
  return SRect(at(body.Left() + distance - spread), at(body.Top() + distance - spread),
               to(body.Right() + distance + spread), to(body.Bottom() + distance + spread));
}
