// TovraMapDrawingPolicy: where the parts of a drawn note lie, the hover tip, the
// colours and the predicates the painting steps ask.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StColorPenState.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/PartCode.h"
#include "map/drawing/DropShadow.h"
#include "map/drawing/QuietEvaluation.h"
#include "map/drawing/SShape.h"
#include "map/drawing/Shape.h"
#include "map/drawing/TovraMapDrawingPolicy.h"
#include "model/document/Hypertext.h"
#include "model/notes/Node.h"
#include "model/seams/EditingActions.h"

namespace {

// A hover title is never measured taller than this.
const int kTallestHoverText = 10000;
// Beyond the frame: the selection's handles (the bottom one lower), and the
// pixels an antialiased edge or a stroke's half touches.
const int kHandleReach = 6;
const int kLowHandleReach = 9;
const int kEdgeReach = 2;
// Pen widths a miter reaches from its corner at the contexts' miter limit of
// 10 (a limit counts whole pen widths).
const int kMiterReach = 10;

// A rectangle in 64 bits, grown to hold others: nothing here wraps.
struct Extent {
  std::int64_t left, top, right, bottom;

  explicit Extent(const SRect& r) : left(r.Left()), top(r.Top()), right(r.Right()), bottom(r.Bottom()) {}
  // An empty rectangle is passed over, because its coordinates would still drag the edges towards
  // wherever it lies. Callers can therefore hand in a part the note may not have.
  void Hold(const SRect& r) {
    if (r.IsEmpty()) return;
    left = std::min<std::int64_t>(left, r.Left());
    top = std::min<std::int64_t>(top, r.Top());
    right = std::max<std::int64_t>(right, r.Right());
    bottom = std::max<std::int64_t>(bottom, r.Bottom());
  }
  void Widen(std::int64_t by) {
    left -= by;
    top -= by;
    right += by;
    bottom += by;
  }
};

// An overhang is a distance, so the result is kept between 0 and INT32_MAX: -3 becomes 0, and a
// sum too large for 32 bits becomes the largest value instead of wrapping.
std::int32_t Beyond(std::int64_t amount) {
  return std::int32_t(std::clamp<std::int64_t>(amount, 0, INT32_MAX));
}

// Rounds every edge away from the middle, so no partly covered pixel is lost. With x 10.3 and
// width 5.4 the edges 10.3 and 15.7 become 10 and 16.
SRect Outward(const FRect& r) {
  const auto at = [](double edge) { return Coordinates::Truncate(std::floor(edge)); };
  const auto to = [](double edge) { return Coordinates::Truncate(std::ceil(edge)); };
  return SRect(at(r.x), at(r.y), to(r.x + r.width), to(r.y + r.height));
}

}  // namespace

// Gathers the areas the painting steps can touch into one extent, then measures how far that
// extent passes the frame and title on each side. Something painted outside those areas would not
// be counted, so a new part that sticks out of the note has to be held here as well.
LayoutInfo::Overhang TovraMapDrawingPolicy::Overhang(const LayoutInfo& info) const {
  const Node* note = info.note;
  if (note == nullptr) return DrawingPolicy::Overhang(info);
  const SRect& frame = info.frame;
  Extent base(frame);
  // The title belongs to the base, so a title that sticks out is not overhang itself. With the
  // frame ending at 100 and the title at 120, the right overhang is counted from 120.
  base.Hold(info.titleRect);
  // The body: the frame, or the outline of a shaped note, which may bulge.
  Extent body = base;
  const bool collection = note->HasChildren() || note->IsAgent();
  std::unique_ptr<SShape> outline;
  // Agents and containers take the collection outline whatever their Shape says. For other notes
  // Shape::Create may give nothing, and a null outline then selects the plain rectangle's border
  // rule below.
  if (collection) {
    outline = CollectionOutline(note, frame, note->IsAgent());
  } else if (const std::unique_ptr<Shape> shape = Shape::Create(note->GetString("Shape"), note, frame)) {
    outline = shape->Outline();
  }
  if (outline != nullptr && !outline->Outline().IsEmpty()) body.Hold(Outward(outline->Outline().Bounds()));
  Extent reach = body;
  // A border's stroke lies half outside a rectangle; at an outline's sharp
  // corner its miter reaches out as far as the context's limit lets it.
  const std::int64_t border = std::abs(std::int64_t(ScaledBorder(&info)));
  // With a border of 3, a note without an outline grows by (3 + 1) / 2 + 2 = 4 pixels, the half
  // stroke being rounded up. With an outline it grows by 3 * 10 + 2 = 32, to cover the longest
  // miter.
  reach.Widen((outline != nullptr ? border * kMiterReach : (border + 1) / 2) + kEdgeReach);
  // The shadow of a dashed or translucent border's stroke falls too.
  const auto edge = [](std::int64_t value) {
    // The extent is 64 bits wide but SRect is built from 32-bit edges, so an edge past the range
    // is pinned to the limit and cannot reappear on the opposite side.
    return std::int32_t(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
  };
  // The shadow is worked out from the body already widened by its border, so this has to come
  // after Widen. The handles and widgets are held later and so add nothing to the area the shadow
  // is derived from.
  reach.Hold(DropShadow::Reach(
      info, SRect(edge(reach.left), edge(reach.top), edge(reach.right), edge(reach.bottom))));
  SRect handles = frame;
  handles.Inflate(kHandleReach, kHandleReach);
  handles.SetBottom(Coordinates::Wrap(std::int64_t(frame.Bottom()) + kLowHandleReach));
  reach.Hold(handles);
  // A strip below the frame, one line of text deep: with a text size of 12 it reaches 12 + 2 + 2 =
  // 16 pixels down, further than the bottom handle.
  reach.Hold(SRect(frame.Left(), frame.Bottom(), frame.Right(),
                   Coordinates::Wrap(std::int64_t(frame.Bottom()) + GetTextSize() + 2 + kEdgeReach)));
  const NoteGeometry geometry = Geometry(&info);
  for (SRect widget : {geometry.LeafWidgetRect(frame), geometry.LeafShapeWidgetRect(frame),
                       geometry.LeafDirectionWidgetRect(frame)}) {
    // This test must come before Inflate: an empty rectangle grown by 2 on each side is no longer
    // empty, and Hold would then count a widget that is not there.
    if (widget.IsEmpty()) continue;
    widget.Inflate(kEdgeReach, kEdgeReach);
    reach.Hold(widget);
  }
  if (!note->GetString("Badge").empty()) {
    const int border = ScaledBorder(&info);
    SRect inside = frame;
    inside.Inset(border, border);
    SRect overlay = BodyRect(&info, frame);
    overlay.Inset(border, border);
    // The badge is placed relative to the box it is given, and the painting steps do not all give
    // the same one: BodyOverlay, for instance, passes the body inset by the border. Holding the
    // badge for all three boxes covers whichever is used.
    for (const SRect& within : {frame, inside, overlay}) reach.Hold(BadgeRect(&info, within));
  }
  return {Beyond(base.left - reach.left), Beyond(base.top - reach.top),
          Beyond(reach.right - base.right), Beyond(reach.bottom - base.bottom)};
}

// Builds the geometry anew for each question, so the answer follows the note's present attributes
// and the current border and text size. The record must not be null; a record without a note is
// allowed and simply gets no shaped title.
NoteGeometry TovraMapDrawingPolicy::Geometry(const LayoutInfo* info) const {
  NoteGeometry::Look look{ScaledBorder(info), GetTextSize(), nullptr};
  const Node* note = info->note;
  if (note != nullptr && !note->HasChildren() && !note->IsAgent() && !note->IsAdornment()) {
    const std::string shape = note->GetString("Shape");
    if (!shape.empty() && shape != "rectangle") {
      // The shape is made only when the title's place is asked for, with the rectangle known by
      // then. The name is captured by value but the note by pointer, so the geometry must not
      // outlive the note. A name Shape::Create does not know leaves the rectangle unchanged.
      look.shapeTitle = [note, shape](const SRect& r) {
        const std::unique_ptr<Shape> outline = Shape::Create(shape, note, r);
        return outline != nullptr ? outline->AdjustTitleRect(r) : r;
      };
    }
  }
  return NoteGeometry(*info, std::move(look));
}

int TovraMapDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap& map,
                                   const SPoint& point) {
  if (info == nullptr) return BackgroundPart();
  return Geometry(info).PartAt(point);
}

bool TovraMapDrawingPolicy::PartIsOutsideBody(int part) const {
  switch (part) {
    case PartCode::kPrototypeTab:
    case PartCode::kLeafWidget:
    case PartCode::kLeafShapeWidget:
    case PartCode::kLeafDirectionWidget:
      return true;
    default:
      return DrawingPolicy::PartIsOutsideBody(part);
  }
}

int TovraMapDrawingPolicy::BackgroundPart() const { return PartCode::kBackground; }

int TovraMapDrawingPolicy::TitleBarHeight(const LayoutInfo* info) const {
  return Geometry(info).TitleBarHeight();
}

// The bar comes from the record alone and the rectangle passed in has no effect. TitleRect works
// the same way and falls back on its rectangle only when there is no record, so neither can be
// used to try out another frame.
SRect TovraMapDrawingPolicy::TitleBarRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).TitleBarRect();
}

SRect TovraMapDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& rect) const {
  return info != nullptr ? Geometry(info).TitleRect() : rect;
}

SRect TovraMapDrawingPolicy::BodyRect(const LayoutInfo* info, const SRect& rect) const {
  return info != nullptr ? Geometry(info).BodyRect(rect) : rect;
}

SRect TovraMapDrawingPolicy::BadgeRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).BadgeRect(rect);
}

SRect TovraMapDrawingPolicy::AdornmentBadgeRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).AdornmentBadgeRect(rect);
}

SRect TovraMapDrawingPolicy::PrototypeRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).PrototypeRect(rect);
}

SRect TovraMapDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& rect) const {
  if (info == nullptr) return NoteGeometry::NoWidget();
  return Geometry(info).LinkWidgetRect(rect);
}

SRect TovraMapDrawingPolicy::GetLockWidgetRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).LockWidgetRect(rect);
}

SRect TovraMapDrawingPolicy::GetStickyWidgetRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).StickyWidgetRect(rect);
}

SRect TovraMapDrawingPolicy::GetLeafWidgetRect(const LayoutInfo* info, const SRect& rect) const {
  return Geometry(info).LeafWidgetRect(rect);
}

SRect TovraMapDrawingPolicy::GetLeafDirectionWidgetRect(const LayoutInfo* info,
                                                        const SRect& rect) const {
  return Geometry(info).LeafDirectionWidgetRect(rect);
}

SRect TovraMapDrawingPolicy::GetLeafShapeWidgetRect(const LayoutInfo* info,
                                                    const SRect& rect) const {
  return Geometry(info).LeafShapeWidgetRect(rect);
}

SRect TovraMapDrawingPolicy::ResizeHandleRect(const Node* note, const SRect& rect, int i) const {
  return NoteGeometry::ResizeHandleRect(rect, i);
}

// Inside a container the size is cut to 85 percent and truncated: 14 gives 11.9 and so 11.
// TextDrawingBox and DrawingText both measure with this size and have to agree on it.
int TovraMapDrawingPolicy::BodyFontSize(const LayoutInfo* info) const {
  const int size = info->note->MapBodyFontSize(info->layoutScale);
  return info->inside ? int(size * 0.85) : size;
}

SRect TovraMapDrawingPolicy::TextDrawingBox(const LayoutInfo* info, const SRect& rect) const {
  SRect box = rect;
  if (info == nullptr || info->note == nullptr) return box;
  const int size = BodyFontSize(info);
  // Small text gets half its size as a gap below the title, larger text none. With the top at 100
  // and a title offset of 20, size 12 starts at 126 and size 15 at 120.
  int top = rect.Top() + info->titleOffset + (size <= 14 ? size / 2 : 0);
  // A title that fills the note would push the top past the bottom edge, so 4 pixels of height are
  // always left.
  box.SetTop(std::min(top, rect.Bottom() - 4));
  const int border = ScaledBorder(info);
  // The inset takes 2 pixels from top and bottom and half the border from each side. Both tests
  // make sure something remains: a box exactly 4 high would vanish, and so might one no wider than
  // its border.
  if (border < box.Width() && box.Height() > 4) box.Inset(border / 2, 2);
  return box;
}

bool TovraMapDrawingPolicy::DrawingText(const LayoutInfo* info, const SRect& rect) const {
  if (info == nullptr || info->inside || info->note == nullptr) return false;
  const Node* note = info->note;
  if (note->IsAdornment() || !IsRectangular(note)) return false;
  if (!note->HasText() && !HasTable(info)) return false;
  const int size = BodyFontSize(info);
  if (size < 2) return false;
  const SRect box = TextDrawingBox(info, rect);
  // A short text needs room for one line, a longer one for three lines or for one wide line. At
  // size 10, up to 26 bytes need a width of 20 and a box height of 10; more need a height of 30,
  // or 10 with a width of 210. A table without text has length 0 and follows the short rule.
  if (note->GetText().size() <= 26) return rect.Width() >= 2 * size && box.Height() >= size;
  return box.Height() >= 3 * size || (box.Height() >= size && rect.Width() >= 21 * size);
}

bool TovraMapDrawingPolicy::IsRectangular(const Node* note) const {
  if (note == nullptr) return false;
  // A container counts as rectangular even when its Shape attribute names something else, so this
  // test has to precede the reading of Shape.
  if (note->IsContainer()) return true;
  const std::string shape = note->GetString("Shape");
  return shape.empty() || shape == "rectangle";
}

bool TovraMapDrawingPolicy::IsTransparent(const Node* note, const std::string& attribute) const {
  return note != nullptr && note->GetString(attribute) == "transparent";
}

bool TovraMapDrawingPolicy::IsAutomatic(const Node* note, const std::string& attribute) const {
  return note != nullptr && note->GetString(attribute) == "automatic";
}

bool TovraMapDrawingPolicy::HasPrototypeTab(const LayoutInfo* info) const {
  const Node* note = info != nullptr ? info->note : nullptr;
  return note != nullptr && note->GetHypertext() != nullptr &&
         note->GetHypertext()->UsingPrototypes();
}

bool TovraMapDrawingPolicy::HasTable(const LayoutInfo* info) const {
  const Node* note = info != nullptr ? info->note : nullptr;
  return note != nullptr && !note->GetString("TableExpression").empty() &&
         note->GetOriginal()->HasChildren();
}

std::string TovraMapDrawingPolicy::GetText(const LayoutInfo* info) const {
  const std::string text = info->note->GetText();
  std::string doubled;
  doubled.reserve(text.size());
  for (char c : text) {
    doubled += c;
    // Only a carriage return counts as a paragraph break, so "a\rb" becomes "a\r\rb" while a line
    // feed is copied once.
    if (c == '\r') doubled += c;
  }
  return doubled;
}

PColor TovraMapDrawingPolicy::GetFontColor(const Node* note) const {
  return ChooseTextColor(note, note->GetColor("Color"));
}

PColor TovraMapDrawingPolicy::GetBackgroundColor(const Node* note, const Node* parent) const {
  return note->GetColor("Color");
}

PColor TovraMapDrawingPolicy::BlendedTextColor(const Node* note, const PColor& color) const {
  // With a transparent NameColor the lighter and darker candidates are derived from the background
  // instead of the given colour.
  const PColor base = IsTransparent(note, "NameColor") ? PColor::GetBackground() : color;
  return ChooseTextColor(note, color, base.Lighter(2), base.Darker(2));
}

PColor TovraMapDrawingPolicy::BodyTextColor(const Node* note, const PColor& color) const {
  if (note == nullptr) return BlendedTextColor(note, color);
  const std::string chosen = note->GetString("MapBodyTextColor");
  // Both spellings mean automatic here, whereas IsAutomatic accepts only the longer one and could
  // not replace this test.
  if (chosen == "auto" || chosen == "automatic") return BlendedTextColor(note, color);
  return note->GetColor("MapBodyTextColor");
}

int TovraMapDrawingPolicy::ChooseAlignment(const Node* note) const {
  return note->GetNameAlignment();
}

double TovraMapDrawingPolicy::Opacity(const LayoutInfo* info) const {
  if (info == nullptr || info->note == nullptr) return 1;
  // The attribute is a percentage. A note at 80 gives 0.8, and outside the neighbourhood at the
  // default factor of 0.25 it gives 0.2.
  const double opacity = info->note->GetDouble("Opacity") / 100;
  return info->inNeighborhood ? opacity : opacity * neighborhoodOpacity_;
}

void TovraMapDrawingPolicy::ExpandHorizontal(LayoutInfo* info) {
  if (info == nullptr || info->inside || info->note == nullptr) return;
  // Only the width is computed; the note's own height is passed back unchanged so that Resize can
  // tell whether anything differs. ExpandVertical does the reverse.
  Resize(info, GetWidthFor(info, info->frame, int(info->layoutScale)), info->note->GetHeight());
}

// An agent's or a container's height is its own choice: grown down it would
// spread over its neighbours.
void TovraMapDrawingPolicy::ExpandVertical(LayoutInfo* info) {
  if (info == nullptr || info->inside || info->note == nullptr) return;
  if (info->note->IsAgent() || info->note->HasChildren()) return;
  Resize(info, info->note->GetWidth(), GetHeightFor(info, info->frame, int(info->layoutScale)));
}

// A size the note has already makes no edit to take back.
void TovraMapDrawingPolicy::Resize(LayoutInfo* info, double width, double height) {
  if (width == info->note->GetWidth() && height == info->note->GetHeight()) return;
  EditingActions* editing = EditingActions::Installed();
  if (editing == nullptr) return;
  // The frame's corner is given twice because fitting the title changes the size and leaves the
  // top left where it is.
  editing->ResizeNode(info->note, width, height, info->frame.TopLeft(), info->frame.TopLeft(),
                      info->layoutScale);
}

void TovraMapDrawingPolicy::FontSizeFactor(Node* note, int size) {
  if (note != nullptr) note->SetDouble("MapTextSize", size);
}

bool TovraMapDrawingPolicy::CanHover(LayoutInfo* info) const {
  return info != nullptr && info->note != nullptr &&
         !info->note->GetString("HoverExpression").empty();
}

// This changes the current context's font and does not put it back, so callers hold a
// StDrawingState around it, as HoverRect does.
void TovraMapDrawingPolicy::HoverFont(const LayoutInfo* info) const {
  ChooseFont(info->note).Use(GetDC(), TextSize(info->note));
}

SRect TovraMapDrawingPolicy::HoverRect(LayoutInfo* info, const SRect& bounds) const {
  if (info == nullptr || info->note == nullptr) return SRect();
  // A rectangle already stored in the record wins over measuring. Hover clears it first for that
  // reason.
  if (!info->hoverRect.IsEmpty()) return info->hoverRect;
  const QuietEvaluation quiet;
  DC* dc = GetDC();
  StDrawingState state(dc);
  HoverFont(info);
  const UnicodeString title(info->note->HoverTitle(), true);
  const int width = SRect().Measure(dc, title);
  // The width is measured on one line; the geometry asks for the height through the callback once
  // it has settled how wide the tip may be. The callback refers to the local title, so it must not
  // be kept after this call.
  return Geometry(info).HoverRect(bounds, width, [dc, &title](int across) {
    return SRect(0, 0, across, kTallestHoverText).NeededHeight(dc, title);
  });
}

void TovraMapDrawingPolicy::Hover(LayoutInfo* info, const SRect& bounds) {
  if (info == nullptr || info->note == nullptr) return;
  const QuietEvaluation quiet;
  DC* dc = GetDC();
  StDrawingState state(dc);
  info->hoverRect = SRect();
  const SRect tip = HoverRect(info, bounds);
  {
    // The inner state confines the shadow and the half-transparent fill to the tip's box. Without
    // it the title would be drawn with the same shadow.
    StDrawingState shadow(dc);
    dc->Shadow(5, -5, 10, PColor(0x4000, 0x4000, 0x4000));
    PColor::Black().Fill(dc, 0.5);
    tip.Fill(dc);
  }
  StColorPenState colors;
  PColor::White().Foreground();
  PColor::White().Fill(dc, 1);
  const std::unique_ptr<TextBoxStyle> style =
      CreateStyleFor(info, TextSize(info->note), 0);
  SRect text = tip;
  text.Inset(5, 5);
  // The clip is the tip less a margin of 5 pixels, so a title too long for the tip is cut off
  // there and does not run over the map.
  text.Clip(dc);
  text.Draw(dc, UnicodeString(info->note->HoverTitle(), true), 0, style.get());
}
