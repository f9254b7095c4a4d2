// A push button: a click broadcasts its value message. The default button of
// a dialog shows as such.
#pragma once

#include <string>

#include "framework/controls/LControlPane.h"

class QPushButton;

class LPushButton : public LControlPane {
 public:
  LPushButton(const SPaneInfo& info, MessageT valueMessage, const std::string& title);

  std::string GetDescriptor() const override;
  void SetDescriptor(const std::string& title) override;
  void SetDefaultButton(bool isDefault);
  void SimulateHotSpotClick(std::int16_t hotSpot = 1) override;

 private:
  QPushButton* Button() const;
};
