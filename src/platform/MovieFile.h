// The file of a movie, opened for the media backend only when it is a local
// regular file (a link to one is followed) that holds a container this program
// plays: AVI, QuickTime or MPEG-4, Matroska or WebM, Ogg. The backend reads
// the open file and never a name, so that a playlist, a list of segments or
// any format that names other files or addresses is refused by its content,
// whatever the file's name, and a pipe or a device is never waited on.
#pragma once

#include <QFile>
#include <atomic>
#include <filesystem>
#include <memory>
#include <string_view>

class MovieFile {
 public:
  // The open file, which can be told to stop: every read after that finds
  // its end, so that a backend still reading it, however much is left, gives up.
  class Device : public QFile {
   public:
    void Stop() { stopped_ = true; }
    bool atEnd() const override { return stopped_ || QFile::atEnd(); }

   protected:
    qint64 readData(char* data, qint64 most) override;

   private:
    std::atomic<bool> stopped_ = false;
  };

  // The bytes the container's mark is looked for in.
  static constexpr std::size_t kHeadSize = 12;

  // Whether the file's first bytes are those of a container played here.
  static bool IsPlayedContainer(std::string_view head);
  // The file open for reading; null when it is missing, is no regular file
  // or holds no container played here. Never waits.
  static std::unique_ptr<Device> Open(const std::filesystem::path& path);
};
