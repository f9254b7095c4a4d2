// The rectangle services over the current port (Port): framing with the pen,
// painting, erasing and inverting.
#pragma once

#include "foundation/SRectImpl.h"

class SRectMac : public SRectImpl {
 public:
  void Frame(const SRect& rect) override;
  void Paint(const SRect& rect) override;
  void Erase(const SRect& rect) override;
  void Invert(const SRect& rect) override;
};
