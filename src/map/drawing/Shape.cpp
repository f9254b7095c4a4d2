/*
 * Paints the body of a note along an outline chosen by name, and works out how much of the note is
 * left for its title. Two routes exist side by side: the overloads that take a drawing context ask
 * Outline() for a fresh path object and let it clip, stroke or fill, while those for the older
 * port use regions and frames of the rectangle. The oval has no path object and overrides the
 * context calls itself. Draw ties the steps together in a fixed order (shadow, border, pattern,
 * image), with nested saved states that keep the shadow and pen from reaching the later steps.
 */
#include "map/drawing/Shape.h"

#include <algorithm>
#include <cmath>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/StDC.h"
#include "foundation/geometry/SRectImpl.h"
#include "foundation/geometry/ShapePath.h"
#include "map/LayoutInfo.h"
#include "map/drawing/BarGauge.h"
#include "map/drawing/DropShadow.h"
#include "map/drawing/Fills.h"
#include "map/drawing/SShape.h"
#include "model/notes/Node.h"

// The match is exact and case-sensitive, so "Oval" or an empty name gives null and the caller has
// to draw a rectangle itself. The note is passed on to the three leaf shapes alone, whose
// constructor also accepts null.
std::unique_ptr<Shape> Shape::Create(const std::string& name, const Node* note, const SRect& r) {
  if (name == "oval") return std::make_unique<OvalShape>(r);
  if (name == "diamond") return std::make_unique<DiamondShape>(r);
  if (name == "left tag") return std::make_unique<TagLeftShape>(r);
  if (name == "right tag") return std::make_unique<TagRightShape>(r);
  if (name == "hex") return std::make_unique<BiTagShape>(r);
  if (name == "lozenge") return std::make_unique<LozengeShape>(r);
  if (name == "bubble") return std::make_unique<BubbleShape>(r);
  if (name == "cloud") return std::make_unique<CloudShape>(r);
  if (name == "leaf") return std::make_unique<LeafShape>(note, r);
  if (name == "lotus") return std::make_unique<LotusShape>(note, r);
  if (name == "banner") return std::make_unique<BannerShape>(note, r);
  return nullptr;
}

// Null is a valid answer, and the oval keeps it. Clip, Frame and Fill below test for it, and a new
// caller must too.
std::unique_ptr<SShape> Shape::Outline() const {
  return nullptr;
}

void Shape::Clip(DC* dc) const {
  if (const std::unique_ptr<SShape> outline = Outline()) outline->Clip(dc);
}

void Shape::Frame(DC* dc) const {
  if (const std::unique_ptr<SShape> outline = Outline()) outline->Frame(dc);
}

void Shape::Fill(DC* dc) const {
  if (const std::unique_ptr<SShape> outline = Outline()) outline->Fill(dc);
}

void Shape::Draw(DC* dc, const LayoutInfo* info, double opacity, Fills* fills) const {
  if (dc == nullptr || dc->IsQuickdraw() || info == nullptr || info->note == nullptr) return;
  const Node* note = info->note;
  StDrawingState state(dc);
  const PColor color = note->GetColor("Color");
  // Tested by the attribute's text, not by the colour. A transparent note still gets its border,
  // but no shadow, pattern or image.
  const bool transparent = note->GetString("Color") == "transparent";
  GetBorderColor(note).Stroke(dc, 1.0);
  if (!transparent) {
    // The shadow is cast by a fill that the body then covers.
    StDrawingState shadow(dc);
    // The inner state ends with this block, so the shadow is gone before the border is stroked;
    // otherwise the border would cast one as well.
    SetShadow(dc, info);
    PColor::GetBackground().Fill(dc, opacity);
    Fill(dc);
  }
  // The border goes down before the body. A stroke centred on the outline is then half covered by
  // the fills that follow: with an opaque body, a pen of 4 shows about 2 pixels outside.
  const int border = ScaledBorder(info);
  if (border > 0 && CanDrawBorder(opacity)) {
    StDrawingState stroke(dc);
    dc->PenSize(border);
    dc->Dash(note->GetDouble("BorderDash"));
    Frame(dc);
  }
  if (transparent) return;
  color.Fill(dc, opacity);
  dc->Opacity(opacity);
  // The clip has to come after the border, part of which lies outside the outline, and before the
  // two fills, which paint whole rectangles and get their form from this clip alone.
  Clip(dc);
  FillWithGradient(dc, info);
  DrawFill(dc, info, fills, opacity);
}

void Shape::FillWithGradient(DC* dc, const LayoutInfo* info) const {
  const Node* note = info->note;
  const std::string pattern = note->GetString("Pattern");
  const PColor color = note->GetColor("Color"), color2 = note->GetColor("Color2");
  // Plots are never drawn in shaped notes.
  if (BarGauge::IsBarPattern(pattern)) return BarGauge(note, pattern).Draw(dc, r_, color, color2);
  // A false result from GradientFill means that it painted no pattern, and the plain colour takes
  // its place.
  if (!r_.GradientFill(dc, pattern, color, color2)) r_.Fill(dc, color, 1.0);
}

void Shape::DrawFill(DC* dc, const LayoutInfo* info, Fills* fills, double opacity) const {
  if (fills == nullptr) return;
  SRect r = info->frame;
  const int border = ScaledBorder(info);
  // Leaves the border free on all four sides. A frame 20 wide with a border of 9 has 2 left, below
  // the minimum of 4, and gets no image.
  r.Inset(border, border);
  if (r.Width() < 4 || r.Height() < 4) return;
  const std::string name = info->note->GetString("Fill");
  if (name.empty()) return;
  StDrawingState state(dc);
  dc->Opacity(info->note->GetDouble("FillOpacity") * opacity);
  fills->Draw(dc, name, r);
}

PColor Shape::GetBorderColor(const Node* note) const {
  if (note->GetString("BorderColor") == "automatic") return note->GetColor("Color");
  return note->GetColor("BorderColor");
}

// The bevel and zero tests come before the container test, so a borderless note stays borderless
// inside a container. Scale 36 keeps the width as given: a border of 3 at scale 24 gives 2, and a
// border of 1 at scale 12 rounds to 0 and is not drawn.
int Shape::ScaledBorder(const LayoutInfo* info) const {
  const Node* note = info->note;
  if (note->GetString("BorderBevel") == "none") return 0;
  const long border = note->GetLong("Border");
  if (border == 0) return 0;
  if (info->inside) return 1;
  return std::max(0, int(std::lround(border * info->layoutScale / 36)));
}

void Shape::SetShadow(DC* dc, const LayoutInfo* info) const {
  if (info->note->IsAdornment()) return;
  DropShadow::Set(dc, info);
}

namespace {

// The port's region of the rounded outlines.
ShapePath LozengeRegion(const SRect& r) {
  // Caps the corner's width at a quarter of the rectangle's, so that a narrow note keeps a
  // straight stretch: 60 by 40 gives min(15, 20) = 15.
  const double c = std::min(r.Width() / 4, r.Height() / 2);
  return ShapePath::RoundedRect(r, c, r.Height() / 2.0);
}

void FrameLozengeRegion(const SRect& r) {
  r.FrameRounded(2 * std::min(r.Width() / 4, r.Height() / 2));
}

}  // namespace

void OvalShape::Clip(StClipRgnState& saved) const {
  r_.ClipOval(saved);
}

void OvalShape::Frame() const {
  r_.FrameOval();
}

// Declaring just the port's forms of Clip and Frame hides the context forms for calls made on this
// type; reach those through a Shape pointer or reference. The tags, lozenge, bubble and leaf do
// the same.
void DiamondShape::Clip(StClipRgnState& saved) const {
  r_.ClipDiamond(saved);
}

void DiamondShape::Frame() const {
  r_.FrameDiamond();
}

void TagLeftShape::Clip(StClipRgnState& saved) const {
  r_.ClipLeftTag(saved);
}

void TagLeftShape::Frame() const {
  r_.FrameLeftTag();
}

void TagRightShape::Clip(StClipRgnState& saved) const {
  r_.ClipRightTag(saved);
}

void TagRightShape::Frame() const {
  r_.FrameRightTag();
}

// The hexagon inherits this and the frame below, so on the older port it has the lozenge's
// outline.
void LozengeShape::Clip(StClipRgnState&) const {
  SRect::Impl().Clip(LozengeRegion(r_));
}

void LozengeShape::Frame() const {
  FrameLozengeRegion(r_);
}

// Covers the full height, without the tail that the context's outline has. The cloud inherits it.
void BubbleShape::Clip(StClipRgnState&) const {
  SRect::Impl().Clip(LozengeRegion(r_));
}

void BubbleShape::Frame() const {
  FrameLozengeRegion(r_);
}

// With no path object behind it, the oval makes its own test for a null or older context here and
// in the two methods below.
void OvalShape::Clip(DC* dc) const {
  if (dc != nullptr && !dc->IsQuickdraw()) r_.ClipOval(dc);
}

void OvalShape::Frame(DC* dc) const {
  if (dc != nullptr && !dc->IsQuickdraw()) r_.FrameOval(dc);
}

void OvalShape::Fill(DC* dc) const {
  if (dc != nullptr && !dc->IsQuickdraw()) r_.PaintOval(dc);
}

namespace {

// r with its left and right edges moved in.
SRect Narrowed(SRect r, std::int32_t left, std::int32_t right) {
  r.SetLeft(r.Left() + left);
  r.SetRight(r.Right() - right);
  return r;
}

// Half of the smaller of the width less 5 and half the height: 100 by 40 gives min(95, 20) / 2 =
// 10.
std::int32_t TagInset(const SRect& r) {
  return std::int32_t(std::min<long>(r.Width() - 5, std::lround(r.Height() * 0.5)) / 2);
}

}  // namespace

SRect DiamondShape::AdjustTitleRect(const SRect& r) const {
  return Narrowed(r, r.Width() / 6, r.Width() / 6);
}

std::unique_ptr<SShape> DiamondShape::Outline() const {
  return std::make_unique<SDiamondShape>(r_);
}

SRect TagLeftShape::AdjustTitleRect(const SRect& r) const {
  return Narrowed(r, TagInset(r), 0);
}

std::unique_ptr<SShape> TagLeftShape::Outline() const {
  return std::make_unique<SLeftTagShape>(r_);
}

SRect TagRightShape::AdjustTitleRect(const SRect& r) const {
  return Narrowed(r, 0, TagInset(r));
}

std::unique_ptr<SShape> TagRightShape::Outline() const {
  return std::make_unique<SRightTagShape>(r_);
}

SRect LozengeShape::AdjustTitleRect(const SRect& r) const {
  return Narrowed(r, r.Width() / 8, r.Width() / 8);
}

std::unique_ptr<SShape> LozengeShape::Outline() const {
  return std::make_unique<SLozengeShape>(r_);
}

std::unique_ptr<SShape> BiTagShape::Outline() const {
  return std::make_unique<SBiTagShape>(r_);
}

// Takes an eighth off each side and stops at 80% of the height, where the tail begins: 80 by 50
// leaves 60 by 40.
SRect BubbleShape::AdjustTitleRect(const SRect& r) const {
  SRect title = Narrowed(r, r.Width() / 8, r.Width() / 8);
  title.SetBottom(title.Top() + std::int32_t(r.Height() * 0.8));
  return title;
}

std::unique_ptr<SShape> BubbleShape::Outline() const {
  return std::make_unique<SBubbleShape>(r_);
}

std::unique_ptr<SShape> CloudShape::Outline() const {
  return std::make_unique<SCloudShape>(r_);
}

// Reads the attributes once, so later changes to the note do not reach this shape. Without a note,
// base and tip are 0.5, the bend is 0 and the direction is false.
LeafShape::LeafShape(const Node* note, const SRect& r)
    : Shape(r),
      base_(note != nullptr ? note->GetDouble("LeafBase") : 0.5),
      tip_(note != nullptr ? note->GetDouble("LeafTip") : 0.5),
      bend_(note != nullptr ? note->GetDouble("LeafBend") : 0),
      direction_(note != nullptr && note->GetBoolean("LeafDirection")) {}

namespace {

// The rectangle inset by the base's share of each side; an inset that crosses
// leaves no region at all (at the default base of 0.5 it always does).
SRect LeafRegion(const SRect& r, double base) {
  // A base of 0.25 on 100 by 40 takes 25 and 10 off each side and leaves 50 by 20.
  const auto dh = std::int32_t(base * r.Width()), dv = std::int32_t(base * r.Height());
  return SRect(r.Left() + dh, r.Top() + dv, r.Right() - dh, r.Bottom() - dv);
}

}  // namespace

void LeafShape::Clip(StClipRgnState&) const {
  const SRect region = LeafRegion(r_, base_);
  if (region.IsEmpty()) {
    // A figure of no area: nothing shows through.
    const SPoint corner = r_.TopLeft();
    // Two points enclose nothing. Returning without a clip would instead leave the caller's wider
    // one in force.
    return SRect::Impl().Clip(ShapePath::Polygon({corner, SPoint(corner.h + 1, corner.v)}));
  }
  SRect::Impl().Clip(ShapePath::Polygon({region.TopLeft(), region.TopRight(), region.BotRight(),
                                         region.BotLeft()}));
}

void LeafShape::Frame() const {
  const SRect region = LeafRegion(r_, base_);
  if (!region.IsEmpty()) region.Frame();
}

// Moves the sides only, and the right edge is measured from the new left one, so the order counts.
// For a rectangle from 0 to 100 with base and tip at 0.5, the title runs from 12 to 89 with the
// direction set and from 8 to 88 without.
SRect LeafShape::AdjustTitleRect(const SRect& r) const {
  const double w = r.Width();
  double left = 0, right = 0;
  if (direction_) {
    left = r.Left() + (1 - tip_) * 0.25 * w;
    right = r.Right() - 0.25 * base_ * (r.Right() - left);
  } else {
    left = r.Left() + (base_ / 6) * w;
    right = r.Right() - 0.25 * (1 - tip_) * (r.Right() - left);
  }
  SRect title = r;
  title.SetLeft(std::int32_t(left));
  title.SetRight(std::int32_t(right));
  return title;
}

std::unique_ptr<SShape> LeafShape::Outline() const {
  return std::make_unique<SLeafShape>(r_, base_, tip_, bend_, direction_);
}

SRect LotusShape::AdjustTitleRect(const SRect& r) const {
  SRect title = r;
  if (direction_) {
    title.SetLeft(std::int32_t(r.Left() + r.Width() * 0.25));
  } else {
    title.SetLeft(std::int32_t(r.Left() + r.Width() * 0.15));
    // Uses the left edge just moved: from 0 to 100, the left becomes 15 and the right 100 - 0.15 ×
    // 85 = 87.25, cut to 87.
    title.SetRight(std::int32_t(r.Right() - 0.15 * (r.Right() - title.Left())));
  }
  return title;
}

std::unique_ptr<SShape> LotusShape::Outline() const {
  return std::make_unique<SLotusShape>(r_, base_, tip_, bend_, direction_);
}

std::unique_ptr<SShape> BannerShape::Outline() const {
  return std::make_unique<SBannerShape>(r_, base_, tip_, bend_, direction_);
}
