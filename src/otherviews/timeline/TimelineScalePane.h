// The strip above the timeline's map pane that shows the date scale: a
// gradient in the viewed note's scale colours, the column captions, and marks
// with date labels in hours, days, months, years or decades, whichever fits
// the pixels a day takes. It follows the map pane's horizontal scroll, and
// dragging it with the grabbing hand scrolls the map. While it draws its
// marks it lists their x positions in the layout map, where the timeline's
// drawing puts its grid lines.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SRect.h"
#include "foundation/time/STime.h"
#include "framework/panes/LView.h"

class DC;
class LayoutMap;
class MapPane;

class TimelineScalePane : public LView {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Tims");
  // The units of the marks.
  enum class Unit { kHours, kDays, kMonths, kYears, kDecades };
  static constexpr int kLabelSize = 11;
  // A label is drawn only where more room than this is left for it.
  static constexpr std::int32_t kLeastLabelWidth = 50;

  explicit TimelineScalePane(const SPaneInfo& info);

  // The map pane whose layout the scale shows (not owned); null for none.
  void SetMap(MapPane* map) { map_ = map; }
  MapPane* Map() const { return map_; }
  // The image as wide as the map's and scrolled as far sideways.
  void SynchronizeScrollPosition();
  // The scale of the map's timeline record in the rectangle; nothing in a
  // context that does not draw in its own right (a port's).
  void DrawTimelineScale(DC* dc, LayoutMap& map, const SRect& rect, const PColor& first, const PColor& second);
  // The unit for so many pixels across so many days.
  static Unit ChooseUnit(double pixels, double days);
  // Black on a light second colour, yellow on a middling, white on a dark.
  static PColor LabelColor(const PColor& second);

 protected:
  void DrawSelf() override;
  void ClickSelf(const SMouseDownEvent& event) override;
  void AdjustMouseSelf(SPoint portPoint, const EventRecord& event) override;

 private:
  class Marks;
  // Scrolls the map by how far the mouse is from where it was pressed, every
  // tick until the button comes up.
  void GrabbyHand(const SMouseDownEvent& event);

  MapPane* map_ = nullptr;
};
