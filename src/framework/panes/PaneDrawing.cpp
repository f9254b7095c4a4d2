/*
 * Chooses what a pane's or offscreen's drawing goes through and sets up the context for it. A pane
 * in the middle of its paint gets that paint's painter; otherwise the window's port buffer
 * supplies a context, cut to what the enclosing views show. Where there is nothing to draw on, the
 * caller gets an inert context rather than null, so it can draw without testing.
 */
#include "framework/panes/PaneDrawing.h"

#include <QImage>
#include <QPainter>
#include <algorithm>

#include "foundation/geometry/SPolygon.h"
#include "framework/panes/LPane.h"
#include "framework/windows/LWindow.h"
#include "framework/panes/Offscreen.h"
#include "platform/QuartzDC.h"

namespace {

std::unique_ptr<QuartzDC> Inert() {
  return std::make_unique<QuartzDC>(static_cast<QPainter*>(nullptr));
}

}  // namespace

std::unique_ptr<QuartzDC> QuartzDCFor(LPane* pane) {
  if (pane == nullptr) return Inert();
  const SRect frame = LocalFrame(pane);
  // Only the very pane being painted takes this way; another pane drawn during the paint goes
  // through its window's buffer.
  if (LPane::PaneBeingDrawn() == pane) {
    auto dc = std::make_unique<QuartzDC>(LPane::PainterBeingDrawnWith());
    dc->SetYOffset(pane->DrawingYOffset());
    frame.Clip(dc.get());
    return dc;
  }
  LWindow* window = pane->GetContainingWindow();
  if (window == nullptr) return Inert();
  SRect portFrame;
  pane->CalcPortFrameRect(portFrame);
  SPoint origin;
  // The port point of local (0, 0), which is not the frame's corner once a view is scrolled: a
  // frame at port (10, 20) scrolled down by 100 gives (10, -80).
  pane->LocalToPortPoint(origin);
  // Only the part of the frame that its views show.
  for (const LPane* view = pane->GetSuperView(); view != nullptr; view = view->GetSuperView()) {
    SRect shown;
    view->CalcPortFrameRect(shown);
    // Every enclosing view cuts the area further, since any of them may have scrolled the pane
    // partly out of sight.
    portFrame = portFrame.Intersect(shown);
  }
  return window->PortBufferContext(portFrame, origin);
}

std::unique_ptr<QuartzDC> QuartzDCFor(Offscreen* offscreen) {
  QImage* pixels = offscreen != nullptr ? offscreen->Pixels() : nullptr;
  if (pixels == nullptr) return Inert();
  // While the offscreen is being drawn its painter is the only one it takes.
  QPainter* painter = offscreen->Painter();
  // Without a live painter the context is made on the image itself.
  auto dc = painter != nullptr ? std::make_unique<QuartzDC>(painter)
                               : std::make_unique<QuartzDC>(pixels);
  dc->SetYOffset(offscreen->Bounds().Height());
  dc->BlendMode(DC::Blending::kNormal);
  return dc;
}

SRect LocalFrame(const LPane* pane) {
  SRect frame;
  if (pane != nullptr) pane->CalcLocalFrameRect(frame);
  return frame;
}

void RefreshPolygon(const SPolygon& polygon, LPane* pane) {
  if (pane == nullptr || polygon.Count() == 0) return;
  SPoint first = polygon.GetPoint(0);
  // Starts at the first point, not at (0, 0), which would stretch the area to the origin. Points
  // (10, 10), (30, 5) and (20, 40) give (10, 5, 30, 40) before the outline is added.
  SRect area(first.h, first.v, first.h, first.v);
  for (int i = 1; i < polygon.Count(); ++i) {
    const SPoint point = polygon.GetPoint(i);
    area = SRect(std::min(area.Left(), point.h), std::min(area.Top(), point.v),
                 std::max(area.Right(), point.h), std::max(area.Bottom(), point.v));
  }
  // The outline's pixels lie right of and below its last coordinates.
  area.Inflate(1, 1);
  pane->RefreshRect(area);
}
