// What a file on disk was when the document last read or wrote it, so that a
// save can tell whether another program changed the file since: the file's
// identity, length and time of its last change.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

class FileStamp {
 public:
  // The file's stamp now (through symbolic links); nothing when it cannot be
  // looked at.
  static std::optional<FileStamp> Of(const std::filesystem::path& file);

  bool operator==(const FileStamp&) const = default;

 private:
  std::uint64_t device_ = 0;
  std::uint64_t inode_ = 0;
  std::int64_t length_ = 0;
  std::int64_t seconds_ = 0;
  std::int64_t nanoseconds_ = 0;
};
