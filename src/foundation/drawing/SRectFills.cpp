// The fills of SRect: plain, in lines and in gradients, bevels, translucent
// paint and images, in the port and through a context.
#include <algorithm>
#include <cmath>

#include "foundation/geometry/Coordinates.h"
#include "foundation/drawing/DC.h"
#include "foundation/drawing/Gradient.h"
#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SLineImpl.h"
#include "foundation/geometry/SRect.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/geometry/ShapePath.h"
#include "foundation/drawing/StClipRgnState.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"

using Coordinates::Wrap;

namespace {

// The cylinder's constant, kept short of pi so that its rows come out as they
// always have.
constexpr double kCylinderPi = 3.14159;
// The blend level of full opacity in the port's translucent pen mode.
constexpr double kOpaqueBlendLevel = 65525;

enum class FillKind { kSolid, kLines, kGradient, kRadial, kDiagonal, kCylinder, kUnknown };

// An empty kind counts as solid. Matching is exact and case-sensitive, and other text becomes
// kUnknown, which the GradientFill forms answer with false.
FillKind KindNamed(const std::string& kind) {
  if (kind.empty() || kind == "solid") return FillKind::kSolid;
  if (kind == "lines") return FillKind::kLines;
  if (kind == "gradient") return FillKind::kGradient;
  if (kind == "radial") return FillKind::kRadial;
  if (kind == "diagonal") return FillKind::kDiagonal;
  if (kind == "cylinder") return FillKind::kCylinder;
  return FillKind::kUnknown;
}

// c2 * x + c1 * (1 - x), channel by channel, rounded; opaque.
PColor Between(const PColor& c1, const PColor& c2, double x) {
  // Rounds to the nearest channel value: from 0 to 65535 at x = 0.25 gives 16383.75, so 16384. An
  // x from 0 to 1 keeps the result within the two channels.
  auto channel = [x](std::uint16_t a, std::uint16_t b) {
    return static_cast<unsigned long>(std::lround(b * x + a * (1 - x)));
  };
  return PColor(channel(c1.Red(), c2.Red()), channel(c1.Green(), c2.Green()),
                channel(c1.Blue(), c2.Blue()));
}

PColor Opaque(PColor color) {
  color.SetOpacity(1.0);
  return color;
}

// The rectangle with whole coordinates around a real one, within the 32-bit range.
SRect Enclosing(const FRect& area) {
  // Rounds outwards so that partly covered units stay inside: x = 1.5 with width 2 ends at 3.5 and
  // gives 1 to 4.
  return SRect(Coordinates::Truncate(std::floor(area.x)), Coordinates::Truncate(std::floor(area.y)),
               Coordinates::Truncate(std::ceil(area.x + area.width)),
               Coordinates::Truncate(std::ceil(area.y + area.height)));
}

// Draws each row of the rectangle that the port's clip lets show with a one-unit
// pen, in the colour of its index from the top.
template <typename ColourOfRow>
void PortRows(const SRect& rect, ColourOfRow colourOfRow) {
  // Limits the loop to rows that can show, which keeps a very tall rectangle cheap.
  const SRect visible = rect.Intersect(SRect::Impl().ClipBounds());
  if (visible.IsEmpty()) return;
  StColorPenState saved;
  SLine::Impl().PenSize(1, 1);
  // The pen is one unit wide, so the last column it may cover is right - 1. The subtraction is
  // done in 64 bits to avoid overflow.
  const std::int32_t last = Wrap(std::int64_t(rect.Right()) - 1);
  for (std::int64_t v = visible.Top(); v < visible.Bottom(); ++v) {
    // The index counts from the rectangle's own top, not the visible one, so clipping doesn't
    // shift the pattern: with top 10 and first visible row 40, the first index is 30.
    colourOfRow(v - rect.Top()).Foreground();
    SLine::Draw(rect.Left(), std::int32_t(v), last, std::int32_t(v));
  }
}

// A context that stands for the current port gets the port form, or nothing.
bool ThroughPort(DC* dc) {
  return dc != nullptr && dc->IsQuickdraw();
}

bool ThroughContext(DC* dc) {
  return dc != nullptr && !dc->IsQuickdraw();
}

}  // namespace

bool SRect::GradientFill(const std::string& kind, const PColor& c1, const PColor& c2) const {
  switch (KindNamed(kind)) {
    case FillKind::kSolid:
      Fill(c1);
      return true;
    case FillKind::kLines:
      LineFill(c1, c2);
      return true;
    case FillKind::kGradient:
      PlainGradient(c1, c2);
      return true;
    case FillKind::kDiagonal:
      DiagonalGradient(c1, c2);
      return true;
    case FillKind::kCylinder:
      CylinderGradient(c1, c2);
      return true;
    case FillKind::kRadial:
    case FillKind::kUnknown:
      break;
  }
  // Radial has no port form, so it ends here like an unknown kind, with nothing drawn.
  return false;
}

// The result tells whether the kind is handled, not whether something was painted: a null context
// draws nothing yet gives true for each known kind. A port context takes the port form's answer,
// so radial gives false there.
bool SRect::GradientFill(DC* dc, const std::string& kind, const PColor& c1,
                         const PColor& c2) const {
  if (ThroughPort(dc)) return GradientFill(kind, c1, c2);
  switch (KindNamed(kind)) {
    case FillKind::kSolid:
      if (ThroughContext(dc)) {
        StDrawingState state(dc);
        c1.Fill(dc);
        Fill(dc);
      }
      return true;
    case FillKind::kLines:
      // Lines are drawn at full opacity here, whereas a direct call of LineFill with a context
      // strokes each colour at its own opacity.
      LineFill(dc, Opaque(c1), Opaque(c2));
      return true;
    case FillKind::kGradient:
      PlainGradient(dc, c1, c2);
      return true;
    case FillKind::kRadial:
      RadialGradient(dc, c1, c2);
      return true;
    case FillKind::kDiagonal:
      DiagonalGradient(dc, c1, c2);
      return true;
    case FillKind::kCylinder:
      CylinderGradient(dc, c1, c2);
      return true;
    case FillKind::kUnknown:
      break;
  }
  return false;
}

void SRect::LineFill(const PColor& c1, const PColor& c2) const {
  // Even rows take c2, so the top row is c2 and the next is c1.
  PortRows(*this, [&](std::int64_t row) { return row % 2 == 0 ? c2 : c1; });
}

void SRect::LineFill(DC* dc, const PColor& c1, const PColor& c2) const {
  if (ThroughPort(dc)) return LineFill(c1, c2);
  if (!ThroughContext(dc)) return;
  // Only rows within the context's clip box are stroked; their parity is still counted from top_,
  // so the stripes stay in place under a partial redraw.
  const SRect visible = Intersect(Enclosing(dc->ClipBoundingBox()));
  if (visible.IsEmpty()) return;
  StDrawingState state(dc);
  dc->PenSize(1.0);
  for (std::int64_t v = visible.Top(); v < visible.Bottom(); ++v) {
    ((v - top_) % 2 == 0 ? c2 : c1).Stroke(dc);
    dc->BeginPath();
    dc->MoveToPoint(left_, double(v));
    dc->AddLineToPoint(right_, double(v));
    dc->StrokePath();
  }
}

void SRect::PlainGradient(const PColor& c1, const PColor& c2) const {
  const double height = Height();
  if (height <= 0) return;
  // The fraction starts at 0 and stays below 1: a height of 4 gives 0, 0.25, 0.5 and 0.75, so the
  // last row falls just short of c2.
  PortRows(*this, [&](std::int64_t row) { return Between(c1, c2, double(row) / height); });
}

void SRect::PlainGradient(DC* dc, const PColor& c1, const PColor& c2) const {
  if (ThroughPort(dc)) return PlainGradient(c1, c2);
  if (!ThroughContext(dc) || Height() < 1) return;
  Gradient(c1, c2, *this, MidTop(), MidBottom()).Draw(dc);
}

void SRect::CylinderGradient(const PColor& c1, const PColor& c2) const {
  const double height = Height();
  if (height <= 0) return;
  PortRows(*this, [&](std::int64_t row) {
    // Half a sine wave runs from c1 at the top to c2 in the middle and back: a height of 4 gives
    // about 0, 0.71, 1 and 0.71.
    return Between(c1, c2, std::sin(double(row) * kCylinderPi / height));
  });
}

void SRect::CylinderGradient(DC* dc, const PColor& c1, const PColor& c2) const {
  if (ThroughPort(dc)) return CylinderGradient(c1, c2);
  if (!ThroughContext(dc) || Height() < 1) return;
  // The halves share this edge, and the colours are swapped in the lower one so that both meet in
  // c2. An odd unit goes to the lower half: top 0 and height 5 split at 2.
  const std::int32_t middle = Wrap(std::int64_t(top_) + Height() / 2);
  const SRect upper(left_, top_, right_, middle);
  const SRect lower(left_, middle, right_, bottom_);
  Gradient(c1, c2, upper, upper.MidTop(), upper.MidBottom()).Draw(dc);
  Gradient(c2, c1, lower, lower.MidTop(), lower.MidBottom()).Draw(dc);
}

void SRect::DiagonalGradient(const PColor& c1, const PColor& c2) const {
  if (Height() < 1 || Width() < 1) return;
  const SRect visible = Intersect(Impl().ClipBounds());
  if (visible.IsEmpty()) return;
  StColorPenState saved;
  StClipRgnState clip;
  // The slanted lines reach past the rectangle, since i grows to width plus height while both ends
  // start from the top left corner. This clip cuts them off at its edges.
  Impl().Clip(ShapePath::RoundedRect(*this, 0, 0));
  // The pen of 2 matches the loop's step of 2; a thinner pen would leave gaps between the lines.
  SLine::Impl().PenSize(2, 2);
  // Line i joins the points whose h + v is left + top + i; only those that cross
  // the visible part are drawn, and i runs over even numbers.
  const std::int64_t n = std::int64_t(Width()) + Height();
  const std::int64_t corner = std::int64_t(left_) + top_;
  // Starts 2 early to allow for the pen's size, but not below 0. With the rectangle at 0,0 and the
  // visible part starting at 10,5 this gives 13, which the next line lowers to 12, so a partial
  // redraw uses the same even lines as a full one.
  std::int64_t first = std::max<std::int64_t>(0, visible.Left() + visible.Top() - corner - 2);
  first -= first % 2;
  const std::int64_t last = std::min(n, std::int64_t(visible.Right()) + visible.Bottom() - corner);
  for (std::int64_t i = first; i <= last; i += 2) {
    Between(c1, c2, 1 - double(n - i) / double(n)).Foreground();
    SLine::Draw(left_, Wrap(top_ + i), Wrap(left_ + i), top_);
  }
}

void SRect::DiagonalGradient(DC* dc, const PColor& c1, const PColor& c2) const {
  if (ThroughPort(dc)) return DiagonalGradient(c1, c2);
  if (!ThroughContext(dc) || Height() < 1) return;
  Gradient(c1, c2, *this, TopLeft(), BotRight()).Draw(dc);
}

void SRect::RadialGradient(DC* dc, const PColor& c1, const PColor& c2) const {
  // A port context is turned away here too, because there is no port form to pass it to.
  if (!ThroughContext(dc) || Height() < 1) return;
  Gradient gradient(c1, c2, *this, MidTop(), MidBottom());
  gradient.Radial(true);
  gradient.Draw(dc);
}

void SRect::Bevel(const PColor& c, double amount) const {
  // Besides skipping empty rectangles, this keeps the subtractions of 1 below from overflowing, as
  // right_ and bottom_ are then above the lowest integer.
  if (left_ >= right_ || top_ >= bottom_) return;
  StColorPenState saved;
  SLine::Impl().PenSize(1, 1);
  const std::int32_t right = right_ - 1, bottom = bottom_ - 1;
  c.Lighter(amount).Foreground();
  SLine::Draw(left_, bottom, left_, top_);
  SLine::Draw(left_, top_, right, top_);
  // The dark edges come after the light ones and share the top right and bottom left corners with
  // them, so dark is drawn last there.
  c.Darker(amount).Foreground();
  SLine::Draw(right, top_, right, bottom);
  SLine::Draw(right, bottom, left_, bottom);
}

void SRect::Bevel(DC* dc, const PColor& c, double amount) const {
  if (ThroughPort(dc)) return Bevel(c, amount);
  if (!ThroughContext(dc) || left_ >= right_ || top_ >= bottom_) return;
  StDrawingState state(dc);
  dc->PenSize(1.0);
  const std::int32_t right = right_ - 1, bottom = bottom_ - 1;
  const PColor light = c.Lighter(amount), dark = c.Darker(amount);
  SLine(left_, bottom, left_, top_).Draw(dc, light, 1);
  SLine(left_, top_, right, top_).Draw(dc, light, 1);
  SLine(right, top_, right, bottom).Draw(dc, dark, 1);
  SLine(right, bottom, left_, bottom).Draw(dc, dark, 1);
}

// With a drawing context the colours' own opacities apply and an unknown kind paints nothing. In
// the port only c1's opacity counts: kind, c2 and c1's channels are ignored, and Paint is called
// at that blend level.
void SRect::PaintTransparent(DC* dc, const std::string& kind, const PColor& c1,
                             const PColor& c2) const {
  if (ThroughContext(dc)) {
    GradientFill(dc, kind, c1, c2);
    return;
  }
  if (!ThroughPort(dc)) return;
  // Not-a-number passes through clamp unchanged and can't be converted to an integer, so it
  // becomes 0 first. An opacity of 0.5 gives 32762.5, cut to 32762.
  const double opacity = std::isnan(c1.GetOpacity()) ? 0 : c1.GetOpacity();
  const auto level =
      static_cast<unsigned long>(std::clamp(kOpaqueBlendLevel * opacity, 0.0, 65535.0));
  PColor(level, level, level).Opaque();
  PColor::Blend();
  Paint();
  // Returns the blend level to its maximum, so this opacity doesn't carry over into later
  // blending.
  PColor::White().Opaque();
}

void SRect::DrawImage(DC* dc, const QImage* image) const {
  if (dc != nullptr && image != nullptr) dc->DrawImage(*image, AsCGRect());
}
