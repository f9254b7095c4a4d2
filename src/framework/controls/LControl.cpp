/*
 * Holds the value and range of a control and decides when listeners hear of them. SetValue shows
 * and broadcasts a change, while the Adopt methods show without broadcasting.
 */
#include "framework/controls/LControl.h"

#include <algorithm>

LControl::LControl(const SPaneInfo& info, QWidget* widget, MessageT valueMessage,
                   std::int32_t value, std::int32_t min, std::int32_t max)
    : LPane(info, widget),
      valueMessage_(valueMessage),
      value_(value),
      min_(min),
      max_(std::max(min, max)) {
  // Clamped reads the limits, which are initialized after value_, so it can run only here.
  value_ = Clamped(value);
}

void LControl::SetValue(std::int32_t value) {
  value = Clamped(value);
  if (value == value_) return;
  value_ = value;
  ShowValue();
  BroadcastValueMessage();
}

void LControl::SetMinValue(std::int32_t min) {
  min_ = min;
  max_ = std::max(min_, max_);
  // Shows the new range even when the value still fits, since SetValue then returns early.
  ShowValue();
  SetValue(value_);
}

void LControl::SetMaxValue(std::int32_t max) {
  max_ = max;
  // The limit set last wins: in a range of 0 to 10, a maximum of -5 moves the minimum to -5 as
  // well.
  min_ = std::min(min_, max_);
  ShowValue();
  SetValue(value_);
}

void LControl::BroadcastValueMessage() {
  if (valueMessage_ == msg_Nothing) return;
  std::int32_t value = value_;
  BroadcastMessage(valueMessage_, &value);
}

void LControl::AdoptValue(std::int32_t value) {
  AdoptRange(min_, max_, value);
}

void LControl::AdoptRange(std::int32_t min, std::int32_t max, std::int32_t value) {
  min_ = min;
  max_ = std::max(min, max);
  value_ = Clamped(value);
  ShowValue();
}

std::int32_t LControl::Clamped(std::int32_t value) const {
  // std::clamp needs min_ <= max_, which each method that writes the limits restores first.
  return std::clamp(value, min_, max_);
}
