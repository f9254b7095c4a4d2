/*
 * Turns the dates and band numbers of a container's descendants into frames on a horizontal axis,
 * and turns positions back into dates and bands when notes are made or dragged. Prepare does the
 * whole layout: it sorts the notes into bands, settles the range, decides which left columns are
 * needed, fills the map's timeline record and then places the notes band by band. Making and
 * dragging reuse the range, column edges and attribute names that the last Prepare left behind, so
 * they rely on one having run. Drag steps write to the notes alone; frames change at the next
 * layout.
 */
#include "otherviews/timeline/TimelineViewLayoutPolicy.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "foundation/geometry/Coordinates.h"
#include "map/LayoutInfo.h"
#include "map/LayoutMap.h"
#include "model/attributes/Attribute.h"
#include "model/document/ShownNames.h"
#include "model/notes/Node.h"
#include "otherviews/OutlineTree.h"

namespace {

constexpr const char* kStartDate = "StartDate";
constexpr const char* kEndDate = "EndDate";
constexpr const char* kModified = "Modified";
constexpr const char* kBand = "TimelineBand";
constexpr const char* kRangeStart = "TimelineStart";
constexpr const char* kRangeEnd = "TimelineEnd";
constexpr const char* kBandLabels = "TimelineBandLabels";
constexpr int kArrowSize = 3;
// The range reaches past the dates by this part of their span on each side.
constexpr double kRangePadding = 20;
// Measuring starts from a title rectangle this wide and high.
constexpr double kTitleWidth = 200;
constexpr std::int32_t kTitleTop = 20;
constexpr std::int32_t kTitleBottom = 40;
constexpr std::int32_t kBadgeWidth = 16;
constexpr std::int32_t kRightMargin = 16;
constexpr double kStackGap = 5;
// The bottom margin of the image below the last band.
constexpr double kImageFoot = 50 - 20;
constexpr double kAdornmentFoot = 10;
// At a text size of 16 a note gets at least 80 pixels, however short its bar.
constexpr int kInstantWidthPerPoint = 5;

std::int32_t Truncate(double value) { return Coordinates::Truncate(value); }

// A long may be wider than the band number, so out-of-range values are held at its limits instead
// of wrapping round. Negative numbers pass through.
std::int32_t BandOf(const Node* note) {
  const long band = note->GetLong(kBand);
  return std::int32_t(std::clamp<long>(band, std::numeric_limits<std::int32_t>::min(),
                                        std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void TimelineViewLayoutPolicy::Prepare(double, Node* container, LayoutMap& map, const SRect&, int) {
  bands_.Clear();
  // An earlier pass may have switched to the modification date, so the choice starts afresh.
  start_ = kStartDate;
  end_ = kEndDate;
  if (container == nullptr) return;
  NodeVector notes;
  Collect(container, notes);
  // Each note's band is read once: a read by name costs more than the rest.
  std::vector<std::int32_t> bandOf;
  bandOf.reserve(notes.size());
  for (const Node* note : notes) bandOf.push_back(BandOf(note));
  // Counts the bands of undated notes too, although those notes are put in band 0 below. With a
  // highest band of 5, bands 0 to 5 are made even if some stay empty; with 1000, band 0 alone is
  // made in advance and the others appear as notes are added.
  std::int32_t highest = 0;
  for (const std::int32_t band : bandOf) highest = std::max(highest, band);
  for (std::int32_t band = 0; band <= (highest <= kLastEmptyBand ? highest : 0); ++band) bands_[band];
  bool dated = false;
  auto noteBand = bandOf.begin();
  for (Node* note : notes) {
    const bool undated = note->GetDate(start_).IsNever();
    dated = dated || !undated;
    // Undated notes share band 0 whatever band they name, since they stand in a column and not on
    // the axis.
    bands_[undated ? 0 : *noteBand].push_back(note);
    ++noteBand;
  }
  ChooseRange(container, notes);
  // Also taken when there are no notes at all. The range is chosen again because it depends on the
  // start attribute; the end attribute stays the same. Since no note had a start date, all of them
  // are in band 0 by now.
  if (!dated) {
    start_ = kModified;
    ChooseRange(container, notes);
  }
  // Has to come before the record is overwritten below, and before the notes are tested against
  // the range.
  KeepDraggedAxis(map.timeline);
  // Filled only after the start attribute is settled, and emptied at the end of the pass, since
  // dates may change before the next one.
  dates_.clear();
  dates_.reserve(notes.size());
  bool undated = false;
  bool outside = false;
  for (const Node* note : notes) {
    const Dates& dates = dates_.emplace(note, DatesOf(note)).first->second;
    undated = undated || HasNoDate(dates);
    outside = outside || IsOutOfRange(dates);
  }
  // A column without notes takes no room. With both kinds present the columns start at 0 and 200
  // and the dated area at 400; with undated notes alone the dated area starts at 200, and with
  // neither at 0.
  outOfRangeLeft_ = undated ? kColumnWidth : 0;
  datedLeft_ = outOfRangeLeft_ + (outside ? kColumnWidth : 0);
  readOnly_ = !IsEditable(container);
  LayoutMap::TimelineInfo& record = map.timeline;
  // Here `count` carries the read-only flag: Tracks refuses to change dates unless it is zero.
  record.count = readOnly_ ? 1 : 0;
  record.rangeStart = rangeStart_;
  record.rangeEnd = rangeEnd_;
  record.first = noDateLeft_;
  record.second = outOfRangeLeft_;
  record.third = datedLeft_;
  record.fourth = timelineScale_;
  record.startAttribute = start_;
  record.endAttribute = end_;
  record.bandLabels = container->GetString(kBandLabels);
  AddBands(map);
  // When numbers were closed up, the tops and bottoms of the first pass no longer fit, so the
  // bands are laid out again. AddBands clears the map's bands first, so none is listed twice.
  if (bands_.DeleteMissingBands()) AddBands(map);
  // One pixel wide but as high as all the bands and the foot, so that the image reaches below the
  // last band even where no note does.
  map.extraBounds = SRect(0, 0, 1, Truncate(bands_.Bottom(map) + kImageFoot));
  dates_.clear();
}

void TimelineViewLayoutPolicy::Collect(Node* container, NodeVector& notes) const {
  for (Node* note = OutlineTree::NextWithin(container, container); note != nullptr;
       note = OutlineTree::NextWithin(note, container)) {
    if (!note->IsSeparator()) notes.push_back(note);
  }
}

// While a bar is dragged (the map's record names its note) the axis stays
// where the drag found it: a range that followed the moving dates would move
// the date under the mouse with every step.
void TimelineViewLayoutPolicy::KeepDraggedAxis(const LayoutMap::TimelineInfo& record) {
  // A record whose range has no positive length cannot serve as an axis, so the range just chosen
  // stands.
  if (record.spare == nullptr || !(record.rangeStart < record.rangeEnd)) return;
  rangeStart_ = record.rangeStart;
  rangeEnd_ = record.rangeEnd;
}

// Each end is settled by itself: a date set on the container wins over those of the notes. The
// padding is added to set dates as well, so 100 days become 110, with 5 more on each side. Equal
// dates get no padding, and a reversed range stays reversed.
void TimelineViewLayoutPolicy::ChooseRange(const Node* container, const NodeVector& notes) {
  const STime first = container->GetDate(kRangeStart);
  const STime last = container->GetDate(kRangeEnd);
  rangeStart_ = !first.IsNever() ? first : notes.EarliestDate(start_);
  if (!last.IsNever()) {
    rangeEnd_ = last;
  } else {
    rangeEnd_ = std::max(notes.LatestDate(start_), notes.LatestDate(end_));
  }
  const double pad = double(rangeEnd_ - rangeStart_) / kRangePadding;
  rangeStart_ = STime(rangeStart_.GetNew() - std::int64_t(pad));
  rangeEnd_ = STime(rangeEnd_.GetNew() + std::int64_t(pad));
}

// `placed` is emptied for each band, so notes push down only others of their own band. Bands are
// reported to the map in the order they are stacked, with band 0 starting half a band margin below
// the top margin.
void TimelineViewLayoutPolicy::AddBands(LayoutMap& map) {
  map.ClearTimelineBands();
  // Each band's top and bottom follow from the bands above it alone, which
  // are laid out by then.
  double top = bands_.TopMargin();
  double bottom = top;
  std::vector<SRect> placed;
  for (const auto& [number, notes] : bands_.All()) {
    const double bandTop = number == 0 ? bands_.TopMargin() + int(bands_.BandMargin()) / 2 : top;
    placed.clear();
    for (Node* note : notes) AddNode(note, map, bandTop, placed);
    const double lowest = TimelineBandList::BottomOf(notes, map);
    top = bands_.NextTop(top, lowest);
    bottom = bands_.NextBottom(bottom, lowest);
    map.TimelineBand(bottom);
  }
}

void TimelineViewLayoutPolicy::AddNode(Node* note, LayoutMap& map, double top, std::vector<SRect>& placed) {
  if (note->IsSeparator() && !note->HasChildren()) return;
  // A record left from an earlier layout is used again, so the fields set here must overwrite what
  // that layout wrote.
  LayoutInfo* record = map.Get(note);
  if (record == nullptr) record = map.CreateFor(note);
  record->note = note;
  record->visible = true;
  record->inside = false;
  record->used = true;
  record->arrowSize = kArrowSize;
  record->layoutScale = 1.0;
  record->textSize = note->OutlineTextSize(TextSize());
  record->spare = readOnly_ || note->GetBoolean("ReadOnly");
  const auto known = dates_.find(note);
  const Dates dates = known != dates_.end() ? known->second : DatesOf(note);
  if (HasNoDate(dates)) {
    record->band = kNoDate;
  } else if (IsOutOfRange(dates)) {
    record->band = kOutOfRange;
  } else {
    // Compared after both ends are held to the range: a note that began earlier and ends exactly
    // at the range's start has no length left and counts as an instant.
    record->band = EffectiveEnd(dates) > EffectiveStart(dates) ? kSpan : kInstant;
  }
  const double x = XPosition(dates);
  // The bar's length, kept apart from the frame's width `w`, which may be larger. Width reads it
  // from the record, so it is set first.
  record->width = XEnd(dates);
  double w = Width(dates, *record);
  // Relies on the kinds on the axis being zero or more and those of the columns negative.
  record->timeline = record->band >= 0 && !note->IsAdornment();
  // A provisional frame that gives the title its room for measuring; its top and bottom are
  // replaced once the note is stacked.
  record->frame = SRect(Truncate(x), kTitleTop, Truncate(x + kTitleWidth), kTitleBottom);
  record->titleRect = record->frame;
  double y = 0;
  double height = 0;
  // An adornment starts at the top of the image and is neither measured nor stacked. It returns
  // before `placed` is updated, so it pushes no note down.
  if (note->IsAdornment()) {
    height = bands_.Bottom(map) - kAdornmentFoot;
  } else {
    Measure(*record);
    height = record->frame.Height();
    // A title wider than its bar widens the frame, and stacking has to keep clear of that whole
    // width.
    w = std::max(w, double(record->frame.Width()));
    y = YPosition(placed, x, top, w, height);
  }
  record->frame = SRect(Truncate(x), Truncate(y), Truncate(x + w), Truncate(y + height));
  record->titleRect = record->frame;
  record->x = x;
  record->y = y;
  record->height = height;
  if (note->IsAdornment()) return;
  const auto above = [](const SRect& frame, const SRect& other) { return frame.Top() < other.Top(); };
  // YPosition stops early on the strength of this order, so a frame must go in by its top and not
  // simply at the end.
  placed.insert(std::upper_bound(placed.begin(), placed.end(), record->frame, above), record->frame);
}

// Leaves the title 200 - 16 = 184 pixels, or 168 beside a badge, and then builds the frame back
// around the measured text with the same allowances.
void TimelineViewLayoutPolicy::Measure(LayoutInfo& record) {
  const std::int32_t badge = record.HasBadge() ? kBadgeWidth : 0;
  SRect text = record.frame;
  text.SetLeft(text.Left() + badge);
  text.SetRight(text.Right() - kRightMargin);
  record.titleRect = text;
  const SRect r = MeasuredTitle(record);
  SRect& frame = record.frame;
  frame = SRect(r.Left() - badge, r.Top(), r.Right() + kRightMargin, r.Top() + r.Height());
  record.titleRect = r;
}

// Titles are measured once for each text, font, size and room: a pane lays
// out again at every change, and shaping two thousand titles anew each time
// would cost most of a frame.
SRect TimelineViewLayoutPolicy::MeasuredTitle(const LayoutInfo& record) {
  const Node* note = record.note;
  const SRect& room = record.titleRect;
  // The name is followed by a tail of fixed length, so different names cannot yield the same key.
  // Anything else that comes to affect a title's size must be added here, or stale sizes would be
  // returned.
  std::string key = ShownNames::Of(*note);
  for (const double part : {double(note->NameFont()), double(note->GetBoolean("NameBold")), double(note->IsAlias()),
                            double(record.textSize), note->GetDouble("NameLeading"), double(room.Width())}) {
    key.append(reinterpret_cast<const char*>(&part), sizeof part);
  }
  const auto found = measured_.find(key);
  if (found != measured_.end()) {
    // The key holds the room's width but not its place, so the remembered size is set at this
    // room's corner.
    return SRect(room.Left(), room.Top(), room.Left() + found->second.h, room.Top() + found->second.v);
  }
  if (measured_.size() >= kMostMeasured) measured_.clear();
  const SRect r = CalculateTextRect(record);
  measured_.emplace(std::move(key), SPoint(r.Width(), r.Height()));
  return r;
}

// The least y from the band's top at which the note meets none of the notes
// placed before it, 5 pixels apart: the stacking that scans the earlier notes
// again after each move, done as one sweep down the frames in order of their
// tops (`placed` is kept so).
double TimelineViewLayoutPolicy::YPosition(const std::vector<SRect>& placed, double x, double top,
                                           double width, double height) {
  // For a note 20 high in a band at 0, with overlapping frames at 0 to 20 and 30 to 50, y becomes
  // 25 and then 55. Were the second frame at 60 to 80, the sweep would stop at 25, as 60 - 20 - 5
  // = 35 lies beyond it. Frames that merely touch sideways do not count as overlapping.
  double y = top;
  for (const SRect& other : placed) {
    if (!(x < other.Right() && other.Left() < x + width)) continue;
    // The frames are in order of their tops, so no later one bars y either.
    if (other.Top() - height - kStackGap > y) break;
    y = std::max(y, other.Bottom() + kStackGap);
  }
  return y;
}

// Geometry.

bool TimelineViewLayoutPolicy::IsOutOfRange(const Dates& dates) const {
  // A note that lies partly within the range stays on the axis; its bar is cut at the range's
  // ends. Without an end date the start serves for both.
  if (dates.start.IsNever()) return false;
  if (dates.start > rangeEnd_) return true;
  const STime end = dates.end.IsNever() ? dates.start : dates.end;
  return end < rangeStart_;
}

STime TimelineViewLayoutPolicy::EffectiveStart(const Dates& dates) const {
  const STime start = dates.start;
  if (start.IsNever()) return start;
  if (start < rangeStart_) return rangeStart_;
  return start > rangeEnd_ ? rangeEnd_ : start;
}

STime TimelineViewLayoutPolicy::EffectiveEnd(const Dates& dates) const {
  const STime end = dates.end;
  // Makes a note without an end date zero long, hence an instant.
  if (end.IsNever()) return EffectiveStart(dates);
  if (end < rangeStart_) return rangeStart_;
  return end > rangeEnd_ ? rangeEnd_ : end;
}

double TimelineViewLayoutPolicy::Fraction(const STime& date) const {
  // Divides by the range's length, so callers must first make sure that the range runs forward, as
  // XPosition does.
  return double(date - rangeStart_) / double(rangeEnd_ - rangeStart_);
}

// A range without length (one dated instant) has no axis to place on: its
// notes start the dated area, as those of a reversed range do.
double TimelineViewLayoutPolicy::XPosition(const Dates& dates) const {
  if (HasNoDate(dates)) return noDateLeft_ + kColumnMargin;
  if (IsOutOfRange(dates)) return outOfRangeLeft_ + kColumnMargin;
  if (!(rangeStart_ < rangeEnd_)) return datedLeft_ + kColumnMargin;
  // Over a range of 110 days at a scale of 1000, a date 55 days in lies at 500 from the dated
  // area's left; with that edge at 200, x is 700.
  return Fraction(EffectiveStart(dates)) * timelineScale_ + datedLeft_;
}

// An end before the start gives no bar.
double TimelineViewLayoutPolicy::XEnd(const Dates& dates) const {
  if (!(rangeStart_ < rangeEnd_) || HasNoDate(dates) || IsOutOfRange(dates)) return 0;
  const double length = double(EffectiveEnd(dates) - EffectiveStart(dates)) * timelineScale_ /
                        double(rangeEnd_ - rangeStart_);
  return std::max(length, 0.0);
}

double TimelineViewLayoutPolicy::Width(const Dates& dates, const LayoutInfo& record) const {
  if (HasNoDate(dates) || IsOutOfRange(dates)) return outOfRangeLeft_ - noDateLeft_ - 2 * kColumnMargin;
  // The bar's length, but never less than the room given to an instant.
  return std::max(double(kInstantWidthPerPoint * record.textSize), record.width);
}

STime TimelineViewLayoutPolicy::DateFor(double x) const {
  // The inverse of XPosition: with the same numbers, x = 700 gives the date 55 days in. Up to 10
  // pixels left of the dated area still means the range's start; farther left gives STime(0).
  // Positions past the right end give the range's end.
  const double along = x - datedLeft_;
  if (!(timelineScale_ > 0) || along < -kColumnMargin) return STime(0);
  // Multiplied before dividing, so that a whole number of days stays whole.
  const double span = double(rangeEnd_ - rangeStart_);
  // The bounds are ordered with min and max because the span is negative for a reversed range, and
  // std::clamp needs its lower bound first.
  const double offset = std::clamp(along * span / timelineScale_, std::min(span, 0.0), std::max(span, 0.0));
  return STime(rangeStart_.GetNew() + std::int64_t(offset));
}

bool TimelineViewLayoutPolicy::IsEditable(const Node* container) const {
  const Attribute* attribute = container != nullptr ? container->GetAttribute(start_) : nullptr;
  return attribute != nullptr && attribute->IsEditable();
}

// Making and dragging.

bool TimelineViewLayoutPolicy::CanCreateAt(double, const SPoint& point, const Node*, double& x,
                                           double& y) const {
  x = point.h;
  y = point.v;
  return true;
}

void TimelineViewLayoutPolicy::NewlyCreated(Node* note, LayoutMap& map, int x, int y) {
  if (note == nullptr) return;
  // Writes "StartDate" by name and not `start_`, which may stand for the modification date at this
  // point, as it does in a container without notes.
  note->Set(kStartDate, DateFor(x));
  note->SetLong(kBand, bands_.BandFor(y, map));
  // The timeline place is now held by date and band, so the map position is replaced by one clear
  // of the siblings, or by 0, 0 when there is no parent.
  double h = 0;
  double v = 0;
  if (const Node* parent = note->Father()) note->AvoidCollision(parent, h, v);
  note->SetDouble("Xpos", h);
  note->SetDouble("Ypos", v);
}

bool TimelineViewLayoutPolicy::Tracks(const LayoutInfo& record, const LayoutMap& map) const {
  return record.note != nullptr && map.Get(record.note) != nullptr && timelineScale_ > 0 &&
         map.timeline.count == 0;
}

// Keeps the end from falling before the start. With a start on the 3rd and an end on the 5th,
// dragging the start to the 8th moves both there; a note without an end gets one equal to its
// start.
void TimelineViewLayoutPolicy::TrackStartDate(LayoutInfo& record, LayoutMap& map, double x) {
  if (!Tracks(record, map)) return;
  Node* note = record.note;
  const STime date = DateFor(x);
  note->Set(start_, date);
  const STime end = note->GetDate(end_);
  if (end.IsNever() || date > end) note->Set(end_, date);
}

// The mirror of TrackStartDate: an end dragged before the start takes the start along. A missing
// start is left missing.
void TimelineViewLayoutPolicy::TrackEndDate(LayoutInfo& record, LayoutMap& map, double x) {
  if (!Tracks(record, map)) return;
  Node* note = record.note;
  const STime date = DateFor(x);
  note->Set(end_, date);
  const STime start = note->GetDate(start_);
  if (!start.IsNever() && date < start) note->Set(start_, date);
}

void TimelineViewLayoutPolicy::TrackBand(LayoutInfo& record, LayoutMap& map, double y) {
  if (record.note == nullptr || map.Get(record.note) == nullptr) return;
  record.note->SetLong(kBand, bands_.BandFor(y, map));
}
