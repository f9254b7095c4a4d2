/*
 * Hands the weblog client to the model through one slot, filled by Install and read by Installed.
 */
#include "model/seams/WeblogServices.h"

#include "foundation/core/InstallPoint.h"

namespace {
InstallPoint<WeblogServices>& Point() {
  static InstallPoint<WeblogServices> point(install_point::Required{});
  return point;
}
const RequiredService required("WeblogServices", Point);
}  // namespace

std::unique_ptr<WeblogServices> WeblogServices::Install(std::unique_ptr<WeblogServices> services) {
  return Point().Install(std::move(services));
}

// A borrowed pointer: ask again after an Install instead of keeping it.
WeblogServices* WeblogServices::Installed() {
  return Point().Installed();
}
