/*
 * Keeps the one installed set of shared colour menus in an install point that Install and
 * Installed both reach through Point.
 */
#include "model/document/SharedColorMenus.h"

#include "foundation/core/InstallPoint.h"

namespace {
// Made on the first call, so code that runs during static initialisation finds it constructed.
InstallPoint<SharedColorMenus>& Point() {
  static InstallPoint<SharedColorMenus> point(install_point::Required{});
  return point;
}
const RequiredService required("SharedColorMenus", Point);
}  // namespace

std::unique_ptr<SharedColorMenus> SharedColorMenus::Install(
    std::unique_ptr<SharedColorMenus> menus) {
  return Point().Install(std::move(menus));
}

SharedColorMenus* SharedColorMenus::Installed() {
  return Point().Installed();
}
