/*
 * Draws rectangles, rounded rectangles and ovals by handing the current port a callback that adds
 * their outlines to a context; the port then paints, erases or inverts the figure. A frame is two
 * outlines of opposite direction, so the fill leaves the middle open. The clip calls work directly
 * on the port's context and do nothing without one, and SaveClip has to come before Clip if the
 * old clip is to be restored. Text takes its font from the port's settings at the moment of the
 * call.
 */
#include "platform/SRectMac.h"

#include <QFontMetricsF>
#include <QImage>
#include <cmath>

#include "foundation/geometry/Coordinates.h"
#include "foundation/geometry/ShapePath.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/UTF8.h"
#include "foundation/text/UnicodeString.h"
#include "platform/FontRegistry.h"
#include "platform/Port.h"
#include "platform/QuartzDC.h"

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

// Paints the figure less the hole inside it, the pen's width and height in from
// its outline; the whole figure when the pen fills it.
void PaintRing(const ShapePath& outer, const ShapePath& hole, const SRect& rect) {
  const SPoint pen = Port::Current().penSize;
  // Both directions must leave room for a hole. With a 1 by 1 pen a rectangle 3 wide keeps a hole
  // 1 wide, while one 2 wide is painted whole.
  const bool hollow = rect.Width() > 2 * double(pen.h) && rect.Height() > 2 * double(pen.v);
  Port::Current().PaintFigure([&](DC& dc) {
    outer.AddTo(dc);
    // Reversed, the hole winds against the outer outline, and the two cancel under the nonzero
    // rule; in the same direction the hole would be filled too.
    if (hollow) hole.Reversed().AddTo(dc);
  });
}

// Looked up on each call, so a change to the port's font, size or face applies to the next text
// drawn or measured.
QFont PortFont() {
  const Port& port = Port::Current();
  return FontRegistry::Installed().FontFor(port.textFont, port.textSize, port.textFace);
}

// The port's font and foreground colour as a text box style.
TextBoxStyle PortTextStyle(const QFont& font) {
  TextBoxStyle style;
  style.font = font.family().toStdString();
  // Qt reports a pixel size of -1 for a font set in points, so this relies on the registry giving
  // fonts sized in pixels.
  style.size = font.pixelSize();
  style.bold = font.bold();
  style.italic = font.italic();
  style.underline = font.underline();
  style.color = Port::Current().foreground;
  return style;
}

// Draws the text into the port's context, clipped to the rectangle.
void DrawPortText(const std::string& utf8, int just, const SRect& rect, bool wrap) {
  DC* dc = Port::Current().Context();
  if (dc == nullptr || utf8.empty() || !UTF8::IsValid(utf8)) return;
  const TextBoxStyle style = PortTextStyle(PortFont());
  StDrawingState state(dc);
  rect.Clip(dc);
  FRect box = rect.AsCGRect();
  dc->DrawTextBox(utf8, box, just, wrap, &style);
}

}  // namespace

void SRectMac::Frame(const SRect& rect) {
  if (rect.IsEmpty()) return;
  const Port& port = Port::Current();
  // The pen hangs inside the rectangle; where the two sides meet, all is painted.
  double penH = port.penSize.h, penV = port.penSize.v;
  port.PaintFigure([&](DC& dc) {
    AddRectangle(dc, rect);
    // Without this test the inner edges would meet or cross. With a pen 2 wide, a rectangle 10
    // wide keeps a hole 6 wide, and one 4 wide gets no hole.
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

// The argument is the corner's diameter; halving it as a double keeps odd values exact, so 5 gives
// a radius of 2.5.
void SRectMac::PaintRounded(const SRect& rect, int r) {
  if (rect.IsEmpty()) return;
  Port::Current().PaintFigure(
      [&](DC& dc) { ShapePath::RoundedRect(rect, r / 2.0, r / 2.0).AddTo(dc); });
}

void SRectMac::FrameRounded(const SRect& rect, int r) {
  if (rect.IsEmpty()) return;
  const SPoint pen = Port::Current().penSize;
  // The hole's corners shrink by the pen, which keeps the ring even around them: a diameter of 16
  // and a pen of 1 give radii of 8 outside and 7 inside.
  const double radius = r / 2.0;
  PaintRing(ShapePath::RoundedRect(rect, radius, radius),
            ShapePath::RoundedRect(rect.Left() + pen.h, rect.Top() + pen.v, rect.Right() - pen.h,
                                   rect.Bottom() - pen.v, radius - pen.h, radius - pen.v),
            rect);
}

void SRectMac::PaintOval(const SRect& rect) {
  if (!rect.IsEmpty())
    Port::Current().PaintFigure([&](DC& dc) { ShapePath::Oval(rect).AddTo(dc); });
}

void SRectMac::FrameOval(const SRect& rect) {
  if (rect.IsEmpty()) return;
  const SPoint pen = Port::Current().penSize;
  // The hole shares the oval's centre, and its half axes are shorter by the pen: 20 by 10 with a
  // pen of 1 gives half axes of 10 and 5 outside, 9 and 4 inside.
  const FRect area = rect.AsCGRect();
  const FPoint centre{area.x + area.width / 2, area.y + area.height / 2};
  PaintRing(ShapePath::Oval(rect),
            ShapePath::Ellipse(centre, area.width / 2 - pen.h, area.height / 2 - pen.v), rect);
}

void SRectMac::EraseOval(const SRect& rect) {
  if (!rect.IsEmpty())
    Port::Current().EraseFigure([&](DC& dc) { ShapePath::Oval(rect).AddTo(dc); });
}

// The caller has to balance the Save on the returned context; null means that nothing was saved.
DC* SRectMac::SaveClip() {
  DC* dc = Port::Current().Context();
  if (dc != nullptr) dc->Save();
  return dc;
}

void SRectMac::Clip(const ShapePath& figure) {
  DC* dc = Port::Current().Context();
  if (dc == nullptr) return;
  dc->BeginPath();
  figure.AddTo(*dc);
  dc->ClipToPath();
}

SRect SRectMac::ClipBounds() {
  DC* dc = Port::Current().Context();
  if (dc == nullptr) return SRect();
  const FRect bounds = dc->ClipBoundingBox();
  using Coordinates::Truncate;
  // Rounds outward so that partly covered pixels stay within the bounds: a clip from 1.2 to 5.5
  // becomes 1 to 6.
  return SRect(Truncate(std::floor(bounds.x)), Truncate(std::floor(bounds.y)),
               Truncate(std::ceil(bounds.x + bounds.width)),
               Truncate(std::ceil(bounds.y + bounds.height)));
}

void SRectMac::DrawString(const std::string& utf8, int just, const SRect& rect) {
  DrawPortText(utf8, just, rect, true);
}

void SRectMac::DrawTruncatedString(const std::string& utf8, int just, const SRect& rect) {
  // Checked before the conversion, because QString replaces malformed bytes and the result would
  // then pass the check in DrawPortText.
  if (!UTF8::IsValid(utf8)) return;
  const QString text = QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
  // Elided with the same port font that DrawPortText uses, so the measured width matches the
  // drawing. A negative width counts as zero.
  const QString shown =
      QFontMetricsF(PortFont()).elidedText(text, Qt::ElideRight, std::max(rect.Width(), 0));
  DrawPortText(shown.toStdString(), just, rect, false);
}

int SRectMac::NeededHeight(const UnicodeString& text, const SRect& rect) {
  if (rect.IsEmpty()) return 0;
  // Declared before the context that draws on it, so that it is destroyed after it.
  QImage offscreen(1, 1, QImage::Format_ARGB32_Premultiplied);
  QuartzDC dc(&offscreen);
  if (dc.GetCG() == nullptr) return 0;
  // The new context knows nothing of the port, so the port's font has to be selected before
  // measuring.
  dc.SelectFont(PortFont());
  return rect.NeededHeight(&dc, text);
}
