#include "platform/SRectMac.h"

#include "platform/Port.h"

namespace {

// A rectangle's outline, clockwise (or anticlockwise, for a hole under the
// nonzero winding rule).
void AddRectangle(DC& dc, double left, double top, double right, double bottom, bool clockwise) {
  dc.MoveToPoint(left, top);
  if (clockwise) {
    dc.AddLineToPoint(right, top);
    dc.AddLineToPoint(right, bottom);
    dc.AddLineToPoint(left, bottom);
  } else {
    dc.AddLineToPoint(left, bottom);
    dc.AddLineToPoint(right, bottom);
    dc.AddLineToPoint(right, top);
  }
  dc.ClosePath();
}

void AddRectangle(DC& dc, const SRect& rect) {
  AddRectangle(dc, rect.Left(), rect.Top(), rect.Right(), rect.Bottom(), true);
}

}  // namespace

void SRectMac::Frame(const SRect& rect) {
  if (rect.IsEmpty()) return;
  const Port& port = Port::Current();
  // The pen hangs inside the rectangle; where the two sides meet, all is painted.
  double penH = port.penSize.h, penV = port.penSize.v;
  port.PaintFigure([&](DC& dc) {
    AddRectangle(dc, rect);
    if (rect.Width() > 2 * penH && rect.Height() > 2 * penV) {
      AddRectangle(dc, rect.Left() + penH, rect.Top() + penV, rect.Right() - penH,
                   rect.Bottom() - penV, false);
    }
  });
}

void SRectMac::Paint(const SRect& rect) {
  if (!rect.IsEmpty()) Port::Current().PaintFigure([&](DC& dc) { AddRectangle(dc, rect); });
}

void SRectMac::Erase(const SRect& rect) {
  if (!rect.IsEmpty()) Port::Current().EraseFigure([&](DC& dc) { AddRectangle(dc, rect); });
}

void SRectMac::Invert(const SRect& rect) {
  if (!rect.IsEmpty()) Port::Current().InvertFigure([&](DC& dc) { AddRectangle(dc, rect); });
}
