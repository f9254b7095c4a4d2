#include "prefs/desktop/SecretStore.h"

#include "foundation/core/InstallPoint.h"
#include "prefs/desktop/SecretFileStore.h"
#include "prefs/desktop/SecretServiceStore.h"

namespace {
std::unique_ptr<SecretStore> MakeDesktopStore() {
  if (SecretServiceStore::Available()) return std::make_unique<SecretServiceStore>();
  return std::make_unique<SecretFileStore>(SecretFileStore::DefaultFile());
}

InstallPoint<SecretStore>& Point() {
  static InstallPoint<SecretStore> point(MakeDesktopStore);
  return point;
}
}  // namespace

std::unique_ptr<SecretStore> SecretStore::Install(std::unique_ptr<SecretStore> store) {
  return Point().Install(std::move(store));
}

SecretStore* SecretStore::Installed() {
  return Point().Installed();
}
