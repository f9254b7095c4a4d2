// Where the timeline puts its notes: every descendant of the viewed note on a
// horizontal date axis, each in the band its "TimelineBand" names, stacked 5
// pixels apart where they would overlap; notes without a start date and
// notes out of the range go to two columns at the left, "NO DATE" and "OUT
// OF RANGE", each 200 pixels wide and shown only while it holds notes. A
// container whose notes have no "StartDate" places them by "Modified" and is
// read-only. Positions are pixels of the pane's image; the map's zoom does
// not apply. The bands, range and columns go to the layout map's timeline
// record, which the drawing, the scale pane and the export read. While a
// note is dragged (the record's `spare`) the range stays as the drag found it.
//
// Per record the timeline keeps: the kind in `band` (kSpan, kInstant,
// kNoDate, kOutOfRange), whether its date bar is drawn in `timeline`, the
// bar's length in `width`, the locked flag in `spare`, and `x`, `y`,
// `height`. The map pane marks the dragged part in `bandHandle`.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/time/STime.h"
#include "map/LayoutMap.h"
#include "map/LayoutPolicy.h"
#include "model/notes/Node.h"
#include "otherviews/timeline/TimelineBandList.h"

class TimelineViewLayoutPolicy : public LayoutPolicy {
 public:
  static constexpr int kSpan = 0;
  static constexpr int kInstant = 1;
  static constexpr int kNoDate = -1;
  static constexpr int kOutOfRange = -2;
  static constexpr double kColumnWidth = 200;
  static constexpr double kColumnMargin = 10;
  static constexpr double kDefaultScale = 1000;
  // Empty bands are made up to the highest numbered one while it is no
  // higher than this; higher numbers are closed up by renumbering.
  static constexpr std::int32_t kLastEmptyBand = 999;

  void Prepare(double scale, Node* container, LayoutMap& map, const SRect& area, int arrowSize) override;
  void Layout(double scale, Node* parent, LayoutMap& map, const SRect& visible) override {}
  int ArrowSize() const override { return 3; }
  void SetTimelineScale(double scale) override { timelineScale_ = scale; }
  double TimelineScale() const { return timelineScale_; }
  // A note just made by a click at (x, y): its start date and band from the
  // place, and a map place that covers no sibling.
  void NewlyCreated(Node* note, LayoutMap& map, int x, int y) override;
  int AllowMargin() const override { return 10; }
  bool CanCreateAt(double scale, const SPoint& point, const Node* note, double& x, double& y) const override;
  bool IsTimeline() const override { return true; }
  // A drag's steps: the start, the end, the band at the mouse. Nothing for a
  // read-only map or without a timeline scale (the band still follows).
  void TrackStartDate(LayoutInfo& record, LayoutMap& map, double x) override;
  void TrackEndDate(LayoutInfo& record, LayoutMap& map, double x) override;
  void TrackBand(LayoutInfo& record, LayoutMap& map, double y) override;

  // A note's start and end as the layout reads them.
  struct Dates {
    STime start{0};
    STime end{0};
  };
  Dates DatesOf(const Node* note) const { return {note->GetDate(start_), note->GetDate(end_)}; }

  // The geometry of one note from its dates.
  double XPosition(const Dates& dates) const;
  // The bar's length.
  double XEnd(const Dates& dates) const;
  double Width(const Dates& dates, const LayoutInfo& record) const;
  bool HasNoDate(const Dates& dates) const { return dates.start.IsNever(); }
  bool IsOutOfRange(const Dates& dates) const;
  STime EffectiveStart(const Dates& dates) const;
  STime EffectiveEnd(const Dates& dates) const;
  // The date at a horizontal position; never left of the dated area.
  STime DateFor(double x) const;
  // The container's start attribute can be edited.
  bool IsEditable(const Node* container) const;
  std::int32_t BandFor(double y, const LayoutMap& map) const { return bands_.BandFor(y, map); }

  const TimelineBandList& Bands() const { return bands_; }
  const std::string& StartAttribute() const { return start_; }
  STime RangeStart() const { return rangeStart_; }
  STime RangeEnd() const { return rangeEnd_; }
  double DatedAreaLeft() const { return datedLeft_; }
  double OutOfRangeLeft() const { return outOfRangeLeft_; }

 private:
  void Collect(Node* container, NodeVector& notes) const;
  void ChooseRange(const Node* container, const NodeVector& notes);
  void KeepDraggedAxis(const LayoutMap::TimelineInfo& record);
  void AddBands(LayoutMap& map);
  // Lays the note out in the band; `placed` holds the frames laid out before
  // it in the band in order of their tops, for stacking.
  void AddNode(Node* note, LayoutMap& map, double top, std::vector<SRect>& placed);
  void Measure(LayoutInfo& record);
  // CalculateTextRect, remembered.
  SRect MeasuredTitle(const LayoutInfo& record);
  static double YPosition(const std::vector<SRect>& placed, double x, double top, double width, double height);
  bool Tracks(const LayoutInfo& record, const LayoutMap& map) const;
  double Fraction(const STime& date) const;

  std::string start_ = "StartDate";
  std::string end_ = "EndDate";
  double noDateLeft_ = 0;
  double outOfRangeLeft_ = kColumnWidth;
  double datedLeft_ = 2 * kColumnWidth;
  double timelineScale_ = kDefaultScale;
  STime rangeStart_{0};
  STime rangeEnd_{0};
  bool readOnly_ = false;
  TimelineBandList bands_;
  // The width and height of titles measured, by their text, font, size and
  // room; emptied when it grows past kMostMeasured.
  static constexpr std::size_t kMostMeasured = 50000;
  std::unordered_map<std::string, SPoint> measured_;
  // The dates of the notes a layout places, read once for the pass.
  std::unordered_map<const Node*, Dates> dates_;
};
