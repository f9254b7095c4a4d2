// A horizontal slider: a value between its minimum and its maximum that the
// user drags; every step of a drag broadcasts the value message with the new
// value.
#pragma once

#include "framework/controls/LControlPane.h"

class QSlider;

class LSlider : public LControlPane {
 public:
  LSlider(const SPaneInfo& info, MessageT valueMessage, std::int32_t value, std::int32_t min,
          std::int32_t max);

 protected:
  void ShowValue() override;

 private:
  QSlider* Slider() const;
};
