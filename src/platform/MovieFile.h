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
  // The open file, which can be told to stop: every read after that fails, so
  // that a backend still reading it, however much is left, gives up. Until the
  // movie is played it reads at most kLoadingBound bytes, then fails too: a
  // file of gigabytes with no movie in them is given up on, not read through.
  class Device : public QFile {
   public:
    void Stop() { stopped_ = true; }
    // The movie plays: reads go on to the file's end.
    void Unbound() { bounded_ = false; }
    // The bytes read from the file so far.
    qint64 BytesRead() const { return read_; }

   protected:
    qint64 readData(char* data, qint64 most) override;

   private:
    std::atomic<bool> stopped_ = false;
    std::atomic<bool> bounded_ = true;
    std::atomic<qint64> read_ = 0;
  };

  // The bytes the container's mark is looked for in.
  static constexpr std::size_t kHeadSize = 12;
  // The most a movie's file is read before it plays: a movie's head, its index
  // and its first frame take a few megabytes even for a long movie, which
  // keeps its index at the end and is reached there by a seek, not by reading.
  static constexpr qint64 kLoadingBound = qint64{32} << 20;

  // Whether the file's first bytes are those of a container played here.
  static bool IsPlayedContainer(std::string_view head);
  // The file open for reading; null when it is missing, is no regular file
  // or holds no container played here. Never waits.
  static std::unique_ptr<Device> Open(const std::filesystem::path& path);
};
