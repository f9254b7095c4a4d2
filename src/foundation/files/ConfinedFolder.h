// A folder opened once, whose files are reached through its descriptor: an
// export writes thousands of files into one folder, and resolving each path
// by name, links followed, to check that it stays inside costs more than
// writing the file. Paths are split and cleaned as SafePath does (no "..",
// no absolute names), and no name on the way may be a symbolic link, so no
// file is reached outside the folder.
//
// Results are error codes: 0, or the OS error (ENOENT for a missing file,
// ELOOP for a link on the way, EINVAL for a path without names, kNotAFile
// for a pipe, device or socket where the file goes).
#pragma once

#include <cerrno>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class ConfinedFolder {
 public:
  // The error of a write whose name holds something other than a regular file
  // or a folder: it is never opened to wait on.
  static constexpr int kNotAFile = ENXIO;

  // Opens the folder (a link naming the folder itself is followed).
  explicit ConfinedFolder(const std::filesystem::path& folder);
  ~ConfinedFolder();
  ConfinedFolder(const ConfinedFolder&) = delete;
  ConfinedFolder& operator=(const ConfinedFolder&) = delete;

  // 0 when the folder is open, else why it is not.
  int Error() const { return error_; }
  const std::filesystem::path& Path() const { return path_; }

  // Whether the entry exists: a file or a folder, not a link.
  bool Exists(std::string_view relative) const;
  // The bytes of the regular file; nothing when it is missing, is no regular
  // file, or holds more than atMost bytes (a caller comparing it with a text
  // need read no further).
  std::optional<std::string> Read(std::string_view relative, std::size_t atMost) const;
  // Writes the bytes in place (without waiting for the disk), making the file
  // and the folders on its way; a file that held bytes is emptied first. A
  // file with other hard links is replaced by a new one instead.
  int Write(std::string_view relative, std::string_view bytes) const;
  // Makes the folders the names lead through; the last name is a folder too.
  int MakeFolders(std::string_view relative) const;

  // Walks folder by folder even where the kernel has openat2, as kernels
  // without it do, so that both ways can be checked; false puts openat2 back
  // where there is one.
  static void WalkStepwise(bool stepwise);

 private:
  // A descriptor of the entry, or the negated error.
  int Open(const std::vector<std::string>& names, int flags, unsigned mode) const;
  // The same through one descriptor per folder on the way, for kernels
  // without openat2 or when it asks to be retried.
  int OpenStepwise(const std::vector<std::string>& names, int flags, unsigned mode) const;
  // A descriptor of the folder the names lead through, made when missing
  // and `make` is set; the negated error otherwise.
  int FolderOf(const std::vector<std::string>& names, std::size_t count, bool make) const;
  // Writes the bytes into a new file renamed over the names' file.
  int Replace(const std::vector<std::string>& names, std::string_view bytes) const;

  std::filesystem::path path_;
  int fd_ = -1;
  int error_ = 0;
};
