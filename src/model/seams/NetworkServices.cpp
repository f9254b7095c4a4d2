/*
 * Keeps the installed NetworkServices in one process-wide slot that Install and Installed both
 * reach through Point.
 */
#include "model/seams/NetworkServices.h"

#include "foundation/core/InstallPoint.h"

namespace {
// Built on the first call, so static initialisers can use it in any order.
InstallPoint<NetworkServices>& Point() {
  static InstallPoint<NetworkServices> point(install_point::Required{});
  return point;
}
const RequiredService required("NetworkServices", Point);
}  // namespace

std::unique_ptr<NetworkServices> NetworkServices::Install(
    std::unique_ptr<NetworkServices> services) {
  return Point().Install(std::move(services));
}

NetworkServices* NetworkServices::Installed() {
  return Point().Installed();
}
