/*
 * Paints a timeline from the figures kept in the map's `timeline` record and in each note's
 * LayoutInfo, and tells which part of a note or which band label a point hits. DrawBackground lays
 * down columns, bands and guides and stores the date attribute names that the drag readouts use;
 * Start adds grid lines and markers, DrawNode paints one note, and Finish adds the shadows at the
 * edges. Painting and hit tests share the same rectangle helpers, so changing one of these moves
 * both the picture and the place that answers to it.
 */
#include "otherviews/timeline/TimelineDrawingPolicy.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "foundation/drawing/DC.h"
#include "foundation/drawing/SFont.h"
#include "foundation/drawing/StDC.h"
#include "foundation/drawing/TextBoxStyle.h"
#include "foundation/text/ArgList.h"
#include "foundation/text/UnicodeString.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "map/PartCode.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"

namespace {

const PColor kNoDateFill(57344, 57344, 65535);
const PColor kOutOfRangeFill(62464, 62464, 62464);
const PColor kGuide(16383, 32767, 65535);
const PColor kReadout(39168, 52428, 52428);
const PColor kRed(65535, 0, 0);
const PColor kShadowGrey(40960, 40960, 40960);
const PColor kHighlight = PColor(61166, 61166, 61166).Darker(0.1);
constexpr double kCaptionShade = 0.1;
constexpr int kCaptionSize = 11;
constexpr std::int32_t kCaptionTop = 8;
constexpr std::int32_t kCaptionHeight = 20;
constexpr std::int32_t kBandOverlap = 10;
constexpr std::int32_t kLabelIndent = 10;
constexpr std::int32_t kLabelTop = 2;
constexpr std::int32_t kLabelRoom = 50;
constexpr std::int32_t kBandReach = 500;
constexpr std::int32_t kLabelAreaBottom = 9999;
constexpr std::size_t kFewBands = 5;
constexpr std::int32_t kWidgetSize = 16;
constexpr std::int32_t kTitleIndent = 4;
constexpr std::int32_t kBadgedTitleIndent = 20;
constexpr std::int32_t kSmallestTitle = 8;
constexpr int kSmallestText = 8;
constexpr double kAdornmentTextFactor = 1.5;
constexpr double kMarkerAlpha = 0.3;
constexpr double kTickHeight = 5;
constexpr double kDotRadius = 2;
constexpr std::int32_t kHandleReach = 4;
constexpr std::int32_t kHandleHalfHeight = 2;
constexpr std::int32_t kHandleSlop = 2;
constexpr double kGuideSlop = 1.1;
constexpr std::int32_t kReadoutHeight = 14;
constexpr std::int32_t kReadoutWidth = 400;
constexpr double kReadoutBothAbove = 10;
constexpr double kReadoutSideBySide = 80;
constexpr std::int32_t kReadoutGap = 16;
constexpr std::int32_t kEdgeStrip = 10;
constexpr double kEdgeBlur = 20;
constexpr double kEdgeShadow = 7;
// The four quarter circles of a dot, as cubic curves.
constexpr double kCircleHandle = 0.5523;

const Node* TrackedNote(const LayoutMap& map) { return static_cast<const Node*>(map.timeline.spare); }

// A date that was never set reads "?", so a readout is not left blank.
std::string DateText(const Node* note, const std::string& attribute) {
  const STime date = note->GetDate(attribute);
  return date.IsNever() ? "?" : date.AsExportString("l");
}

}  // namespace

// The background: the two columns, the dated area and its bands.

void TimelineDrawingPolicy::DrawBackground(LayoutMap& map, const Node* container, const SRect& rect, bool) {
  const LayoutMap::TimelineInfo& timeline = map.timeline;
  // Kept in members because DrawTrackingFeedback gets only a LayoutInfo and cannot look the names
  // up in the map.
  start_ = timeline.startAttribute.empty() ? "StartDate" : timeline.startAttribute;
  end_ = timeline.endAttribute.empty() ? "EndDate" : timeline.endAttribute;
  // Without a container the colours from the last drawing stay in use.
  if (container != nullptr) {
    background_ = container->GetColor("MapBackgroundColor");
    timelineColor_ = container->GetColor("TimelineColor");
  }
  DC* dc = GetDC();
  StDrawingState state(dc);
  const auto column = [&](double left, double right) {
    return SRect(std::int32_t(left), 0, std::int32_t(right), rect.Bottom());
  };
  const SRect noDate = column(timeline.first, timeline.second);
  if (noDate.Width() > 0) {
    noDate.Fill(dc, kNoDateFill, 1.0);
    // The fill starts at 0 but the caption hangs from the top of the drawn rectangle: with that
    // top at 200, the text box runs from 208 to 228.
    Caption(SRect(noDate.Left(), rect.Top(), noDate.Right(), rect.Bottom()), "NO DATE", kNoDateFill);
  }
  const SRect outOfRange = column(timeline.second, timeline.third);
  if (outOfRange.Width() > 0) {
    outOfRange.Fill(dc, kOutOfRangeFill, 1.0);
    Caption(SRect(outOfRange.Left(), rect.Top(), outOfRange.Right(), rect.Bottom()), "OUT OF RANGE",
            kOutOfRangeFill);
  }
  // A negative width counts as 0, which keeps the right edge from falling left of the left one.
  const SRect dated = column(timeline.third, timeline.third + std::max(timeline.fourth, 0.0));
  // The order matters: the bands are opaque, so guides drawn before them would be painted over.
  BelowBands(map, dated).Fill(dc, background_, 1.0);
  DrawBands(map, background_, dated);
  DrawGuides(map);
}

void TimelineDrawingPolicy::Caption(const SRect& column, const char* text, const PColor& fill) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  SFont().Use(dc, kCaptionSize);
  // The caption is written in a shade of its own column's fill, a tenth darker.
  fill.Darker(kCaptionShade).Fill(dc, 1.0);
  const SRect box(column.Left(), column.Top() + kCaptionTop, column.Right(),
                  column.Top() + kCaptionTop + kCaptionHeight);
  box.DrawLine(dc, UnicodeString(text, true), 1);
}

// Band labels grow in three steps with the view's text size: 20 below 9, 28 from 9 to 16, and 36
// from 17 up.
int TimelineDrawingPolicy::BandLabelSize() const {
  const int size = GetTextSize();
  if (size < 9) return 20;
  return size < 17 ? 28 : 36;
}

// A band runs from the foot of the one before to its own, both raised by 10. Bottoms of 120 and
// 240 put band 0 at 0 to 110 and band 1 at 110 to 230. A number past the last band gives a
// rectangle of no height; a negative number must not be passed, as it would index before the
// array.
SRect TimelineDrawingPolicy::BandRect(int band, const LayoutMap& map, const SRect& area) const {
  const std::vector<double>& bottoms = map.timeline.bands;
  const auto count = int(bottoms.size());
  const std::int32_t top = band == 0 || band >= count ? 0 : std::int32_t(bottoms[band - 1]) - kBandOverlap;
  const std::int32_t bottom = band >= count ? 0 : std::int32_t(bottoms[band]) - kBandOverlap;
  return SRect(area.Left(), top, area.Right() + kBandReach, bottom);
}

// The opaque bands cover the dated area from its top down to the last band's
// foot: filling under them as well would paint a whole image twice.
SRect TimelineDrawingPolicy::BelowBands(const LayoutMap& map, const SRect& area) const {
  const std::vector<double>& bottoms = map.timeline.bands;
  // Without bands, or with bottoms out of order, the last foot does not show how far down the
  // bands cover, so the whole area is filled.
  if (bottoms.empty() || !std::is_sorted(bottoms.begin(), bottoms.end())) return area;
  SRect below = area;
  // With an area from 0 to 600 and a last bottom of 240, the fill starts at 230. The clamp keeps
  // the start inside the area when the bands end above or below it.
  below.SetTop(std::clamp(BandRect(int(bottoms.size()) - 1, map, area).Bottom(), area.Top(), area.Bottom()));
  return below;
}

std::string TimelineDrawingPolicy::BandLabel(int band, const LayoutMap& map) {
  return ArgList(map.timeline.bandLabels, ';', true).at(band);
}

// The box keeps nearly the full height of its band and is 50 wider than the text. A band with an
// empty label therefore still has a box 50 wide, which BandLabelHitBy can find though DrawBands
// writes nothing there.
SRect TimelineDrawingPolicy::BandLabelRect(int band, const LayoutMap& map, const SRect& area) const {
  SRect r = BandRect(band, map, area);
  r.SetLeft(r.Left() + kLabelIndent);
  r.SetTop(r.Top() + kLabelTop);
  SFont font;
  font.Size(BandLabelSize());
  const std::string label = BandLabel(band, map);
  const int width = label.empty() ? 0 : font.NeededWidth(UnicodeString(label, true));
  r.SetRight(r.Left() + width + kLabelRoom);
  return r;
}

// Answers the band's number plus one, so that 0 can mean no label; GetPart takes the one off
// again.
int TimelineDrawingPolicy::BandLabelHitBy(const SPoint& point, const LayoutMap& map) const {
  const std::int32_t datedLeft = std::int32_t(map.timeline.third);
  const SRect area(0, 0, std::int32_t(map.timeline.third + map.timeline.fourth), kLabelAreaBottom);
  for (int band = 0; band < int(map.timeline.bands.size()); ++band) {
    SRect label = BandLabelRect(band, map, area);
    // The area above starts at 0, so the box must be moved to the dated area here, just as
    // DrawBands moves it, or the hits would miss the painted labels.
    label.Offset(datedLeft, 0);
    if (label.PtInRect(point)) return band + 1;
  }
  return 0;
}

PColor TimelineDrawingPolicy::BandLabelColor(const LayoutMap& map, const PColor& base, int band) const {
  // The label starts from the same colour as the fill in DrawBands, half mixed on odd bands, and
  // is darkened to stand out: by 0.15 with up to five bands, by 0.05 with more.
  const double shade = map.timeline.bands.size() > kFewBands ? 0.05 : 0.15;
  return (band % 2 == 1 ? base.Mix(timelineColor_, 0.5) : base).Darker(shade);
}

void TimelineDrawingPolicy::DrawBands(const LayoutMap& map, const PColor& base, const SRect& area) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  const std::int32_t datedLeft = std::int32_t(map.timeline.third);
  for (int band = 0; band < int(map.timeline.bands.size()); ++band) {
    // The fill comes before the test for an empty label, so that unlabelled bands are painted too.
    BandRect(band, map, area).Fill(dc, band % 2 == 1 ? base.Mix(timelineColor_, 0.5) : base, 1.0);
    const std::string label = BandLabel(band, map);
    if (label.empty()) continue;
    SFont().Use(dc, BandLabelSize());
    BandLabelColor(map, base, band).Fill(dc, 1.0);
    SRect box = BandLabelRect(band, map, SRect(0, 0, area.Right(), area.Bottom()));
    box.Offset(datedLeft, 0);
    box.DrawLine(dc, UnicodeString(label, true), 0);
  }
}

// Over the background: grid lines, markers, and the edges' shadows.

void TimelineDrawingPolicy::Start(LayoutMap& map, const Node* container, const SRect& rect, bool) {
  if (container != nullptr) {
    timelineColor_ = container->GetColor("TimelineColor");
    tickColor_ = container->GetColor("TimelineGridColor");
  }
  DrawGridLines(map, rect);
  for (const auto& [note, info] : map) DrawTimelineMarkers(info, map, rect);
}

void TimelineDrawingPolicy::DrawGridLines(const LayoutMap& map, const SRect& rect) {
  for (const double x : map.timeline.extra) Line(x, rect.Top(), x, rect.Bottom(), tickColor_);
}

void TimelineDrawingPolicy::DrawTimelineMarkers(const LayoutInfo* info, const LayoutMap& map, const SRect& rect) {
  // Notes left of the dated area sit in one of the two side columns, where x stands for no date,
  // so they get no marker.
  if (info == nullptr || info->note == nullptr || !info->visible || info->x < map.timeline.third) return;
  // Selecting a note shows its marker even when the note does not ask for one.
  if (!info->note->GetBoolean("TimelineMarker") && !info->IsSelected()) return;
  PColor color = info->note->GetColor("Color2");
  color.SetOpacity(kMarkerAlpha);
  // Starts one pixel below the frame, clear of the note's own bar.
  Line(info->x, info->frame.Bottom() + 1, info->x, rect.Bottom(), color);
}

void TimelineDrawingPolicy::Finish(LayoutMap&, const Node*, const SRect& rect) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  const std::int32_t left = rect.Left(), right = rect.Right();
  // The red strips lie just outside the rectangle, 10 deep; what falls inside it is their blurred
  // shadow. The two offsets are opposite because the shadows must fall from opposite edges.
  dc->Shadow(0, -kEdgeShadow, kEdgeBlur, kShadowGrey);
  SRect(left, rect.Top() - kEdgeStrip, right, rect.Top()).Fill(dc, kRed, 1.0);
  dc->Shadow(0, kEdgeShadow, kEdgeBlur, kShadowGrey);
  SRect(left, rect.Bottom(), right, rect.Bottom() + kEdgeStrip).Fill(dc, kRed, 1.0);
  dc->NoShadow();
}

// While a bar is dragged, guides join it to the notes that start or end at
// the same pixel.
void TimelineDrawingPolicy::DrawGuides(const LayoutMap& map) {
  const Node* tracked = TrackedNote(map);
  const LayoutInfo* info = tracked != nullptr ? map.Get(tracked) : nullptr;
  // Nothing is tracked, or the tracked note has no place in the layout, so there is nothing to
  // line up with.
  if (info == nullptr) return;
  DrawGuide(map, *info, false);
  // A bar of no width starts and ends at the same x, so a second guide would only repeat the
  // first.
  if (info->width != 0) DrawGuide(map, *info, true);
}

// `lo` ends as the greatest top and `hi` as the smallest bottom among the matching notes, so the
// line spans the gaps between them. A tracked note at y 100 and height 20 starts with 100 and 120;
// a match at y 300 raises `lo` to 300, and the guide runs from 120 to 300. The tracked note meets
// itself in the loop without changing either value.
void TimelineDrawingPolicy::DrawGuide(const LayoutMap& map, const LayoutInfo& tracked, bool atEnd) {
  const double x = atEnd ? tracked.x + tracked.width : tracked.x;
  double lo = tracked.y;
  double hi = tracked.y + tracked.height;
  for (const auto& [note, other] : map) {
    // Notes of no width have no end of their own to compare.
    if (other == nullptr || !other->visible || (atEnd && !(other->width > 0))) continue;
    const double at = atEnd ? other->x + other->width : other->x;
    if (std::abs(at - x) > kGuideSlop) continue;
    lo = std::max(lo, other->y);
    hi = std::min(hi, other->y + other->height);
  }
  if (lo != hi) Line(x, hi, x, lo, kGuide);
}

// One note.

void TimelineDrawingPolicy::DrawNode(const LayoutInfo* info, const SRect&, bool) {
  if (info == nullptr || info->note == nullptr) return;
  const bool selected = info->IsSelected();
  // Adornments have no bar, badge or link widget, so they take their own path and nothing below
  // applies to them.
  if (info->IsAdornment()) return DrawAdornment(info, info->frame, selected);
  // The title's highlight must not hide the bar along the frame's foot.
  DrawTitle(info, info->frame, selected);
  DrawTimeline(info);
  if (info->HasBadge()) DrawBadge(info, BadgeRect(info), false);
  if (selected) DrawLinkWidget(info, info->frame);
  if (info->bandHandle != 0) DrawTrackingFeedback(info);
  // Drawn last, so that the handles lie over the title and the bar they overlap.
  if (selected) DrawResizeHandles(info);
}

// Here `band` tells the kind of mark, not a row: negative draws nothing, kInstant an upright line
// with a dot at its foot, and other values a level bar with a tick at each end.
void TimelineDrawingPolicy::DrawTimeline(const LayoutInfo* info) {
  if (info->band < 0 || !info->timeline) return;
  const PColor color = info->note->GetColor("Color2");
  const SRect& frame = info->frame;
  // Half a pixel in, a line one pixel wide covers whole pixels: a frame left of 40 gives 40.5,
  // which fills column 40 alone, and a bottom of 60 gives 59.5, its last row.
  const double left = frame.Left() + 0.5;
  const double bottom = frame.Bottom() - 0.5;
  DC* dc = GetDC();
  StDrawingState state(dc);
  // Upright and level lines on the pixel grid need no smoothing.
  dc->Antialias(false);
  color.Stroke(dc);
  dc->PenSize(1);
  if (info->band == TimelineViewLayoutPolicy::kInstant) {
    dc->BeginPath();
    dc->MoveToPoint(left, frame.Top());
    dc->AddLineToPoint(left, bottom);
    dc->StrokePath();
    // The dot is round, so smoothing comes back on before it is filled.
    dc->Antialias(true);
    color.Fill(dc, 1.0);
    // The centre is raised by the radius, so the dot rests on the frame's bottom instead of
    // hanging below it.
    const double cx = left, cy = frame.Bottom() - kDotRadius, r = kDotRadius, k = r * kCircleHandle;
    dc->BeginPath();
    dc->MoveToPoint(cx + r, cy);
    dc->AddCurveToPoint(cx + r, cy + k, cx + k, cy + r, cx, cy + r);
    dc->AddCurveToPoint(cx - k, cy + r, cx - r, cy + k, cx - r, cy);
    dc->AddCurveToPoint(cx - r, cy - k, cx - k, cy - r, cx, cy - r);
    dc->AddCurveToPoint(cx + k, cy - r, cx + r, cy - k, cx + r, cy);
    dc->ClosePath();
    dc->FillPath();
    return;
  }
  // The bar's length comes from the note's width, not from its frame, which may be wider to hold
  // the title.
  const double end = left + info->width;
  dc->BeginPath();
  dc->MoveToPoint(left, bottom - kTickHeight);
  dc->AddLineToPoint(left, bottom);
  dc->AddLineToPoint(end, bottom);
  dc->AddLineToPoint(end, bottom - kTickHeight);
  dc->StrokePath();
}

// The given rectangle serves only when there is no record. Otherwise the frame's left edge moves
// in by 4, or by 20 beside a badge, which is the badge's 16 and the same 4: a frame at 100 puts
// the title at 104 or 120.
SRect TimelineDrawingPolicy::TitleRect(const LayoutInfo* info, const SRect& r) const {
  if (info == nullptr) return r;
  SRect title = info->frame;
  title.SetLeft(title.Left() + (info->HasBadge() ? kBadgedTitleIndent : kTitleIndent));
  return title;
}

void TimelineDrawingPolicy::DrawTitle(const LayoutInfo* info, const SRect&, bool selected) {
  const Node* note = info->note;
  const SRect title = TitleRect(info, info->frame);
  // Only the left edge is set here; the other three stay as they were in the record, so they must
  // have been filled in before drawing.
  info->titleRect.SetLeft(title.Left());
  const bool adornment = note->IsAdornment();
  // Comes before the height test, so a selected note too low for text still shows its highlight.
  if (selected && !adornment) HighlightRect(info->titleRect);
  if (title.Height() <= kSmallestTitle) return;
  int size = std::max(info->textSize, kSmallestText);
  // Adornment titles are half as large again, rounded: 11 gives 16.5 and so 17, and the least size
  // of 8 gives 12.
  if (adornment) size = int(std::lround(size * kAdornmentTextFactor));
  DC* dc = GetDC();
  StDrawingState state(dc);
  // The style names the note's font, size and faces.
  std::unique_ptr<TextBoxStyle> style = CreateStyleFor(info, size, 0);
  if (style == nullptr) return;
  style->color = adornment ? ChooseTextColor(note, PColor::GetForeground()) : note->GetOutlineTextColor();
  const double opacity = note->GetDouble("Opacity");
  // Opacity is a percentage. Only values between 0 and 100 dim the title; 0 itself leaves it at
  // full strength.
  if (opacity > 0 && opacity < 100) dc->Opacity(opacity / 100);
  info->titleRect.Draw(dc, UnicodeString(ShownNames::Of(*note), true), 0, style.get());
}

void TimelineDrawingPolicy::HighlightRect(const SRect& rect) {
  // The highlight is left out while the view is off duty.
  if (!OnDuty()) return;
  rect.Fill(GetDC(), kHighlight, 1.0);
}

void TimelineDrawingPolicy::DrawAdornment(const LayoutInfo* info, const SRect& rect, bool selected) {
  if (info->band < 0) return;
  const Node* note = info->note;
  DC* dc = GetDC();
  {
    // The inner block restores the drawing state before the title is drawn, so the pattern's
    // settings do not carry over to it.
    StDrawingState state(dc);
    PColor color = note->GetColor("Color");
    // The fill gets half the note's opacity: 80 percent becomes 0.4.
    color.SetOpacity(note->GetDouble("Opacity") * 0.5 / 100);
    rect.PaintTransparent(dc, note->GetString("Pattern"), color, note->GetColor("Color2"));
  }
  DrawTitle(info, rect, selected);
  if (selected) DrawResizeHandles(info);
}

SRect TimelineDrawingPolicy::BadgeRect(const LayoutInfo* info) {
  const SRect& frame = info->frame;
  // Without a badge the rectangle has no width, so GetPart can test it without asking about the
  // badge first.
  const std::int32_t width = info->HasBadge() ? kWidgetSize : 0;
  return SRect(frame.Left(), frame.Top(), frame.Left() + width, frame.Top() + kWidgetSize);
}

SRect TimelineDrawingPolicy::GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const {
  const SRect& frame = info != nullptr ? info->frame : r;
  return SRect(frame.Right() - kWidgetSize, frame.Top(), frame.Right(), frame.Top() + kWidgetSize);
}

// Each handle reaches 4 pixels out of the frame and 1 into it, centred on its height. A frame from
// 100 to 200 across, centred at 50, has its start handle at 96 to 101 and its end handle at 199 to
// 204, both from 48 to 52 down. Any other code gives an empty rectangle.
SRect TimelineDrawingPolicy::ResizeHandleRect(const SRect& frame, int code) {
  if (code != kStartHandle && code != kEndHandle) return SRect();
  const std::int32_t centre = frame.Center().v;
  SRect outer = frame;
  outer.Inflate(kHandleReach, kHandleReach);
  SRect inner = frame;
  inner.Inset(1, 1);
  if (code == kStartHandle) {
    return SRect(outer.Left(), centre - kHandleHalfHeight, inner.Left(), centre + kHandleHalfHeight);
  }
  return SRect(inner.Right(), centre - kHandleHalfHeight, outer.Right(), centre + kHandleHalfHeight);
}

// A locked note shows no handles.
void TimelineDrawingPolicy::DrawResizeHandles(const LayoutInfo* info) {
  if (info->spare) return;
  DC* dc = GetDC();
  StDrawingState state(dc);
  for (const int code : {kStartHandle, kEndHandle}) {
    // Solid in the active window, framed and hollow in another.
    const SRect handle = ResizeHandleRect(info->frame, code);
    handle.Fill(dc, PColor::Black(), 1.0);
    SRect inside = handle;
    inside.Inset(1, 1);
    if (!OnDuty() && !inside.IsEmpty()) inside.Fill(dc, PColor::White(), 1.0);
  }
}

void TimelineDrawingPolicy::DrawTrackingFeedback(const LayoutInfo* info) {
  const SRect& frame = info->frame;
  const std::int32_t top = frame.Top() - kReadoutHeight;
  const SRect startBox(frame.Left(), top, frame.Left() + kReadoutWidth, frame.Top());
  const std::int32_t end = frame.Left() + std::int32_t(info->width);
  // The end readout stretches back from the bar's end and the start readout forward from its
  // beginning, so on a short bar the two would overlap.
  SRect endBox(end - kReadoutWidth, top, end, frame.Top());
  DC* dc = GetDC();
  StDrawingState state(dc);
  SFont().Use(dc, kCaptionSize);
  kReadout.Fill(dc, 1.0);
  const auto show = [&](const SRect& box, const std::string& attribute, int justification) {
    box.DrawLine(dc, UnicodeString(DateText(info->note, attribute), true), justification);
  };
  if (info->bandHandle == kTrackingEnd) return show(endBox, end_, -1);
  if (info->bandHandle != kTrackingStart && info->bandHandle != kTrackingBar) return;
  show(startBox, start_, 0);
  // Moving the whole bar shows both dates, unless it is 10 pixels wide or less; then the start
  // alone is shown.
  if (info->bandHandle != kTrackingBar || !(info->width > kReadoutBothAbove)) return;
  // From 80 pixels on, both readouts fit above. Below that the end moves under the note: with a
  // frame 20 high it drops by 36, from 14 above the frame's top to 2 below its bottom.
  if (info->width < kReadoutSideBySide) endBox.Offset(0, frame.Height() + kReadoutGap);
  show(endBox, end_, -1);
}

// Hit tests.

int TimelineDrawingPolicy::GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) {
  // No record means that the point is on no note, so only the band labels are left to try.
  if (info == nullptr) {
    const int label = BandLabelHitBy(point, map);
    return label != 0 ? kFirstBandLabel + label - 1 : kBackground;
  }
  const bool selected = info->IsSelected();
  // The handles come first because they overlap the badge and title areas, which would otherwise
  // take the hit. A locked note, which shows no handles, skips them.
  if (selected && !info->spare && !info->IsAdornment()) {
    for (const int code : {kStartHandle, kEndHandle}) {
      SRect handle = ResizeHandleRect(info->frame, code);
      // Makes the target 2 pixels larger on each side than the painted handle.
      handle.Inflate(kHandleSlop, kHandleSlop);
      if (handle.PtInRect(point)) return code;
    }
  }
  if (BadgeRect(info).PtInRect(point)) return PartCode::kBadge;
  if (selected && GetLinkWidgetRect(info, info->frame).PtInRect(point)) return PartCode::kLinkWidget;
  // The title area is the whole frame but for its indent, so the body is left with just the strip
  // at the left edge that the badge does not cover.
  if (TitleRect(info, info->frame).PtInRect(point)) return PartCode::kTitle;
  if (info->frame.PtInRect(point)) return PartCode::kBody;
  return kBackground;
}

// Saves and restores the drawing state itself, so callers can draw a line without their own
// settings changing.
void TimelineDrawingPolicy::Line(double fromH, double fromV, double toH, double toV, const PColor& color) {
  DC* dc = GetDC();
  StDrawingState state(dc);
  dc->Antialias(false);
  color.Stroke(dc);
  dc->PenSize(1);
  dc->BeginPath();
  dc->MoveToPoint(fromH, fromV);
  dc->AddLineToPoint(toH, toV);
  dc->StrokePath();
}
