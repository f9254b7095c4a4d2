// A colour swatch: a small button filled with its colour. A click opens the
// colour picker at that colour; a different colour chosen there becomes the
// swatch's and the value message is broadcast with a pointer to it
// (RGBColor). The swatch's colour is what it holds; its value stays 0.
#pragma once

#include <string>

#include "foundation/drawing/PColor.h"
#include "framework/controls/LControlPane.h"

class LGAColorSwatchControl : public LControlPane {
 public:
  // The prompt is the colour picker's.
  LGAColorSwatchControl(const SPaneInfo& info, MessageT valueMessage, const RGBColor& color,
                        const std::string& prompt = {});

  const RGBColor& GetSwatchColor() const { return color_; }
  // Shows the colour; nothing is broadcast.
  void SetSwatchColor(const RGBColor& color);
  void SimulateHotSpotClick(std::int16_t hotSpot = 1) override;

 private:
  void Clicked();

  RGBColor color_;
  std::string prompt_;
};
