// A check box: value 0 off, 1 on, 2 mixed (a setting that differs among the
// things it stands for). A click turns it on from off or mixed, and off from
// on, and broadcasts the new value.
#pragma once

#include <string>

#include "framework/controls/LControlPane.h"

class QCheckBox;

class LCheckBox : public LControlPane {
 public:
  static constexpr std::int32_t kOff = 0;
  static constexpr std::int32_t kOn = 1;
  static constexpr std::int32_t kMixed = 2;

  LCheckBox(const SPaneInfo& info, MessageT valueMessage, std::int32_t value,
            const std::string& title);

  std::string GetDescriptor() const override;
  void SetDescriptor(const std::string& title) override;
  void SimulateHotSpotClick(std::int16_t hotSpot = 1) override;

 protected:
  void ShowValue() override;

 private:
  QCheckBox* Box() const;
};
