// The file of a movie, opened for the media backend only when it is a local
// regular file (a link to one is followed) that holds a container this program
// plays: AVI, QuickTime or MPEG-4, Matroska or WebM, Ogg. The backend reads
// the open file and never a name, so that a playlist, a list of segments or
// any format that names other files or addresses is refused by its content,
// whatever the file's name, and a pipe or a device is never waited on.
#pragma once

#include <QFile>
#include <filesystem>
#include <memory>
#include <string_view>

class MovieFile {
 public:
  // The bytes the container's mark is looked for in.
  static constexpr std::size_t kHeadSize = 12;

  // Whether the file's first bytes are those of a container played here.
  static bool IsPlayedContainer(std::string_view head);
  // The file open for reading; null when it is missing, is no regular file
  // or holds no container played here. Never waits.
  static std::unique_ptr<QFile> Open(const std::filesystem::path& path);
};
