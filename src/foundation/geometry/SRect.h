// The integer rectangle of the whole program: note frames on the map, pane and
// cell bounds, hit areas and every rectangle a drawing routine fills or frames.
// Coordinates are 32-bit; bottom and right are exclusive (half-open), and a
// rectangle is empty when bottom <= top or right <= left. Its text form, the text
// of rectangle attribute values, is "Rect[ left top right bottom]". It also draws
// the shapes that notes and cells are fitted to, their fills, and text laid out
// in it, into the current port or through a drawing context.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/geometry/FPoint.h"
#include "foundation/geometry/SPoint.h"

class DC;
class PColor;
class QImage;
class SRectImpl;
class StClipRgnState;
class UnicodeString;
struct TextBoxStyle;

class SRect {
 public:
  SRect() = default;
  // Note the order: left and top first.
  SRect(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom)
      : top_(top), left_(left), bottom_(bottom), right_(right) {}
  SRect(const SPoint& topLeft, const SPoint& bottomRight)
      : SRect(topLeft.h, topLeft.v, bottomRight.h, bottomRight.v) {}

  void Set(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom);

  std::int32_t Top() const { return top_; }
  std::int32_t Left() const { return left_; }
  std::int32_t Bottom() const { return bottom_; }
  std::int32_t Right() const { return right_; }
  void SetTop(std::int32_t top) { top_ = top; }
  void SetLeft(std::int32_t left) { left_ = left; }
  void SetBottom(std::int32_t bottom) { bottom_ = bottom; }
  void SetRight(std::int32_t right) { right_ = right; }
  // Right - left and bottom - top, wrapping at 32 bits like every sum here.
  std::int32_t Width() const;
  std::int32_t Height() const;
  void SetWidth(std::int32_t width);
  void SetHeight(std::int32_t height);

  bool Equal(const SRect& other) const { return *this == other; }
  bool operator==(const SRect&) const = default;
  bool operator!() const { return IsEmpty(); }

  bool IsEmpty() const { return bottom_ <= top_ || right_ <= left_; }
  // Moves left and right in by dh, top and bottom by dv; a result less than one
  // unit wide or high becomes (0, 0, 0, 0).
  void Inset(std::int32_t dh, std::int32_t dv);
  void Inflate(std::int32_t dh, std::int32_t dv);
  void Offset(std::int32_t dh, std::int32_t dv);
  void Offset(const SPoint& delta) { Offset(delta.h, delta.v); }
  // Swaps crossed edges.
  void Fixup();
  // Each edge times the factor, rounded half away from zero.
  void ScaleBy(double factor);
  // Each edge times 1 / factor; a factor of 0 makes every edge 0.
  void UnscaleBy(double factor);
  SRect operator*(double factor) const;

  // The smallest rectangle holding both, empty ones included.
  SRect Union(const SRect& other) const;
  // The common part, or (0, 0, 0, 0) when there is none.
  SRect Intersect(const SRect& other) const;
  bool Contains(const SRect& other) const { return Intersect(other) == other; }
  bool Overlaps(const SRect& other) const { return !Intersect(other).IsEmpty(); }
  // left <= h < right and top <= v < bottom.
  bool PtInRect(const SPoint& point) const;
  bool HitBy(const SPoint& point) const { return PtInRect(point); }
  // The point moved into the rectangle, both ends included.
  SPoint Pin(const SPoint& point) const;

  // Middles are truncated means.
  SPoint Center() const;
  SPoint MidLeft() const { return SPoint(left_, MiddleV()); }
  SPoint MidRight() const { return SPoint(right_, MiddleV()); }
  SPoint MidTop() const { return SPoint(MiddleH(), top_); }
  SPoint MidBottom() const { return SPoint(MiddleH(), bottom_); }
  SPoint TopLeft() const { return SPoint(left_, top_); }
  SPoint TopRight() const { return SPoint(right_, top_); }
  SPoint BotRight() const { return SPoint(right_, bottom_); }
  SPoint BotLeft() const { return SPoint(left_, bottom_); }

  FRect AsCGRect() const;
  // Both corners from the current port's coordinates to the screen's.
  void LocalToGlobal();

  // "Rect[ left top right bottom]".
  std::string ToString() const;
  // Reads the text form: the first word must be exactly "Rect[", then four 32-bit
  // integers separated by white space; whatever follows is ignored. False, with
  // `out` untouched, when the tag or a number is missing or out of range.
  static bool FromString(const std::string& text, SRect& out);

  // Port forms: draw into the current port with its pen and colours.
  void Frame() const;
  void Paint() const;
  void Fill(const PColor& color) const;
  void Erase() const;
  void Invert() const;

  // Context forms; nothing for a null context.
  void Frame(DC* dc) const;
  void Fill(DC* dc) const;
  void Paint(DC* dc) const { Fill(dc); }
  void Fill(DC* dc, const PColor& color, double alpha) const;
  // Fills with the port's background colour.
  void Erase(DC* dc) const;
  // Narrows the context's clip to the rectangle.
  void Clip(DC* dc) const;

  // Shapes fitted to the rectangle, port forms. The rounded ones take r as the
  // width and height of the corner ovals (a corner radius of r / 2); ovals fill
  // the rectangle; the diamond and the tags are drawn as lines with the pen.
  void PaintRounded(int r) const;
  void FrameRounded(int r) const;
  void PaintOval() const;
  void FrameOval() const;
  void EraseOval() const;
  void FrameDiamond() const;
  void FrameLeftTag() const;
  void FrameRightTag() const;
  // Narrow the port's clip to the shape; the caller's guard, made before, puts the
  // clip back when it ends.
  void ClipRounded(int r, StClipRgnState& saved) const;
  void ClipOval(StClipRgnState& saved) const;
  void ClipDiamond(StClipRgnState& saved) const;
  void ClipLeftTag(StClipRgnState& saved) const;
  void ClipRightTag(StClipRgnState& saved) const;

  // Shapes, context forms: fill with the fill colour, stroke with the line width
  // and stroke colour, or narrow the clip. Here r is the corner radius itself. A
  // QuickDraw context gets the port form of painting and framing rounded
  // rectangles and ovals and nothing from the others; nothing for a null context.
  void PaintRounded(DC* dc, int r) const;
  void FrameRounded(DC* dc, int r) const;
  void ClipRounded(DC* dc, int r) const;
  void PaintOval(DC* dc) const;
  void FrameOval(DC* dc) const;
  void ClipOval(DC* dc) const;
  void PaintDiamond(DC* dc) const;
  void FrameDiamond(DC* dc) const;
  void ClipDiamond(DC* dc) const;
  void PaintLeftTag(DC* dc) const;
  void FrameLeftTag(DC* dc) const;
  void ClipLeftTag(DC* dc) const;
  // The outlines as a new current path of the context. The corner radius is
  // limited to half the shorter side; the oval has half the width and half the
  // height (each truncated) as its radii, about Center().
  void RoundedPath(DC* dc, int r) const;
  void OvalPath(DC* dc) const;
  void DiamondPath(DC* dc) const;
  void LeftTagPath(DC* dc) const;

  // Fills by name: "" or "solid", "lines", "gradient", "diagonal", "cylinder" and,
  // through a context, "radial"; false, with nothing drawn, for any other kind. A
  // QuickDraw context gets the port form.
  bool GradientFill(const std::string& kind, const PColor& c1, const PColor& c2) const;
  bool GradientFill(DC* dc, const std::string& kind, const PColor& c1, const PColor& c2) const;
  // One-unit rows from the top, alternately c2 and c1.
  void LineFill(const PColor& c1, const PColor& c2) const;
  void LineFill(DC* dc, const PColor& c1, const PColor& c2) const;
  // From c1 at the top to c2 at the bottom.
  void PlainGradient(const PColor& c1, const PColor& c2) const;
  void PlainGradient(DC* dc, const PColor& c1, const PColor& c2) const;
  // c1 at the top and bottom, c2 across the middle.
  void CylinderGradient(const PColor& c1, const PColor& c2) const;
  void CylinderGradient(DC* dc, const PColor& c1, const PColor& c2) const;
  // From c1 at the top-left corner to c2 at the bottom-right.
  void DiagonalGradient(const PColor& c1, const PColor& c2) const;
  void DiagonalGradient(DC* dc, const PColor& c1, const PColor& c2) const;
  // From c1 near the top-left out to c2 at the far corner.
  void RadialGradient(DC* dc, const PColor& c1, const PColor& c2) const;
  // A one-unit border: left and top edges in c lightened by the amount, right and
  // bottom edges darkened; the port's pen and colours are kept.
  void Bevel(const PColor& c, double amount) const;
  void Bevel(DC* dc, const PColor& c, double amount) const;
  // A translucent fill: through a context, the fill of that kind, translucent by
  // the colours' own opacity; through a QuickDraw context, the port's pen blended
  // at c1's opacity (and the port's pen mode is left blending).
  void PaintTransparent(DC* dc, const std::string& kind, const PColor& c1, const PColor& c2) const;
  // The image scaled into the rectangle; nothing for a null image or context.
  void DrawImage(DC* dc, const QImage* image) const;

  // Text boxes. Justification: 0 flush left, 1 centred, -1 flush right (the
  // context forms take any other value as 0). Byte strings are UTF-8; text that is
  // not UTF-8, and empty text, is not drawn. A style says how the text looks where
  // the context's font and fill colour should not; the port forms draw in the
  // port's font and foreground colour, and a QuickDraw context gets them.
  //
  // Wrapped to the width from the top of the rectangle (the port form clipped to it).
  void Draw(const std::string& text, int just) const;
  void Draw(DC* dc, const std::string& text, int just) const;
  // Flush left and clipped to the rectangle.
  void Draw(DC* dc, const std::string& text, const TextBoxStyle* style) const;
  void Draw(DC* dc, const UnicodeString& text, int just, const TextBoxStyle* style) const;
  // One line clipped to the rectangle, never wrapped; the port form first cuts the
  // text to 255 bytes and ends it with an ellipsis where it is too wide.
  void DrawLine(const std::string& text, int just) const;
  void DrawLine(DC* dc, const std::string& text, int just) const;
  void DrawLine(DC* dc, const UnicodeString& text, int just) const;
  void DrawLine(DC* dc, const UnicodeString& text, int just, const TextBoxStyle* style) const;
  // The height of the text wrapped to the rectangle's width in the context's font:
  // 0 for empty text, the rectangle's own height when it is under 50 wide. A
  // QuickDraw context measures in the port's font (0 for an empty rectangle).
  int NeededHeight(DC* dc, const UnicodeString& text) const;
  // The advance of the text on one line in the context's font, rounded up; 0 for
  // empty text or a QuickDraw context.
  int Measure(DC* dc, const UnicodeString& text) const;

  static SRectImpl& Impl();

  static constexpr const char* kRectangleTag = "Rect[";
  static constexpr const char* kEndTag = "]";

 private:
  std::int32_t MiddleH() const { return std::int32_t((std::int64_t(left_) + right_) / 2); }
  std::int32_t MiddleV() const { return std::int32_t((std::int64_t(top_) + bottom_) / 2); }

  std::int32_t top_ = 0;
  std::int32_t left_ = 0;
  std::int32_t bottom_ = 0;
  std::int32_t right_ = 0;
};
