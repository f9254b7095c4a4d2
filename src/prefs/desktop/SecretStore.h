// Where passwords live: never in a preference file or a document, but in the
// desktop's Secret Service or, where none runs, in a file that only the user may
// read. A password is found by the service it is for (the weblog, mail, the note
// service), the server and the account; the preferences keep only the account.
#pragma once

#include <memory>
#include <optional>
#include <string>

class SecretStore {
 public:
  struct Key {
    std::string service;
    std::string server;
    std::string account;

    auto operator<=>(const Key&) const = default;
  };

  virtual ~SecretStore() = default;

  // The password; none when the store holds none for the key or cannot be read.
  virtual std::optional<std::string> Lookup(const Key& key) = 0;
  // Stores (or replaces) the password; false when the store refused it.
  virtual bool Store(const Key& key, const std::string& password) = 0;
  // Forgets the password; true when none is left.
  virtual bool Remove(const Key& key) = 0;

  // Installs the store used from now on (tests install a file store in a folder
  // of their own; null: the desktop's again); returns the one it replaces.
  static std::unique_ptr<SecretStore> Install(std::unique_ptr<SecretStore> store);
  // The store in use, never null: unless one is installed, made on first use,
  // the Secret Service when one answers quickly, else the file in the user's
  // data folder.
  static SecretStore* Installed();
  static SecretStore& Current() { return *Installed(); }
};
