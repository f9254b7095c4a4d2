// The platform services of colours: the current port's foreground and background,
// and the port's translucent pen mode.
#pragma once

#include "foundation/drawing/PColor.h"

class PColorImpl {
 public:
  virtual ~PColorImpl() = default;
  virtual PColor GetForeground() { return PColor::White(); }
  virtual PColor GetBackground() { return PColor::Black(); }
  virtual void SetForeground(const PColor& color) = 0;
  virtual void SetBackground(const PColor& color) = 0;
  // The colour's channels as the blend level of the blend pen mode.
  virtual void Opaque(const PColor& color) = 0;
  virtual void Blend() = 0;
  virtual void NoBlend() = 0;
  virtual void Overlay() = 0;
};
