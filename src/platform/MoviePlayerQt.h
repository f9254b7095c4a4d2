// One movie file played through Qt Multimedia: its size, the frame it shows
// (the first until it plays) and playing and pausing. Only a file MovieFile
// opens is played: the backend reads it, and never opens a name. Its sound stays silent
// until the user plays it, so that fetching the first frame makes no noise.
//
// The backend opens the file on a thread of the movie's own: the window never
// waits for it, and what it reads before the movie opens is bounded
// (MovieFile). A movie dropped while its file is still being read stops the
// reading and is not waited for: its thread ends on its own, and what it
// used goes with it.
#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

class QVideoFrame;

class MoviePlayerQt {
 public:
  explicit MoviePlayerQt(const std::filesystem::path& file);
  ~MoviePlayerQt();
  MoviePlayerQt(const MoviePlayerQt&) = delete;
  MoviePlayerQt& operator=(const MoviePlayerQt&) = delete;

  // Tells `opened`, on this thread, whether the file holds a movie that can
  // be played: at once when that is known (a file MovieFile refuses), else
  // when the backend has read enough. Once open, the first frame follows by itself.
  void Open(std::function<void(bool)> opened);
  // As Open, waiting at most `wait` for the answer while events go on; false
  // when the file did not open in time.
  bool Open(std::chrono::milliseconds wait);
  // The movie's own size in pixels, once open.
  QSize Size() const { return size_; }
  // The frame shown now; null before the first one arrives.
  const QImage& Frame() const { return frame_; }
  // Plays when paused or stopped, pauses when playing; nothing before the
  // movie is open.
  void Toggle();
  bool IsPlaying() const;
  // Called whenever the frame shown changes.
  void OnFrame(std::function<void()> changed) { changed_ = std::move(changed); }

  // Movies decode through FFmpeg: Debian's GStreamer backend comes without the
  // plugins that decode video. Called before anything uses Qt Multimedia.
  static void ChooseBackend();

 private:
  class Backend;

  // Backends whose movies were dropped, still ending on their threads.
  class Orphans;

  // What the backend found: whether the movie plays, and its size.
  void Opened(bool plays, QSize size);
  void Show(const QVideoFrame& frame);

  // The frames the backend shows arrive here, on this thread.
  QObject answers_;
  // Null when the file did not open.
  std::unique_ptr<Backend> backend_;
  // Whether the backend has answered, and what.
  bool answered_ = false;
  bool plays_ = false;
  std::function<void(bool)> opened_;
  QSize size_;
  QImage frame_;
  // Asked to play by the user, and not stopped at the movie's end since: a
  // stop the player tells of counts only when no command has been sent after
  // it, so our own stop after the first frame never undoes a click.
  bool playing_ = false;
  // Playing only to fetch the first frame: paused again as it arrives.
  bool fetchingFirst_ = false;
  // Frames that arrive after a pause are late ones: the paused frame stays.
  bool takesFrames_ = false;
  std::function<void()> changed_;
};
