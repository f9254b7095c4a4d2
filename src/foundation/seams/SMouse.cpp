/*
 * Answers tracking questions by asking the mouse in use, which Impl picks on each call: the
 * installed one, or else the platform's. The overloads of IsDown all end in one call of Track,
 * while MovedFrom is plain geometry and asks no mouse.
 */
#include "foundation/seams/SMouse.h"

#include <cmath>
#include <limits>
#include <memory>
#include <utility>

#include "foundation/core/InstallPoint.h"
#include "foundation/core/Platform.h"
#include "foundation/geometry/Coordinates.h"
#include "foundation/geometry/SRect.h"
#include "foundation/seams/SMouseImpl.h"

namespace {
InstallPoint<SMouseImpl>& Point() {
  // None installed: the platform's own mouse.
  static InstallPoint<SMouseImpl> point(install_point::Optional{});
  return point;
}
}  // namespace

bool SMouse::IsDown(SPoint& where, double timeout) {
  return Impl().Track(where, timeout) != SMouseImpl::Tracking::kButtonUp;
}

bool SMouse::IsDown(SPoint& where) {
  return IsDown(where, std::numeric_limits<double>::infinity());
}

bool SMouse::IsDown() {
  SPoint where;
  return IsDown(where);
}

std::uint32_t SMouse::DoubleClickTime() {
  const int milliseconds = Impl().DoubleClickMilliseconds();
  // 500 ms gives 500 * 60 / 1000 = 30 ticks; zero or a negative time gives 0.
  return milliseconds > 0 ? std::uint32_t(std::lround(milliseconds * 60.0 / 1000)) : 0;
}

bool SMouse::MovedFrom(const SPoint& start, const SPoint& where, int slop) {
  using Coordinates::Wrap;
  // The sums are made in 64 bits so that they cannot overflow before Wrap. With start.h 100 and
  // slop 4 the square spans 96 to 104: 96 is inside, 95 and 104 are outside.
  const SRect square(Wrap(std::int64_t(start.h) - slop), Wrap(std::int64_t(start.v) - slop),
                     Wrap(std::int64_t(start.h) + slop), Wrap(std::int64_t(start.v) + slop));
  return !square.PtInRect(where);
}

SMouseImpl& SMouse::Impl() {
  SMouseImpl* installed = Installed();
  return installed != nullptr ? *installed : Platform::SMouseHelper();
}

std::unique_ptr<SMouseImpl> SMouse::Install(std::unique_ptr<SMouseImpl> mouse) {
  return Point().Install(std::move(mouse));
}

SMouseImpl* SMouse::Installed() {
  return Point().Installed();
}
