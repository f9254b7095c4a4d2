/*
 * Holds the installed sender in a function-local static, built on the first call, so that static
 * objects elsewhere can reach it in whatever order they start.
 */
#include "document/PingSender.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<PingSender>& Point() {
  static InstallPoint<PingSender> point(install_point::Required{});
  return point;
}
const RequiredService required("PingSender", Point);
}  // namespace

std::unique_ptr<PingSender> PingSender::Install(std::unique_ptr<PingSender> sender) {
  return Point().Install(std::move(sender));
}

PingSender* PingSender::Installed() {
  return Point().Installed();
}
