// The splitter bar between the two parts of a window: a narrow control whose
// value is the x of the split in the window (the bar's right edge). Dragging
// it moves the bar with the mouse, kept between its minimum and maximum, and
// once the button goes up the value takes the new x and is broadcast, so the
// window moves the split then.
#pragma once

#include "framework/controls/LControl.h"

class PaneSizer : public LControl {
 public:
  static constexpr ClassIDT class_ID = MakeFourCharCode("Psiz");
  static constexpr std::int32_t kWidth = 10;
  // The range and value before the window first lays its parts out.
  static constexpr std::int32_t kFirstMinimum = 100;
  static constexpr std::int32_t kFirstMaximum = 400;
  static constexpr std::int32_t kFirstValue = 200;

  PaneSizer(const SPaneInfo& info, MessageT valueMessage);

  // Follows the mouse from the press until the button goes up; then the value.
  virtual void TrackHotSpot(const SMouseDownEvent& event);

 protected:
  void ClickSelf(const SMouseDownEvent& event) override;
  void DrawSelf() override;

 private:
  // The bar's left edge, in its super view, for a split at x.
  void PlaceAt(std::int32_t x);
};
