#include "model/seams/NetworkServices.h"

namespace {
std::unique_ptr<NetworkServices>& Slot() {
  static std::unique_ptr<NetworkServices> services;
  return services;
}
}  // namespace

void NetworkServices::Install(std::unique_ptr<NetworkServices> services) {
  Slot() = std::move(services);
}

NetworkServices* NetworkServices::Installed() {
  return Slot().get();
}
