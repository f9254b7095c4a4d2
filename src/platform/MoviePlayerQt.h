// One movie file played through Qt Multimedia: its size, the frame it shows
// (the first until it plays) and playing and pausing. Only a file MovieFile
// opens is played: the backend reads it, and never opens a name. Its sound stays silent
// until the user plays it, so that fetching the first frame makes no noise.
#pragma once

#include <QImage>
#include <QSize>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

class QAudioOutput;
class QFile;
class QMediaPlayer;
class QVideoFrame;
class QVideoSink;

class MoviePlayerQt {
 public:
  explicit MoviePlayerQt(const std::filesystem::path& file);
  ~MoviePlayerQt();
  MoviePlayerQt(const MoviePlayerQt&) = delete;
  MoviePlayerQt& operator=(const MoviePlayerQt&) = delete;

  // Waits at most `wait` for the file to open; false when it holds no movie
  // that can be played, at once for a file MovieFile refuses. Once open, the first frame follows by itself.
  bool Open(std::chrono::milliseconds wait);
  // The movie's own size in pixels.
  QSize Size() const { return size_; }
  // The frame shown now; null before the first one arrives.
  const QImage& Frame() const { return frame_; }
  // Plays when paused or stopped, pauses when playing.
  void Toggle();
  bool IsPlaying() const;
  // Called whenever the frame shown changes.
  void OnFrame(std::function<void()> changed) { changed_ = std::move(changed); }

  // Movies decode through FFmpeg: Debian's GStreamer backend comes without the
  // plugins that decode video. Called before anything uses Qt Multimedia.
  static void ChooseBackend();

 private:
  void Show(const QVideoFrame& frame);

  // Outlives the player, which reads it.
  std::unique_ptr<QFile> file_;
  std::unique_ptr<QMediaPlayer> player_;
  std::unique_ptr<QVideoSink> sink_;
  std::unique_ptr<QAudioOutput> audio_;
  QSize size_;
  QImage frame_;
  // Playing only to fetch the first frame: paused again as it arrives.
  bool fetchingFirst_ = false;
  // Frames that arrive after a pause are late ones: the paused frame stays.
  bool takesFrames_ = false;
  std::function<void()> changed_;
};
