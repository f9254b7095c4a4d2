/*
 * Passes installs and lookups to one shared install point, made on first use. Current() looks
 * there at each call, so a newly installed clock is seen from the next call on.
 */
#include "foundation/time/Clock.h"

#include "foundation/core/InstallPoint.h"
#include "foundation/core/Platform.h"

namespace {
InstallPoint<Clock>& Point() {
  // None installed: Current() is the platform's own clock.
  static InstallPoint<Clock> point(install_point::Optional{});
  return point;
}
}  // namespace

std::unique_ptr<Clock> Clock::Install(std::unique_ptr<Clock> clock) {
  return Point().Install(std::move(clock));
}

Clock* Clock::Installed() {
  return Point().Installed();
}

Clock& Clock::Current() {
  Clock* installed = Installed();
  return installed != nullptr ? *installed : Platform::ClockHelper();
}
