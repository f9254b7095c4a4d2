#include "foundation/files/SafeSave.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <system_error>
#include <thread>

#include "foundation/core/Failure.h"
#include "foundation/core/InstallPoint.h"
#include "foundation/files/FileExchange.h"

namespace {

SafeSave::WriteCall SystemWrite() {
  return ::write;
}

InstallPoint<SafeSave::WriteCall>& WriteCallPoint() {
  static InstallPoint<SafeSave::WriteCall> point(SystemWrite);
  return point;
}

// Holds the file a save replaces open, so that the replacing rename only takes
// its name away: the file's blocks are freed at the last close, which happens
// on a thread of its own instead of in the save's way.
class ReplacedFile {
 public:
  explicit ReplacedFile(const std::filesystem::path& path)
      : fd_(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK)) {}
  ~ReplacedFile() {
    if (fd_ < 0) return;
    const int fd = fd_;
    try {
      std::thread([fd] { close(fd); }).detach();
    } catch (const std::system_error&) {
      close(fd);
    }
  }
  ReplacedFile(const ReplacedFile&) = delete;
  ReplacedFile& operator=(const ReplacedFile&) = delete;

 private:
  int fd_;
};

// The longest document name a new file's name holds whole: with the mark it
// stays well below the file system's limit of 255 bytes a name.
constexpr std::size_t kWholeName = 200;

// A stable digest of the name: the same in every process and every build.
std::uint64_t Digest(std::string_view name) {
  std::uint64_t hash = 0xcbf29ce484222325u;
  for (const unsigned char c : name) hash = (hash ^ c) * 0x100000001b3u;
  return hash;
}

// The new files of saves of near are named this, then six letters or digits.
// The mark in the middle is ours alone: a person's ".notes.lrd.backup" or
// ".notes.lrd.Ab12Cd" beside notes.lrd never bears it, so is never removed. A
// longer name is cut and followed by the digest of the whole name, so that
// documents whose names begin alike never take each other's files; what
// stands before the mark is then longer than any whole name, so a cut name
// never reads as another document's whole one.
std::string TemporaryPrefix(const std::filesystem::path& near) {
  const std::string name = near.filename().string();
  if (name.size() <= kWholeName) return "." + name + ".lorrimond-save-";
  char digest[17];
  std::snprintf(digest, sizeof digest, "%016llx", static_cast<unsigned long long>(Digest(name)));
  return "." + name.substr(0, kWholeName) + "." + digest + ".lorrimond-save-";
}

constexpr std::size_t kUniqueLength = 6;

bool IsTemporaryName(const std::string& name, const std::string& prefix) {
  return name.size() == prefix.size() + kUniqueLength && name.starts_with(prefix) &&
         std::all_of(name.begin() + std::ptrdiff_t(prefix.size()), name.end(),
                     [](unsigned char c) { return std::isalnum(c) != 0; });
}

bool Before(const timespec& a, const timespec& b) {
  return a.tv_sec != b.tv_sec ? a.tv_sec < b.tv_sec : a.tv_nsec < b.tv_nsec;
}

// Removes the file if it is a save's new file left behind: a plain file of this
// user, older than the moment `started`, that no running save holds locked.
void RemoveIfStale(const std::filesystem::path& file, const timespec& started) {
  const int fd = open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
  if (fd < 0) return;
  struct stat status {};
  if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && status.st_uid == geteuid() &&
      Before(status.st_mtim, started) && flock(fd, LOCK_EX | LOCK_NB) == 0) {
    unlink(file.c_str());
  }
  close(fd);
}

// Removes the new files that saves of path killed before they finished left
// beside it. Nothing else is touched, and nothing that fails stops the save.
void RemoveStaleTemporaries(const std::filesystem::path& path, const timespec& started) {
  const std::string prefix = TemporaryPrefix(path);
  std::error_code error;
  for (std::filesystem::directory_iterator entry(path.parent_path(), error), end;
       !error && entry != end; entry.increment(error)) {
    if (IsTemporaryName(entry->path().filename().string(), prefix)) {
      RemoveIfStale(entry->path(), started);
    }
  }
}

}  // namespace

// Removes the temporary file unless it has been put in place. It stays locked
// until then, closed or not, so that another save or an opening document never
// takes it for one left behind: a second descriptor holds the lock.
class SafeSave::TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& near) {
    timespec started{};
    clock_gettime(CLOCK_REALTIME, &started);
    RemoveStaleTemporaries(near, started);
    // A document opened meanwhile may take the new file for a leftover in the
    // moment before it is locked: then it is made again.
    for (int attempt = 0; !Create(near); ++attempt) {
      if (attempt == kAttempts) throw Failure::OSError(ENOENT, "cannot create a file beside " + near.string());
    }
    lock_ = fcntl(fd_, F_DUPFD_CLOEXEC, 0);
    if (lock_ < 0) {
      const int error = errno;
      close(fd_);
      unlink(pattern_.c_str());
      throw Failure::OSError(error, "cannot create a file beside " + near.string());
    }
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!kept_) unlink(pattern_.c_str());
    close(lock_);
  }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  int Descriptor() const { return fd_; }
  std::filesystem::path Path() const { return pattern_; }
  void Close() {
    const int fd = fd_;
    fd_ = -1;
    if (close(fd) != 0) throw Failure::OSError(errno, "cannot close " + pattern_);
  }
  void Keep() { kept_ = true; }

 private:
  static constexpr int kAttempts = 8;

  // Makes and locks the new file; false when it was removed before it was locked.
  bool Create(const std::filesystem::path& near) {
    pattern_ = (near.parent_path() / (TemporaryPrefix(near) + "XXXXXX")).string();
    fd_ = mkostemp(pattern_.data(), O_CLOEXEC);
    if (fd_ < 0) throw Failure::OSError(errno, "cannot create a file beside " + near.string());
    flock(fd_, LOCK_EX);
    struct stat made {}, named {};
    if (fstat(fd_, &made) == 0 && lstat(pattern_.c_str(), &named) == 0 && made.st_dev == named.st_dev &&
        made.st_ino == named.st_ino) {
      return true;
    }
    close(fd_);
    fd_ = -1;
    return false;
  }

  std::string pattern_;
  int fd_ = -1;
  // The same open file as fd_, kept open until the file is in place or gone.
  int lock_ = -1;
  bool kept_ = false;
};

void SafeSave::Write(const std::filesystem::path& link, std::string_view content, mode_t mode) {
  WriteAt(Target(link), content, mode);
}

void SafeSave::WriteHere(const std::filesystem::path& path, std::string_view content, mode_t mode) {
  WriteAt(path, content, mode);
}

void SafeSave::WriteAt(const std::filesystem::path& path, std::string_view content, mode_t mode) {
  TemporaryFile temporary(path);
  if (fchmod(temporary.Descriptor(), mode) != 0) throw Failure::OSError(errno, path.string());
  if (const int error = WriteAll(InstalledWriteCall(), temporary.Descriptor(), content);
      error != 0) {
    throw Failure::OSError(error, "cannot write");
  }
  PutInPlace(temporary, path);
}

void SafeSave::PutInPlace(TemporaryFile& temporary, const std::filesystem::path& path) {
  if (fsync(temporary.Descriptor()) != 0) throw Failure::OSError(errno, path.string());
  temporary.Close();
  const ReplacedFile replaced(path);
  if (const int error = FileExchange::Replace(temporary.Path(), path); error != 0) {
    throw Failure::OSError(error, "cannot replace " + path.string());
  }
  temporary.Keep();
}

void SafeSave::RemoveLeftovers(const std::filesystem::path& path) {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  RemoveStaleTemporaries(Target(path), now);
}

std::filesystem::path SafeSave::Target(const std::filesystem::path& path) {
  std::error_code error;
  if (!std::filesystem::is_symlink(std::filesystem::symlink_status(path, error))) return path;
  const std::filesystem::path target = std::filesystem::weakly_canonical(path, error);
  return error ? path : target;
}

SafeSave::Buffer::Buffer(const std::filesystem::path& path, mode_t mode, std::size_t expected)
    : path_(Target(path)), temporary_(std::make_unique<TemporaryFile>(path_)) {
  if (fchmod(temporary_->Descriptor(), mode) != 0) throw Failure::OSError(errno, path.string());
  text_.reserve(std::max(expected, kBlockSize));
}

SafeSave::Buffer::~Buffer() = default;

void SafeSave::Buffer::Commit() {
  WriteWaiting();
  PutInPlace(*temporary_, path_);
}

void SafeSave::Buffer::Append(std::string_view bytes) {
  WriteWaiting();
  WriteAtEnd(bytes);
}

void SafeSave::Buffer::WriteWaiting() {
  WriteAtEnd(text_);
  text_.clear();
}

void SafeSave::Buffer::WriteAtEnd(std::string_view bytes) {
  if (bytes.empty()) return;
  const int fd = temporary_->Descriptor();
  if (const int error = WriteAll(InstalledWriteCall(), fd, bytes); error != 0) {
    throw Failure::OSError(error, "cannot write " + path_.string());
  }
  // Only a hint: the flush before the rename waits for every block and reports
  // any failure.
  sync_file_range(fd, written_, off_t(bytes.size()), SYNC_FILE_RANGE_WRITE);
  written_ += off_t(bytes.size());
}

SafeSave::Buffer::int_type SafeSave::Buffer::overflow(int_type c) {
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  text_.push_back(traits_type::to_char_type(c));
  return c;
}

std::streamsize SafeSave::Buffer::xsputn(const char_type* bytes, std::streamsize count) {
  text_.append(bytes, std::size_t(count));
  return count;
}

mode_t SafeSave::ModeFor(const std::filesystem::path& path, mode_t newFileMode) {
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) return status.st_mode & 07777;
  return newFileMode & ~CurrentUmask() & 07777;
}

mode_t SafeSave::CurrentUmask() {
  constexpr mode_t kUnknown = 077;
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with("Umask:")) continue;
    try {
      return mode_t(std::stoul(line.substr(6), nullptr, 8)) & 0777;
    } catch (const std::exception&) {
      return kUnknown;
    }
  }
  return kUnknown;
}

SafeSave::WriteCall SafeSave::InstallWriteCall(WriteCall call) {
  return WriteCallPoint().Install(call);
}

SafeSave::WriteCall SafeSave::InstalledWriteCall() {
  return WriteCallPoint().Installed();
}

int SafeSave::WriteAll(WriteCall call, int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = call(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    content.remove_prefix(std::size_t(written));
  }
  return 0;
}
