// The code of the Failure an action throws, for tests that check which refusal
// a call gives.
#pragma once

#include <functional>

#include "foundation/core/Failure.h"

// The action's Failure code, or 0 when it throws none.
inline FourCharCode CodeOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    return failure.GetCode();
  }
  return 0;
}
