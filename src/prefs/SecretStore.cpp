/*
 * Holds one secret store for the whole process and picks its kind on the first call to Current(),
 * unless one was installed before.
 */
#include "prefs/SecretStore.h"

#include "prefs/SecretFileStore.h"
#include "prefs/SecretServiceStore.h"

std::unique_ptr<SecretStore>& SecretStore::Installed() {
  static std::unique_ptr<SecretStore> store;
  return store;
}

SecretStore& SecretStore::Current() {
  std::unique_ptr<SecretStore>& store = Installed();
  if (store == nullptr) {
    if (SecretServiceStore::Available()) {
      store = std::make_unique<SecretServiceStore>();
    } else {
      store = std::make_unique<SecretFileStore>(SecretFileStore::DefaultFile());
    }
  }
  return *store;
}

// Destroys the store it replaces; after a null, the next Current() chooses afresh.
void SecretStore::Install(std::unique_ptr<SecretStore> store) {
  Installed() = std::move(store);
}
