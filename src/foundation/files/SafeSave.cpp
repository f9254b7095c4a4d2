#include "foundation/files/SafeSave.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

// The blocks of the last save, kept for the next: memory fresh from the system
// costs a page fault per page as it is first written, more than making the text.
class SpareBlocks {
 public:
  static constexpr std::size_t kKept = 2;

  static std::unique_ptr<char[]> Take() {
    {
      const std::lock_guard<std::mutex> lock(Mutex());
      if (!Blocks().empty()) {
        std::unique_ptr<char[]> block = std::move(Blocks().back());
        Blocks().pop_back();
        return block;
      }
    }
    return std::make_unique_for_overwrite<char[]>(SafeSave::Buffer::kBlockSize);
  }

  static void Give(std::unique_ptr<char[]> block) {
    if (block == nullptr) return;
    const std::lock_guard<std::mutex> lock(Mutex());
    if (Blocks().size() < kKept) Blocks().push_back(std::move(block));
  }

 private:
  static std::mutex& Mutex() {
    static std::mutex mutex;
    return mutex;
  }
  static std::vector<std::unique_ptr<char[]>>& Blocks() {
    static std::vector<std::unique_ptr<char[]>> blocks;
    return blocks;
  }
};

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

}  // namespace

// Removes the temporary file unless it has been put in place.
class SafeSave::TemporaryFile {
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

void SafeSave::Write(const std::filesystem::path& path, std::string_view content, mode_t mode) {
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

SafeSave::Buffer::Buffer(const std::filesystem::path& path, mode_t mode)
    : path_(path),
      temporary_(std::make_unique<TemporaryFile>(path)),
      filling_(SpareBlocks::Take()),
      writing_(SpareBlocks::Take()) {
  if (fchmod(temporary_->Descriptor(), mode) != 0) throw Failure::OSError(errno, path.string());
  setp(filling_.get(), filling_.get() + kBlockSize);
}

SafeSave::Buffer::~Buffer() {
  // The block being written is the buffer's own, and so is the file.
  AwaitWrite();
  SpareBlocks::Give(std::move(filling_));
  SpareBlocks::Give(std::move(writing_));
}

void SafeSave::Buffer::Commit() {
  HandOver();
  AwaitWrite();
  if (error_ != 0) throw Failure::OSError(error_, "cannot write " + path_.string());
  PutInPlace(*temporary_, path_);
}

SafeSave::Buffer::int_type SafeSave::Buffer::overflow(int_type c) {
  HandOver();
  if (error_ != 0) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

std::streamsize SafeSave::Buffer::xsputn(const char_type* bytes, std::streamsize count) {
  if (count <= epptr() - pptr()) {
    std::memcpy(pptr(), bytes, std::size_t(count));
    pbump(int(count));
    return count;
  }
  return std::streambuf::xsputn(bytes, count);
}

void SafeSave::Buffer::HandOver() {
  const std::size_t size = std::size_t(pptr() - pbase());
  AwaitWrite();
  filling_.swap(writing_);
  setp(filling_.get(), filling_.get() + kBlockSize);
  if (size == 0 || error_ != 0) return;
  const int fd = temporary_->Descriptor();
  const std::string_view bytes(writing_.get(), size);
  const off_t offset = written_;
  written_ += off_t(size);
  // Read here: the installed call is the saving thread's to look at.
  const WriteCall call = InstalledWriteCall();
  try {
    write_ = std::async(std::launch::async, [call, fd, bytes, offset] {
      const int error = WriteAll(call, fd, bytes);
      // Only a hint: the flush before the rename waits for whatever is left.
      if (error == 0) sync_file_range(fd, offset, off_t(bytes.size()), SYNC_FILE_RANGE_WRITE);
      return error;
    });
  } catch (const std::system_error& failure) {
    // No thread to write with: the block is lost, and so is the save.
    error_ = failure.code().value() != 0 ? failure.code().value() : EAGAIN;
  }
}

void SafeSave::Buffer::AwaitWrite() {
  if (!write_.valid()) return;
  const int error = write_.get();
  if (error_ == 0) error_ = error;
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
