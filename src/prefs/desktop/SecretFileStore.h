// The password store where no Secret Service runs: one file readable and
// writable only by the user (mode 0600), one line a password, its service,
// server, account and password separated by tabs with backslash escapes. Every
// change rewrites the file safely.
#pragma once

#include <filesystem>
#include <map>

#include "prefs/desktop/SecretStore.h"

class SecretFileStore : public SecretStore {
 public:
  static constexpr const char* kFileName = "passwords";
  static constexpr std::uintmax_t kMaxFileSize = 1024 * 1024;

  explicit SecretFileStore(std::filesystem::path file);
  // The file in the user's data folder.
  static std::filesystem::path DefaultFile();

  std::optional<std::string> Lookup(const Key& key) override;
  bool Store(const Key& key, const std::string& password) override;
  bool Remove(const Key& key) override;

  const std::filesystem::path& File() const { return file_; }

 private:
  using Entries = std::map<Key, std::string>;

  // The file's entries; none when it is missing, too large or unreadable.
  Entries Load() const;
  bool Save(const Entries& entries) const;

  static std::string Escape(const std::string& text);
  static std::string Unescape(const std::string& text);

  std::filesystem::path file_;
};
