// The shape operations of SRect: rounded rectangles, ovals, diamonds and tags, in
// the port and through a context.
#include <algorithm>

#include "foundation/drawing/DC.h"
#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SRect.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/geometry/ShapePath.h"
#include "foundation/drawing/StClipRgnState.h"

namespace {

// Draws the outline with the port's pen as connected lines.
void DrawOutline(const std::vector<SPoint>& points) {
  SLine outline;
  // The line is sized before the loop assigns its points by index.
  outline.SetPoints(int(points.size()));
  for (std::size_t i = 0; i < points.size(); ++i) outline[int(i)] = points[i];
  outline.Draw();
}

// A corner oval r wide and high has corners of radius r / 2.
ShapePath PortRounded(const SRect& rect, int r) {
  // Dividing by 2.0 keeps the half of an odd r: 5 gives a radius of 2.5, not 2.
  return ShapePath::RoundedRect(rect, r / 2.0, r / 2.0);
}

// A context that stands for the current port gets the port form, or nothing.
bool ThroughPort(DC* dc) {
  return dc != nullptr && dc->IsQuickdraw();
}

// Not the opposite of ThroughPort: both are false for a null context, so callers that try the port
// first still need this test.
bool ThroughContext(DC* dc) {
  return dc != nullptr && !dc->IsQuickdraw();
}

}  // namespace

void SRect::PaintRounded(int r) const {
  Impl().PaintRounded(*this, r);
}

void SRect::FrameRounded(int r) const {
  Impl().FrameRounded(*this, r);
}

void SRect::PaintOval() const {
  Impl().PaintOval(*this);
}

void SRect::FrameOval() const {
  Impl().FrameOval(*this);
}

void SRect::EraseOval() const {
  Impl().EraseOval(*this);
}

void SRect::FrameDiamond() const {
  // The corners come from the same ShapePath list that ClipDiamond and DiamondPath use, so a
  // change there moves frame, clip and fill together.
  DrawOutline(ShapePath::DiamondPoints(*this));
}

void SRect::FrameLeftTag() const {
  DrawOutline(ShapePath::LeftTagPoints(*this));
}

void SRect::FrameRightTag() const {
  DrawOutline(ShapePath::RightTagPoints(*this));
}

// The guard is taken but not touched; asking for it makes the caller have one in place before the
// clip narrows.
void SRect::ClipRounded(int r, StClipRgnState&) const {
  Impl().Clip(PortRounded(*this, r));
}

void SRect::ClipOval(StClipRgnState&) const {
  Impl().Clip(ShapePath::Oval(*this));
}

void SRect::ClipDiamond(StClipRgnState&) const {
  Impl().Clip(ShapePath::Polygon(ShapePath::DiamondPoints(*this)));
}

void SRect::ClipLeftTag(StClipRgnState&) const {
  Impl().Clip(ShapePath::Polygon(ShapePath::LeftTagPoints(*this)));
}

void SRect::ClipRightTag(StClipRgnState&) const {
  Impl().Clip(ShapePath::Polygon(ShapePath::RightTagPoints(*this)));
}

void SRect::PaintRounded(DC* dc, int r) const {
  // r passes unchanged though its meaning differs: 10 is an oval width in the port, a radius of 5,
  // but a radius of 10 in other contexts where the sides allow it.
  if (ThroughPort(dc)) return PaintRounded(r);
  if (!ThroughContext(dc)) return;
  RoundedPath(dc, r);
  dc->FillPath();
}

void SRect::FrameRounded(DC* dc, int r) const {
  if (ThroughPort(dc)) return FrameRounded(r);
  if (!ThroughContext(dc)) return;
  RoundedPath(dc, r);
  dc->StrokePath();
}

void SRect::ClipRounded(DC* dc, int r) const {
  // A QuickDraw context is left unclipped here; the port's clip is narrowed by the overload that
  // takes a guard.
  if (!ThroughContext(dc)) return;
  RoundedPath(dc, r);
  dc->ClipToPath();
}

void SRect::PaintOval(DC* dc) const {
  if (ThroughPort(dc)) return PaintOval();
  if (!ThroughContext(dc)) return;
  OvalPath(dc);
  dc->FillPath();
}

void SRect::FrameOval(DC* dc) const {
  if (ThroughPort(dc)) return FrameOval();
  if (!ThroughContext(dc)) return;
  OvalPath(dc);
  dc->StrokePath();
}

void SRect::ClipOval(DC* dc) const {
  if (!ThroughContext(dc)) return;
  OvalPath(dc);
  dc->ClipToPath();
}

void SRect::PaintDiamond(DC* dc) const {
  // Diamonds have no port fallback, so for a QuickDraw context the caller must use the port form
  // FrameDiamond() itself.
  if (!ThroughContext(dc)) return;
  DiamondPath(dc);
  dc->FillPath();
}

void SRect::FrameDiamond(DC* dc) const {
  if (!ThroughContext(dc)) return;
  DiamondPath(dc);
  dc->StrokePath();
}

void SRect::ClipDiamond(DC* dc) const {
  if (!ThroughContext(dc)) return;
  DiamondPath(dc);
  dc->ClipToPath();
}

void SRect::PaintLeftTag(DC* dc) const {
  if (!ThroughContext(dc)) return;
  LeftTagPath(dc);
  dc->FillPath();
}

void SRect::FrameLeftTag(DC* dc) const {
  if (!ThroughContext(dc)) return;
  LeftTagPath(dc);
  dc->StrokePath();
}

void SRect::ClipLeftTag(DC* dc) const {
  if (!ThroughContext(dc)) return;
  LeftTagPath(dc);
  dc->ClipToPath();
}

void SRect::RoundedPath(DC* dc, int r) const {
  if (dc == nullptr) return;
  // Starts afresh so that the shape does not join a path already in the context. Only null is
  // turned away above, so a direct call builds the path in a QuickDraw context too.
  dc->BeginPath();
  // Circular corners, however short a side.
  const double radius = std::min({double(r), Width() / 2.0, Height() / 2.0});
  // For a rectangle 40 by 10 and r = 8 the radius is the least of 8, 20 and 5, so the short sides
  // become half circles.
  ShapePath::RoundedRect(*this, radius, radius).AddTo(*dc);
}

void SRect::OvalPath(DC* dc) const {
  if (dc == nullptr) return;
  dc->BeginPath();
  // Both halves are integer divisions: a rectangle 7 by 4 at the origin has its centre at (3, 2)
  // and radii 3 and 2, so the oval spans 0 to 6 across.
  ShapePath::Ellipse(Center().AsCGPoint(), Width() / 2, Height() / 2).AddTo(*dc);
}

void SRect::DiamondPath(DC* dc) const {
  if (dc == nullptr) return;
  dc->BeginPath();
  ShapePath::Polygon(ShapePath::DiamondPoints(*this)).AddTo(*dc);
}

// Only the left tag has context forms; the right one is framed and clipped in the port.
void SRect::LeftTagPath(DC* dc) const {
  if (dc == nullptr) return;
  dc->BeginPath();
  ShapePath::Polygon(ShapePath::LeftTagPoints(*this)).AddTo(*dc);
}
