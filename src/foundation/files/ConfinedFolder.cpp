#include "foundation/files/ConfinedFolder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#if __has_include(<linux/openat2.h>)
#include <linux/openat2.h>
#endif

#include "foundation/files/SafePath.h"

namespace {

// Flags every open here carries: a link as last name is refused, never followed.
constexpr int kConfined = O_CLOEXEC | O_NOFOLLOW;
// A pipe or a device named like a page must not hold the open: it is refused
// once open, as no regular file.
constexpr int kNoWait = O_NONBLOCK | O_NOCTTY;
constexpr int kFolder = O_PATH | O_DIRECTORY | kConfined;
constexpr unsigned kNewFileMode = 0666;
constexpr unsigned kNewFolderMode = 0777;
// Names tried for the fresh file that replaces a hard-linked one.
constexpr int kReplaceTries = 100;

// Cleared once the kernel says it has no openat2.
std::atomic<bool> openat2Works{true};
std::atomic<bool> walkStepwise{false};

// A descriptor closed when it goes, unless it is the folder's own.
class Descriptor {
 public:
  Descriptor(int fd, int keep) : fd_(fd), keep_(keep) {}
  ~Descriptor() {
    if (fd_ >= 0 && fd_ != keep_) close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
  int keep_;
};

std::string Joined(const std::vector<std::string>& names) {
  std::string joined;
  for (const std::string& name : names) {
    if (!joined.empty()) joined += '/';
    joined += name;
  }
  return joined;
}

int WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return written < 0 ? errno : EIO;
    bytes.remove_prefix(std::size_t(written));
  }
  return 0;
}

}  // namespace

ConfinedFolder::ConfinedFolder(const std::filesystem::path& folder) : path_(folder) {
  fd_ = folder.empty() ? -1 : open(folder.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) error_ = folder.empty() ? EINVAL : errno;
}

ConfinedFolder::~ConfinedFolder() {
  if (fd_ >= 0) close(fd_);
}

bool ConfinedFolder::Exists(std::string_view relative) const {
  // Opened as an entry, a link at the end is the link itself.
  const Descriptor entry(Open(SafePath::Names(relative), O_PATH, 0), fd_);
  struct stat info;
  return entry.Get() >= 0 && fstat(entry.Get(), &info) == 0 && !S_ISLNK(info.st_mode);
}

std::optional<std::string> ConfinedFolder::Read(std::string_view relative,
                                                std::size_t atMost) const {
  const Descriptor file(Open(SafePath::Names(relative), O_RDONLY | kNoWait, 0), fd_);
  struct stat info;
  if (file.Get() < 0 || fstat(file.Get(), &info) != 0 || !S_ISREG(info.st_mode) ||
      std::size_t(info.st_size) > atMost) {
    return std::nullopt;
  }
  std::string bytes(std::size_t(info.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t count = read(file.Get(), bytes.data() + got, bytes.size() - got);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) return std::nullopt;
    got += std::size_t(count);
  }
  return bytes;
}

// A file made here is empty already: truncating it would only make the file
// system flush it to disk when it is closed, which for thousands of fresh
// files costs more than writing them. A file with other hard links may be
// one outside the folder too: it is replaced, never written through.
int ConfinedFolder::Write(std::string_view relative, std::string_view bytes) const {
  const std::vector<std::string> names = SafePath::Names(relative);
  constexpr int kFlags = O_WRONLY | O_CREAT | kNoWait;
  int fd = Open(names, kFlags, kNewFileMode);
  if (fd == -ENOENT && names.size() > 1) {
    const Descriptor folder(FolderOf(names, names.size() - 1, true), fd_);
    fd = folder.Get() < 0 ? folder.Get() : Open(names, kFlags, kNewFileMode);
  }
  // A pipe without a reader, or a socket, cannot be opened at all.
  if (fd == -ENXIO) return kNotAFile;
  if (fd < 0) return -fd;
  struct stat info;
  int error = fstat(fd, &info) != 0 ? errno : 0;
  if (error == 0 && !S_ISREG(info.st_mode)) error = kNotAFile;
  if (error == 0 && info.st_nlink > 1) {
    close(fd);
    return Replace(names, bytes);
  }
  if (error == 0 && info.st_size > 0 && ftruncate(fd, 0) != 0) error = errno;
  if (error == 0) error = WriteAll(fd, bytes);
  // A file system may report a failed write only when the file is closed.
  if (close(fd) != 0 && error == 0) error = errno;
  return error;
}

// A fresh file of a name no one else holds, renamed over the old name.
int ConfinedFolder::Replace(const std::vector<std::string>& names, std::string_view bytes) const {
  const Descriptor folder(FolderOf(names, names.size() - 1, false), fd_);
  if (folder.Get() < 0) return -folder.Get();
  static std::atomic<unsigned> made{0};
  std::string fresh;
  int fd = -1;
  for (int tries = 0; fd < 0 && tries < kReplaceTries; ++tries) {
    fresh = "." + names.back() + "." + std::to_string(getpid()) + "-" + std::to_string(made++);
    fd = openat(folder.Get(), fresh.c_str(), O_WRONLY | O_CREAT | O_EXCL | kConfined, kNewFileMode);
    if (fd < 0 && errno != EEXIST) return errno;
  }
  if (fd < 0) return EEXIST;
  int error = WriteAll(fd, bytes);
  if (close(fd) != 0 && error == 0) error = errno;
  if (error == 0 && renameat(folder.Get(), fresh.c_str(), folder.Get(), names.back().c_str()) != 0) error = errno;
  if (error != 0) unlinkat(folder.Get(), fresh.c_str(), 0);
  return error;
}

int ConfinedFolder::MakeFolders(std::string_view relative) const {
  const std::vector<std::string> names = SafePath::Names(relative);
  const Descriptor folder(FolderOf(names, names.size(), true), fd_);
  return folder.Get() < 0 ? -folder.Get() : 0;
}

void ConfinedFolder::WalkStepwise(bool stepwise) {
  walkStepwise.store(stepwise, std::memory_order_relaxed);
}

int ConfinedFolder::Open(const std::vector<std::string>& names, int flags, unsigned mode) const {
  if (fd_ < 0) return -error_;
  if (names.empty()) return -EINVAL;
#if defined(SYS_openat2) && defined(RESOLVE_BENEATH)
  if (openat2Works.load(std::memory_order_relaxed) &&
      !walkStepwise.load(std::memory_order_relaxed)) {
    open_how how{};
    how.flags = std::uint64_t(flags | kConfined);
    how.mode = (flags & O_CREAT) != 0 ? mode : 0;
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
    const std::string path = Joined(names);
    const int fd = int(syscall(SYS_openat2, fd_, path.c_str(), &how, sizeof how));
    if (fd >= 0) return fd;
    if (errno == ENOSYS) openat2Works.store(false, std::memory_order_relaxed);
    // EAGAIN: the folder changed during the walk; the stepwise walk is as strict.
    if (errno != ENOSYS && errno != EAGAIN) return -errno;
  }
#endif
  return OpenStepwise(names, flags, mode);
}

int ConfinedFolder::OpenStepwise(const std::vector<std::string>& names, int flags,
                                 unsigned mode) const {
  const Descriptor folder(FolderOf(names, names.size() - 1, false), fd_);
  if (folder.Get() < 0) return folder.Get();
  const int fd = openat(folder.Get(), names.back().c_str(), flags | kConfined, mode);
  return fd >= 0 ? fd : -errno;
}

int ConfinedFolder::FolderOf(const std::vector<std::string>& names, std::size_t count,
                             bool make) const {
  if (fd_ < 0) return -error_;
  int at = fd_;
  for (std::size_t i = 0; i < count; ++i) {
    const Descriptor from(at, fd_);
    at = openat(from.Get(), names[i].c_str(), kFolder);
    if (at < 0 && errno == ENOENT && make) {
      if (mkdirat(from.Get(), names[i].c_str(), kNewFolderMode) != 0 && errno != EEXIST) {
        return -errno;
      }
      at = openat(from.Get(), names[i].c_str(), kFolder);
    }
    if (at < 0) return -errno;
  }
  return at;
}
