/*
 * Opens a movie's path once, judges the file by its first bytes and hands that same descriptor to
 * a Device. Open checks the file type and the container's mark on the raw descriptor, then rewinds
 * it for the backend. After that, readData decides at each read whether the backend gets more
 * bytes.
 */
#include "platform/MovieFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

// The first atoms of QuickTime and MPEG-4 files.
constexpr std::array<std::string_view, 7> kFirstAtoms = {"ftyp", "moov", "mdat", "wide",
                                                         "free", "skip", "pnot"};

bool StartsWith(std::string_view bytes, std::size_t at, std::string_view mark) {
  return bytes.size() >= at + mark.size() && bytes.substr(at, mark.size()) == mark;
}

// The first bytes, as many as there are up to the head's size.
std::string_view ReadHead(int fd, std::array<char, MovieFile::kHeadSize>& head) {
  std::size_t got = 0;
  // A read may return fewer bytes than asked for or be interrupted by a signal, so it repeats
  // until the head is full, the file ends or an error comes. A shorter head is fine, since
  // StartsWith checks the length.
  while (got < head.size()) {
    const ssize_t count = read(fd, head.data() + got, head.size() - got);
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    got += std::size_t(count);
  }
  return std::string_view(head.data(), got);
}

}  // namespace

bool MovieFile::IsPlayedContainer(std::string_view head) {
  if (StartsWith(head, 0, "RIFF") && StartsWith(head, 8, "AVI ")) return true;
  if (StartsWith(head, 0, "\x1A\x45\xDF\xA3") || StartsWith(head, 0, "OggS")) return true;
  for (std::string_view atom : kFirstAtoms) {
    // An atom starts with a four-byte size, so its type is at bytes 4 to 7.
    if (StartsWith(head, 4, atom)) return true;
  }
  return false;
}

qint64 MovieFile::Device::readData(char* data, qint64 most) {
  if (stopped_) return -1;
  if (bounded_) {
    // With 31 MiB read, a request for 4 MiB is cut to 1 MiB, and the next one fails. Bytes read
    // again after a seek count again.
    const qint64 left = kLoadingBound - read_;
    if (left <= 0) return -1;
    most = std::min(most, left);
  }
  const qint64 got = QFile::readData(data, most);
  if (got > 0) read_ += got;
  return got;
}

std::unique_ptr<MovieFile::Device> MovieFile::Open(const std::filesystem::path& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return nullptr;
  struct stat info {};
  std::array<char, kHeadSize> head{};
  // The type is checked before the first read, so that no pipe or device is read from.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || !IsPlayedContainer(ReadHead(fd, head)) ||
      lseek(fd, 0, SEEK_SET) != 0) {
    close(fd);
    return nullptr;
  }
  auto file = std::make_unique<Device>();
  if (!file->open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    close(fd);
    return nullptr;
  }
  return file;
}
