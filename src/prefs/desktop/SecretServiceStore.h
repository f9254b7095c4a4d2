// The password store of the desktop: the Secret Service (GNOME Keyring, KWallet
// and the like) through libsecret, items labelled with the account and server
// and found by the attributes service, server and account. libsecret is opened
// the first time a store is asked about; without it there is no Secret Service.
#pragma once

#include "prefs/desktop/SecretStore.h"

class SecretServiceStore : public SecretStore {
 public:
  // How long the probe waits for the session bus to answer.
  static constexpr int kProbeTimeoutMilliseconds = 500;

  // Whether a Secret Service runs or can be started on the session bus; false at
  // once without a session bus address, and after the timeout when the bus does
  // not answer.
  static bool Available();

  std::optional<std::string> Lookup(const Key& key) override;
  bool Store(const Key& key, const std::string& password) override;
  bool Remove(const Key& key) override;
};
