/*
 * Reads both colours and the pen size in the initialiser list and writes the same three back in
 * the destructor.
 */
#include "foundation/drawing/StColorPenState.h"

#include "foundation/geometry/SLine.h"
#include "foundation/geometry/SLineImpl.h"

StColorPenState::StColorPenState()
    : foreground_(PColor::GetForeground()),
      background_(PColor::GetBackground()),
      penSize_(SLine::Impl().GetPenSize()) {}

StColorPenState::~StColorPenState() {
  foreground_.Foreground();
  background_.Background();
  SLine::Impl().PenSize(penSize_.h, penSize_.v);
}
