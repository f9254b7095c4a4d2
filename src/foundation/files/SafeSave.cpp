#include "foundation/files/SafeSave.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <string>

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

// Removes the temporary file unless it has been put in place.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::filesystem::path& near) {
    // Kept well below the file system's limit of 255 bytes a name.
    const std::string name = near.filename().string().substr(0, 200);
    pattern_ = (near.parent_path() / ("." + name + ".XXXXXX")).string();
    fd_ = mkstemp(pattern_.data());
    if (fd_ < 0) throw Failure::OSError(errno, "cannot create a file beside " + near.string());
  }
  ~TemporaryFile() {
    if (fd_ >= 0) close(fd_);
    if (!kept_) unlink(pattern_.c_str());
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
  std::string pattern_;
  int fd_ = -1;
  bool kept_ = false;
};

}  // namespace

void SafeSave::Write(const std::filesystem::path& path, std::string_view content, mode_t mode) {
  TemporaryFile temporary(path);
  if (fchmod(temporary.Descriptor(), mode) != 0) throw Failure::OSError(errno, path.string());
  WriteAll(temporary.Descriptor(), content);
  if (fsync(temporary.Descriptor()) != 0) throw Failure::OSError(errno, path.string());
  temporary.Close();
  if (const int error = FileExchange::Replace(temporary.Path(), path); error != 0) {
    throw Failure::OSError(error, "cannot replace " + path.string());
  }
  temporary.Keep();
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

void SafeSave::WriteAll(int fd, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = InstalledWriteCall()(fd, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) throw Failure::OSError(errno, "cannot write");
    content.remove_prefix(std::size_t(written));
  }
}
