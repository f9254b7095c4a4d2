// The colour services over Qt: the current port's colours and pen mode (Port) and
// the colour chooser (QColorDialog).
#pragma once

#include "foundation/drawing/PColorImpl.h"

class PColorMac : public PColorImpl {
 public:
  PColor GetForeground() override;
  PColor GetBackground() override;
  void SetForeground(const PColor& color) override;
  void SetBackground(const PColor& color) override;
  // A modal chooser with the prompt "Color:"; the starting colour when the user
  // cancels or when there is no widget application to show it in.
  void Opaque(const PColor& color) override;
  void Blend() override;
  void NoBlend() override;
  void Overlay() override;
};
