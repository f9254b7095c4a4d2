#include "views/text/SpellCheckTiming.h"

bool SpellCheckTiming::Changed(std::int32_t length, std::uint32_t now) {
  // Ticks wrap: the unsigned difference is the time passed all the same.
  const bool busy = length > kLongestQuickText && changedBefore_ && now - lastChange_ < kPauseTicks;
  changedBefore_ = true;
  lastChange_ = now;
  if (busy) {
    pending_ = true;
    return false;
  }
  pending_ = false;
  return true;
}
