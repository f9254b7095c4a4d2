/*
 * Reads all five fields of a stamp from one stat call, which follows symbolic links; an empty path
 * or a failed call gives no stamp.
 */
#include "document/FileStamp.h"

#include <sys/stat.h>

std::optional<FileStamp> FileStamp::Of(const std::filesystem::path& file) {
  struct stat status {};
  if (file.empty() || ::stat(file.c_str(), &status) != 0) return std::nullopt;
  FileStamp stamp;
  stamp.device_ = std::uint64_t(status.st_dev);
  stamp.inode_ = std::uint64_t(status.st_ino);
  stamp.length_ = std::int64_t(status.st_size);
  stamp.seconds_ = std::int64_t(status.st_mtim.tv_sec);
  stamp.nanoseconds_ = std::int64_t(status.st_mtim.tv_nsec);
  return stamp;
}
