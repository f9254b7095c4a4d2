// A control: a pane with a value between a minimum and a maximum that tells
// its listeners when the value changes, by broadcasting its value message
// with a pointer to the new value (std::int32_t) as the parameter. A control
// whose value message is msg_Nothing broadcasts nothing.
#pragma once

#include <cstdint>

#include "framework/commanders/Commands.h"
#include "framework/commanders/LBroadcaster.h"
#include "framework/panes/LPane.h"

class LControl : public LPane, public LBroadcaster {
 public:
  std::int32_t GetValue() const { return value_; }
  // The value, kept between the minimum and the maximum; a change is shown
  // and broadcast.
  virtual void SetValue(std::int32_t value);
  std::int32_t GetMinValue() const { return min_; }
  std::int32_t GetMaxValue() const { return max_; }
  void SetMinValue(std::int32_t min);
  void SetMaxValue(std::int32_t max);
  MessageT GetValueMessage() const { return valueMessage_; }

  // Clicks the control as the user would (nothing when it is disabled).
  virtual void SimulateHotSpotClick(std::int16_t hotSpot = 1) {}

 protected:
  LControl(const SPaneInfo& info, QWidget* widget, MessageT valueMessage, std::int32_t value,
           std::int32_t min, std::int32_t max);

  void BroadcastValueMessage();
  // Shows the value (and range) in the widget, without its signals.
  virtual void ShowValue() {}
  // Takes a value, or a range and a value, without broadcasting (the
  // control's own bookkeeping).
  void AdoptValue(std::int32_t value);
  void AdoptRange(std::int32_t min, std::int32_t max, std::int32_t value);

 private:
  std::int32_t Clamped(std::int32_t value) const;

  MessageT valueMessage_;
  std::int32_t value_;
  std::int32_t min_;
  std::int32_t max_;
};
