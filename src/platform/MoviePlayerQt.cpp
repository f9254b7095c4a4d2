#include "platform/MoviePlayerQt.h"

#include <QAudioOutput>
#include <QEventLoop>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

bool Settled(QMediaPlayer::MediaStatus status) {
  return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
}

}  // namespace

// The media player, made and used on a thread of its own: the backend opens
// the file there however long it reads, and commands wait their turn.
class MoviePlayerQt::Backend : public QThread {
 public:
  Backend(MoviePlayerQt& owner, QUrl name) : owner_(owner), name_(std::move(name)) {
    commands_.moveToThread(this);
  }
  ~Backend() override {
    quit();
    wait();
  }

  // Runs the command on the player, on its thread, once the file is open.
  void Post(std::function<void(QMediaPlayer&)> command) {
    QMetaObject::invokeMethod(&commands_, [this, command = std::move(command)] {
      if (player_ != nullptr) command(*player_);
    }, Qt::QueuedConnection);
  }

 protected:
  void run() override {
    QMediaPlayer player;
    player.setAudioOutput(owner_.audio_.get());
    player.setVideoSink(owner_.sink_.get());
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [this, &player](auto status) {
      if (Settled(status)) Answer(player);
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &player, [this, &player] { Answer(player); });
    QObject::connect(&player, &QMediaPlayer::playbackStateChanged, &owner_.answers_, [this](auto state) {
      if (state == QMediaPlayer::StoppedState) owner_.playing_ = false;
    });
    player.setSourceDevice(owner_.file_.get(), name_);
    player_ = &player;
    exec();
    player_ = nullptr;
    player.stop();
  }

 private:
  // Tells the owner, once, what the player found.
  void Answer(const QMediaPlayer& player) {
    if (answered_) return;
    answered_ = true;
    const bool plays = player.mediaStatus() == QMediaPlayer::LoadedMedia && player.hasVideo();
    const QSize size = plays ? player.metaData().value(QMediaMetaData::Resolution).toSize() : QSize();
    MoviePlayerQt& owner = owner_;
    QMetaObject::invokeMethod(&owner_.answers_, [&owner, plays, size] { owner.Opened(plays, size); },
                              Qt::QueuedConnection);
  }

  MoviePlayerQt& owner_;
  const QUrl name_;
  // Lives on this thread: what is posted to it runs here.
  QObject commands_;
  // This thread's only.
  QMediaPlayer* player_ = nullptr;
  bool answered_ = false;
};

MoviePlayerQt::MoviePlayerQt(const std::filesystem::path& file)
    : file_(MovieFile::Open(file)),
      sink_(std::make_unique<QVideoSink>()),
      audio_(std::make_unique<QAudioOutput>()) {
  audio_->setMuted(true);
  QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, &answers_,
                   [this](const QVideoFrame& frame) { Show(frame); });
  // The backend reads the file opened here, never its name.
  if (file_ != nullptr) {
    backend_ = std::make_unique<Backend>(*this, QUrl::fromLocalFile(QString::fromStdString(file.string())));
    backend_->start();
  }
}

MoviePlayerQt::~MoviePlayerQt() {
  QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
  if (file_ != nullptr) file_->Stop();
  backend_.reset();  // before the file it reads, and the sink and output it draws and sounds through
}

void MoviePlayerQt::Open(std::function<void(bool)> opened) {
  if (file_ == nullptr) return opened(false);
  if (answered_) return opened(plays_);
  opened_ = std::move(opened);
}

bool MoviePlayerQt::Open(std::chrono::milliseconds wait) {
  if (file_ == nullptr) return false;
  std::optional<bool> answer = answered_ ? std::optional<bool>(plays_) : std::nullopt;
  if (!answer) {
    QEventLoop loop;
    Open([&](bool plays) {
      answer = plays;
      loop.quit();
    });
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
    opened_ = nullptr;
  }
  return answer.value_or(false);
}

void MoviePlayerQt::Opened(bool plays, QSize size) {
  answered_ = true;
  plays_ = plays && !size.isEmpty();
  if (plays_) {
    size_ = size;
    fetchingFirst_ = takesFrames_ = true;
    backend_->Post([](QMediaPlayer& player) { player.play(); });
  } else {
    backend_->quit();  // nothing more to do there
  }
  if (opened_) std::exchange(opened_, nullptr)(plays_);
}

void MoviePlayerQt::Show(const QVideoFrame& frame) {
  if (!takesFrames_) return;
  const QImage image = frame.toImage();
  if (image.isNull()) return;
  frame_ = image;
  if (fetchingFirst_) {
    fetchingFirst_ = takesFrames_ = false;
    backend_->Post([](QMediaPlayer& player) { player.pause(); });
  }
  if (changed_) changed_();
}

void MoviePlayerQt::Toggle() {
  if (!plays_) return;
  if (IsPlaying()) {
    takesFrames_ = playing_ = false;
    backend_->Post([](QMediaPlayer& player) { player.pause(); });
    return;
  }
  fetchingFirst_ = false;
  takesFrames_ = playing_ = true;
  audio_->setMuted(false);
  backend_->Post([](QMediaPlayer& player) { player.play(); });
}

bool MoviePlayerQt::IsPlaying() const { return playing_; }

void MoviePlayerQt::ChooseBackend() { setenv("QT_MEDIA_BACKEND", "ffmpeg", 0); }
