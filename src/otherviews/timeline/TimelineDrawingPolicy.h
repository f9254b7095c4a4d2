// Paints the timeline's map pane from what its layout left in the records and
// in the layout map's timeline record: the "NO DATE" and "OUT OF RANGE"
// columns, the dated area with its alternately tinted bands and their labels,
// the grid lines at the scale's marks, each note's title over its date bar
// (a span) or tick (an instant), markers, guides and date read-outs while a
// bar is dragged, badges, link widgets and the bar's end handles; and says
// which part of a note, or which band label, lies under a point.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "map/DrawingPolicy.h"

class TimelineDrawingPolicy : public DrawingPolicy {
 public:
  // Part codes beyond the shared ones.
  static constexpr int kStartHandle = 110;
  static constexpr int kEndHandle = 111;
  static constexpr int kFirstBandLabel = 200;
  static constexpr int kBackground = 3;
  // The parts the map pane marks on a dragged record (`bandHandle`).
  static constexpr int kTrackingStart = 10;
  static constexpr int kTrackingEnd = 11;
  static constexpr int kTrackingBar = -1;

  void DrawBackground(LayoutMap& map, const Node* container, const SRect& rect, bool flag) override;
  void Start(LayoutMap& map, const Node* container, const SRect& rect, bool flag) override;
  void Finish(LayoutMap& map, const Node* container, const SRect& rect) override;
  void DrawNode(const LayoutInfo* info, const SRect& rect, bool expanded) override;
  void DrawTitle(const LayoutInfo* info, const SRect& rect, bool selected) override;
  int GetPart(const LayoutInfo* info, const LayoutMap& map, const SPoint& point) override;
  int BackgroundPart() const override { return kBackground; }
  void UpdateHighlight(const MapItem& item, const LayoutMap& map) override {}
  bool CanShowAdornments() const override { return true; }
  bool CanEnactNeighborhoods() const override { return true; }
  SRect TitleRect(const LayoutInfo* info, const SRect& r) const override;
  SRect BodyRect(const LayoutInfo* info, const SRect& r) const override { return r; }
  SRect GetLinkWidgetRect(const LayoutInfo* info, const SRect& r) const override;

  // Band n's rectangle across the area, its label and the label's rectangle
  // (all before the dated area's left edge is added).
  SRect BandRect(int band, const LayoutMap& map, const SRect& area) const;
  // The part of the dated area that no band covers.
  SRect BelowBands(const LayoutMap& map, const SRect& area) const;
  static std::string BandLabel(int band, const LayoutMap& map);
  SRect BandLabelRect(int band, const LayoutMap& map, const SRect& area) const;
  // 1 + the band whose label lies under the point; 0 for none.
  int BandLabelHitBy(const SPoint& point, const LayoutMap& map) const;
  PColor BandLabelColor(const LayoutMap& map, const PColor& base, int band) const;
  int BandLabelSize() const;
  // A bar end's handle (kStartHandle, kEndHandle) of a frame; empty for others.
  static SRect ResizeHandleRect(const SRect& frame, int code);
  static SRect BadgeRect(const LayoutInfo* info);
  PColor TimelineColor() const { return timelineColor_; }

 private:
  void DrawBands(const LayoutMap& map, const PColor& base, const SRect& area);
  void DrawGridLines(const LayoutMap& map, const SRect& rect);
  void DrawTimelineMarkers(const LayoutInfo* info, const LayoutMap& map, const SRect& rect);
  void DrawGuides(const LayoutMap& map);
  void DrawGuide(const LayoutMap& map, const LayoutInfo& tracked, bool atEnd);
  void DrawTimeline(const LayoutInfo* info);
  void DrawAdornment(const LayoutInfo* info, const SRect& rect, bool selected);
  void DrawResizeHandles(const LayoutInfo* info);
  void DrawTrackingFeedback(const LayoutInfo* info);
  void HighlightRect(const SRect& rect);
  void Line(double fromH, double fromV, double toH, double toV, const PColor& color);
  void Caption(const SRect& column, const char* text, const PColor& fill);

  std::string start_ = "StartDate";
  std::string end_ = "EndDate";
  PColor background_ = PColor::White();
  PColor timelineColor_ = PColor::White();
  PColor tickColor_ = PColor::White();
};
