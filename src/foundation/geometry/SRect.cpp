/*
 * Does the arithmetic, text conversion and plain drawing of half-open integer rectangles. Edge
 * sums are taken in 64 bits and wrapped to 32; scaling rounds each edge by itself. Port drawing
 * goes to the platform helper, while context drawing hands the context a real-valued rectangle.
 * Only Fixup swaps crossed edges, so until it is called Width and Height can be negative.
 */
#include "foundation/geometry/SRect.h"

#include <algorithm>
#include <charconv>
#include <memory>

#include "foundation/geometry/Coordinates.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/PColor.h"
#include "foundation/core/Platform.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/drawing/StDC.h"
#include "foundation/text/CharClass.h"

using Coordinates::Wrap;

namespace {

// Reads a signed decimal integer after white space; false when there is none or it
// does not fit in 32 bits.
bool ReadCoordinate(const std::string& text, std::size_t& position, std::int32_t& value) {
  while (position < text.size() && CharClass::IsAsciiWhiteSpace(text[position])) ++position;
  // A plus sign may only lead digits: "+-5" is not a number.
  if (position + 1 < text.size() && text[position] == '+' && text[position + 1] >= '0' &&
      text[position + 1] <= '9') {
    // std::from_chars accepts a leading minus but no plus, so the plus is stepped over here.
    ++position;
  }
  const char* begin = text.data() + position;
  auto [stop, error] = std::from_chars(begin, text.data() + text.size(), value);
  if (error != std::errc()) return false;
  // Reading stops at the first character that is no digit, so the "]" right after the last number
  // does no harm.
  position += stop - begin;
  return true;
}

}  // namespace

void SRect::Set(std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom) {
  *this = SRect(left, top, right, bottom);
}

std::int32_t SRect::Width() const {
  // Edges at -2000000000 and 2000000000 are 4000000000 apart, which wraps to -294967296.
  return Wrap(std::int64_t(right_) - left_);
}

std::int32_t SRect::Height() const {
  return Wrap(std::int64_t(bottom_) - top_);
}

void SRect::SetWidth(std::int32_t width) {
  right_ = Wrap(std::int64_t(left_) + width);
}

void SRect::SetHeight(std::int32_t height) {
  bottom_ = Wrap(std::int64_t(top_) + height);
}

void SRect::Inset(std::int32_t dh, std::int32_t dv) {
  std::int64_t left = std::int64_t(left_) + dh, right = std::int64_t(right_) - dh;
  std::int64_t top = std::int64_t(top_) + dv, bottom = std::int64_t(bottom_) - dv;
  // Tested on the 64-bit edges, before wrapping can disguise the size. A width of 10 inset by 4
  // leaves 2; inset by 5 it leaves 0 and the whole rectangle collapses.
  if (right - left < 1 || bottom - top < 1) {
    *this = SRect();
    return;
  }
  Set(Wrap(left), Wrap(top), Wrap(right), Wrap(bottom));
}

void SRect::Inflate(std::int32_t dh, std::int32_t dv) {
  // Negative amounts therefore shrink under Inset's collapse rule, and an all-zero rectangle
  // inflated by 1 becomes (-1, -1, 1, 1).
  Inset(Wrap(-std::int64_t(dh)), Wrap(-std::int64_t(dv)));
}

void SRect::Offset(std::int32_t dh, std::int32_t dv) {
  Set(Wrap(std::int64_t(left_) + dh), Wrap(std::int64_t(top_) + dv),
      Wrap(std::int64_t(right_) + dh), Wrap(std::int64_t(bottom_) + dv));
}

void SRect::Fixup() {
  if (bottom_ < top_) std::swap(top_, bottom_);
  if (right_ < left_) std::swap(left_, right_);
}

void SRect::ScaleBy(double factor) {
  *this = *this * factor;
}

void SRect::UnscaleBy(double factor) {
  // Without the test 1 / factor would be infinite, and infinity times a zero edge is not a number.
  ScaleBy(factor == 0 ? 0 : 1 / factor);
}

SRect SRect::operator*(double factor) const {
  using Coordinates::Round;
  // Rounding edges rather than sizes keeps neighbours that share an edge touching. The width may
  // differ from the scaled width: edges 1 and 2 times 1.5 become 2 and 3, still 1 apart.
  return SRect(Round(left_ * factor), Round(top_ * factor), Round(right_ * factor),
               Round(bottom_ * factor));
}

SRect SRect::Union(const SRect& other) const {
  // An all-zero rectangle counts as the origin: joined with (10, 10, 20, 20) it gives (0, 0, 20,
  // 20).
  return SRect(std::min(left_, other.left_), std::min(top_, other.top_),
               std::max(right_, other.right_), std::max(bottom_, other.bottom_));
}

SRect SRect::Intersect(const SRect& other) const {
  SRect common(std::max(left_, other.left_), std::max(top_, other.top_),
               std::min(right_, other.right_), std::min(bottom_, other.bottom_));
  // Rectangles that only touch have no common part. Contains relies on this form: it accepts the
  // all-zero rectangle anywhere and rejects other empty ones.
  return common.IsEmpty() ? SRect() : common;
}

bool SRect::PtInRect(const SPoint& point) const {
  return left_ <= point.h && point.h < right_ && top_ <= point.v && point.v < bottom_;
}

SPoint SRect::Pin(const SPoint& point) const {
  // The far edges are allowed results, so a pinned point can still fail PtInRect: 50 pinned to
  // 0..10 gives 10.
  return SPoint(std::min(std::max(point.h, left_), right_),
                std::min(std::max(point.v, top_), bottom_));
}

SPoint SRect::Center() const {
  return SPoint(MiddleH(), MiddleV());
}

FRect SRect::AsCGRect() const {
  // Subtracting in double keeps the true size where Width() and Height() would wrap.
  return FRect{double(left_), double(top_), double(right_) - left_, double(bottom_) - top_};
}

void SRect::LocalToGlobal() {
  SPoint topLeft = TopLeft().LocalToGlobal();
  SPoint bottomRight = BotRight().LocalToGlobal();
  *this = SRect(topLeft, bottomRight);
}

std::string SRect::ToString() const {
  return std::string(kRectangleTag) + " " + std::to_string(left_) + " " + std::to_string(top_) +
         " " + std::to_string(right_) + " " + std::to_string(bottom_) + kEndTag;
}

bool SRect::FromString(const std::string& text, SRect& out) {
  std::size_t position = 0;
  while (position < text.size() && CharClass::IsAsciiWhiteSpace(text[position])) ++position;
  std::size_t tagEnd = position;
  while (tagEnd < text.size() && !CharClass::IsAsciiWhiteSpace(text[tagEnd])) ++tagEnd;
  // The word runs up to white space, so "Rect[1 2 3 4]" fails: its first word is "Rect[1".
  if (text.compare(position, tagEnd - position, kRectangleTag) != 0) return false;
  position = tagEnd;
  // Read into locals first, because out may change only once all four edges are valid.
  std::int32_t left, top, right, bottom;
  for (std::int32_t* edge : {&left, &top, &right, &bottom}) {
    if (!ReadCoordinate(text, position, *edge)) return false;
  }
  out = SRect(left, top, right, bottom);
  return true;
}

void SRect::Frame() const {
  Impl().Frame(*this);
}

void SRect::Paint() const {
  Impl().Paint(*this);
}

void SRect::Fill(const PColor& color) const {
  // The colour is set on the port itself, so the previous foreground is kept and put back after
  // painting.
  PColor saved = PColor::GetForeground();
  color.Foreground();
  Paint();
  saved.Foreground();
}

void SRect::Erase() const {
  Impl().Erase(*this);
}

void SRect::Invert() const {
  Impl().Invert(*this);
}

void SRect::Frame(DC* dc) const {
  if (dc != nullptr) dc->StrokeRect(AsCGRect());
}

void SRect::Fill(DC* dc) const {
  if (dc != nullptr) dc->FillRect(AsCGRect());
}

void SRect::Fill(DC* dc, const PColor& color, double alpha) const {
  // Must precede the colour change, so that the state it restores is the caller's.
  StDrawingState state(dc);
  color.Fill(dc, alpha);
  Fill(dc);
}

void SRect::Erase(DC* dc) const {
  StDrawingState state(dc);
  PColor::GetBackground().Fill(dc, 1.0);
  Fill(dc);
}

void SRect::Clip(DC* dc) const {
  if (dc != nullptr) dc->ClipToRect(AsCGRect());
}

SRectImpl& SRect::Impl() {
  return Platform::SRectHelper();
}
