// Writing a whole file so that a failure never damages the old one: the content
// goes into a new file in the same folder, is flushed to disk and only then is
// renamed over the old file.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string_view>

class SafeSave {
 public:
  // Makes content the whole content of the file at path, which gets the
  // permission bits in mode. Throws the OS error as a Failure when any step
  // fails; the old file is then as it was and no temporary file is left.
  static void Write(const std::filesystem::path& path, std::string_view content,
                    mode_t mode = 0600);

  // The permission bits a save of path should give: those of the file there, or
  // for a new file `newFileMode` less the process's umask. The umask is read,
  // never set: other threads create files meanwhile.
  static mode_t ModeFor(const std::filesystem::path& path, mode_t newFileMode);
  // The process's umask; 077 (the most private) when it cannot be read.
  static mode_t CurrentUmask();

  // The system call that writes the new file. Tests put one in its place that
  // fails part of the way, as a full disk does; null puts write(2) back.
  // Installing returns the one it replaces.
  using WriteCall = ssize_t (*)(int fd, const void* bytes, size_t count);
  static WriteCall InstallWriteCall(WriteCall call);
  // The installed call; never null.
  static WriteCall InstalledWriteCall();

 private:
  static void WriteAll(int fd, std::string_view content);
};
