// Saves the current port's foreground and background colours and its pen size,
// and puts them back when the scope ends: for port drawing that sets them line by
// line (gradients, bevels).
#pragma once

#include "foundation/drawing/PColor.h"
#include "foundation/geometry/SPoint.h"

class StColorPenState {
 public:
  StColorPenState();
  StColorPenState(const StColorPenState&) = delete;
  StColorPenState& operator=(const StColorPenState&) = delete;
  ~StColorPenState();

 private:
  PColor foreground_;
  PColor background_;
  SPoint penSize_;
};
