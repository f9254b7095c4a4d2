// Every call that arrives from Qt (an event handler, a timer, a triggered
// action, a menu about to show) runs its body through Guarded: a failure ends
// that one call and is shown to the user through warn(); no exception ever
// crosses into Qt.
#pragma once

#include "foundation/seams/ReportException.h"

// Runs the body; answers false when it failed (and the failure was reported).
template <typename Body>
bool Guarded(Body&& body) noexcept {
  try {
    body();
    return true;
  } catch (...) {
    ReportCurrentException();
    return false;
  }
}
