/*
 * Stores passwords in a text file, one line per entry: service, server, account and password,
 * escaped and separated by tabs. Nothing is kept in memory between calls: Lookup, Store and Remove
 * each load the whole file, and a change writes the whole file again through Save. Escape and
 * Unescape must stay exact inverses, or stored entries would no longer match their keys.
 */
#include "prefs/desktop/SecretFileStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <sstream>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/files/SafeSave.h"
#include "foundation/files/WellKnownFolders.h"

namespace fs = std::filesystem;

namespace {

// Read and write for the owner, nothing for group or others; the folder also needs the execute bit
// to be entered.
constexpr mode_t kOwnerOnly = 0600;
constexpr mode_t kOwnerOnlyFolder = 0700;

// Answers at least one field and keeps empty ones, so an entry with an empty account still has
// four.
std::vector<std::string> SplitAtTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  for (std::size_t tab = line.find('\t'); tab != std::string::npos; tab = line.find('\t', start)) {
    fields.push_back(line.substr(start, tab - start));
    start = tab + 1;
  }
  fields.push_back(line.substr(start));
  return fields;
}

// The whole file, read without following a symbolic link; none when it cannot be
// read or is too large.
std::optional<std::string> ReadOwnFile(const fs::path& file, std::uintmax_t limit) {
  // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link; links in the
  // folders above it are still followed.
  const int fd = open(file.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string content;
  char block[4096];
  ssize_t count;
  // The size is tested while reading, so the content grows past the limit by at most one block
  // before the loop stops.
  while ((count = read(fd, block, sizeof block)) > 0 && content.size() <= limit) {
    content.append(block, std::size_t(count));
  }
  close(fd);
  if (count < 0 || content.size() > limit) return std::nullopt;
  return content;
}

}  // namespace

SecretFileStore::SecretFileStore(fs::path file) : file_(std::move(file)) {}

fs::path SecretFileStore::DefaultFile() {
  return WellKnownFolders::UserData() / kFileName;
}

std::optional<std::string> SecretFileStore::Lookup(const Key& key) {
  const Entries entries = Load();
  auto found = entries.find(key);
  if (found == entries.end()) return std::nullopt;
  return found->second;
}

bool SecretFileStore::Store(const Key& key, const std::string& password) {
  Entries entries = Load();
  entries[key] = password;
  return Save(entries);
}

bool SecretFileStore::Remove(const Key& key) {
  Entries entries = Load();
  // A key that is not there counts as removed, and the file is not written.
  if (entries.erase(key) == 0) return true;
  return Save(entries);
}

SecretFileStore::Entries SecretFileStore::Load() const {
  Entries entries;
  // A file that is absent, unreadable or too large gives an empty set of entries, not an error.
  const std::optional<std::string> content = ReadOwnFile(file_, kMaxFileSize);
  if (!content) return entries;
  std::istringstream in(*content);
  for (std::string line; std::getline(in, line);) {
    const std::vector<std::string> fields = SplitAtTabs(line);
    // Lines with any other number of fields are skipped. The split comes before unescaping, so a
    // tab inside a value, written as backslash and t, does not break the line up. If a key occurs
    // twice, the later line wins.
    if (fields.size() != 4) continue;
    entries[Key{Unescape(fields[0]), Unescape(fields[1]), Unescape(fields[2])}] =
        Unescape(fields[3]);
  }
  return entries;
}

bool SecretFileStore::Save(const Entries& entries) const {
  std::string content;
  for (const auto& [key, password] : entries) {
    content += Escape(key.service) + '\t' + Escape(key.server) + '\t' + Escape(key.account) + '\t' +
               Escape(password) + '\n';
  }
  try {
    std::error_code error;
    // True only when a folder was created, so the permissions of an existing folder are left
    // alone. The error code keeps both calls from throwing on a file system error; if the folder
    // cannot be made, the write below is what fails.
    if (fs::create_directories(file_.parent_path(), error)) {
      fs::permissions(file_.parent_path(), fs::perms(kOwnerOnlyFolder), error);
    }
    SafeSave::Write(file_, content, kOwnerOnly);
  } catch (const Failure&) {
    return false;
  }
  return true;
}

std::string SecretFileStore::Escape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      // The backslash is escaped as well, so that text already holding a backslash followed by t
      // is not read back as a tab.
      case '\\':
        out += "\\\\";
        break;
      case '\t':
        out += "\\t";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      default:
        out += c;
    }
  }
  return out;
}

std::string SecretFileStore::Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A lone backslash at the very end is kept as it is.
    if (text[i] != '\\' || i + 1 == text.size()) {
      out += text[i];
      continue;
    }
    // Moving past the second character keeps pairs together: two backslashes and a t come back as
    // one backslash and a t, not as a tab. An unknown pair gives its second character.
    const char next = text[++i];
    out += next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
  }
  return out;
}
