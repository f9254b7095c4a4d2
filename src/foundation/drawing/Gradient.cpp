/*
 * Clips to the rectangle, then lets the context paint the blend, because the context's gradient
 * calls fill the whole clip. The clip must therefore be set first.
 */
#include "foundation/drawing/Gradient.h"

#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"

Gradient::Gradient(const PColor& startColor, const PColor& endColor, const SRect& rect,
                   const SPoint& startPoint, const SPoint& endPoint)
    : startColor_(startColor),
      endColor_(endColor),
      rect_(rect),
      startPoint_(startPoint),
      endPoint_(endPoint) {}

void Gradient::Draw(DC* dc) const {
  if (dc == nullptr) return;
  StDrawingState state(dc);
  rect_.Clip(dc);
  if (!radial_) {
    dc->DrawLinearGradient(startColor_, endColor_, startPoint_.AsCGPoint(), endPoint_.AsCGPoint());
    return;
  }
  // From the midpoint of the top-left corner and the centre, out to the far corner.
  FRect area = rect_.AsCGRect();
  FPoint centre{area.x + area.width / 4, area.y + area.height / 4};
  // For a 100 by 80 area at the origin, the centre is (25, 20) and the radius hypot(75, 60), about
  // 96.
  double radius = std::hypot(rect_.Right() - centre.x, rect_.Bottom() - centre.y);
  dc->DrawRadialGradient(startColor_, endColor_, centre, radius);
}
