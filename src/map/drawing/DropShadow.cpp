#include "map/drawing/DropShadow.h"

#include <algorithm>

#include "foundation/drawing/DC.h"
#include "map/LayoutInfo.h"
#include "model/notes/Node.h"

void DropShadow::Set(DC* dc, const LayoutInfo* info) {
  if (dc == nullptr || !dc->IsQuartz() || info == nullptr || info->note == nullptr) return;
  const Node* note = info->note;
  if (!note->GetBoolean("Shadow")) return;
  double shrink = 1;
  if (info->inside) {
    const Node* container = note->Father();
    if (container != nullptr) shrink = std::max(container->GetDouble("InteriorScale"), 1.0);
  }
  const double distance = note->GetDouble("ShadowDistance") / shrink;
  const double blur = note->GetDouble("ShadowBlur") / shrink;
  // Device space has y upwards: the shadow falls right and down.
  dc->Shadow(distance, -distance, blur, note->GetColor("ShadowColor"));
}
