// The integer rectangle of the whole program: note frames on the map, pane and
// cell bounds, hit areas and every rectangle a drawing routine fills or frames.
// Coordinates are 32-bit; bottom and right are exclusive (half-open), and a
// rectangle is empty when bottom <= top or right <= left. Its text form, the text
// of rectangle attribute values, is "Rect[ left top right bottom]".
#pragma once

#include <cstdint>
#include <string>

#include "foundation/FPoint.h"
#include "foundation/SPoint.h"

class DC;
class PColor;
class SRectImpl;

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
