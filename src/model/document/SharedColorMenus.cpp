#include "model/document/SharedColorMenus.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<SharedColorMenus>& Point() {
  static InstallPoint<SharedColorMenus> point;
  return point;
}
}  // namespace

std::unique_ptr<SharedColorMenus> SharedColorMenus::Install(
    std::unique_ptr<SharedColorMenus> menus) {
  return Point().Install(std::move(menus));
}

SharedColorMenus* SharedColorMenus::Installed() {
  return Point().Installed();
}
