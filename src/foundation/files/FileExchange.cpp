/*
 * Swaps and replaces files by changing names, not contents. An atomic renameat2 is tried where a
 * plain rename will not do, and only an error that Unsupported accepts leads to a fallback;
 * ByLinks and Replace then park the displaced object under a name from UniqueSibling. Exchange and
 * Replace flush the parent folder after success but do not report whether that worked.
 */
#include "foundation/files/FileExchange.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <string>

namespace fs = std::filesystem;

namespace {
// The errors by which a file system says it cannot do a kind of rename at all.
bool Unsupported(int error) {
  return error == EINVAL || error == ENOSYS || error == ENOTSUP || error == EOPNOTSUPP;
}

int RenameFlags(const fs::path& from, const fs::path& to, unsigned flags) {
  return renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), flags) == 0 ? 0 : errno;
}

// Looks at the entry itself, so a dangling link counts as existing.
bool ExistsAsLink(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// A rename changes the folder's entries, so it is the folder that must reach the disk.
int FlushFolder(const fs::path& path) {
  return FileExchange::Flush(path.parent_path());
}
}  // namespace

int FileExchange::Exchange(const fs::path& a, const fs::path& b) {
  const int result = RenameFlags(a, b, RENAME_EXCHANGE);
  if (!Unsupported(result)) {
    if (result == 0) FlushFolder(a), FlushFolder(b);
    return result;
  }
  return ByLinks(a, b);
}

int FileExchange::ByLinks(const fs::path& a, const fs::path& b) {
  const fs::path aside = UniqueSibling(b, "exchange");
  const bool linked = link(b.c_str(), aside.c_str()) == 0;
  if (!linked) {
    // Errors that concern hard links lead on to a rename; others, such as a missing b, end here
    // with nothing changed.
    if (errno != EPERM && !Unsupported(errno) && errno != EMLINK) return errno;
    if (std::rename(b.c_str(), aside.c_str()) != 0) return errno;
  }
  if (std::rename(a.c_str(), b.c_str()) != 0) {
    const int error = errno;
    // With a link b still has its name, so only the extra name goes; otherwise b is moved back.
    if (linked)
      unlink(aside.c_str());
    else
      std::rename(aside.c_str(), b.c_str());
    return error;
  }
  // b now holds a's content; the old content of b takes the free name a.
  if (std::rename(aside.c_str(), a.c_str()) != 0) return errno;
  FlushFolder(b);
  return 0;
}

int FileExchange::RenameNoReplace(const fs::path& from, const fs::path& to) {
  const int result = RenameFlags(from, to, RENAME_NOREPLACE);
  if (!Unsupported(result)) return result;
  if (ExistsAsLink(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

int FileExchange::Replace(const fs::path& fresh, const fs::path& target) {
  std::error_code error;
  const bool folders = fs::is_directory(fs::symlink_status(target, error)) ||
                       fs::is_directory(fs::symlink_status(fresh, error));
  // A plain rename cannot put a folder over a filled folder or a file, nor a file over a folder.
  if (!folders || !ExistsAsLink(target)) {
    const int result = std::rename(fresh.c_str(), target.c_str()) == 0 ? 0 : errno;
    if (result == 0) FlushFolder(target);
    return result;
  }
  const int exchanged = RenameFlags(fresh, target, RENAME_EXCHANGE);
  if (exchanged == 0) {
    // After the exchange the name fresh holds the old object.
    fs::remove_all(fresh, error);
    FlushFolder(target);
    return 0;
  }
  if (!Unsupported(exchanged)) return exchanged;
  const fs::path aside = UniqueSibling(target, "replaced");
  if (std::rename(target.c_str(), aside.c_str()) != 0) return errno;
  if (std::rename(fresh.c_str(), target.c_str()) != 0) {
    const int failure = errno;
    std::rename(aside.c_str(), target.c_str());
    return failure;
  }
  fs::remove_all(aside, error);
  FlushFolder(target);
  return 0;
}

int FileExchange::Flush(const fs::path& path) {
  // Reading access is enough for fsync, and a folder cannot be opened for writing.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = fsync(fd) == 0 ? 0 : errno;
  close(fd);
  return result;
}

fs::path FileExchange::UniqueSibling(const fs::path& near, std::string_view tag) {
  static std::mt19937 generator{std::random_device{}()};
  static constexpr char kLetters[] = "abcdefghijklmnopqrstuvwxyz0123456789";
  // sizeof counts the closing null, so 37 - 2 = 35 is the index of the last character, "9".
  std::uniform_int_distribution<int> letter(0, sizeof kLetters - 2);
  for (;;) {
    // Kept well below the file system's limit of 255 bytes a name.
    std::string name = "." + near.filename().string().substr(0, 200) + "." + std::string(tag) + ".";
    for (int i = 0; i < 8; ++i) name += kLetters[letter(generator)];
    fs::path candidate = near.parent_path() / name;
    if (!ExistsAsLink(candidate)) return candidate;
  }
}
