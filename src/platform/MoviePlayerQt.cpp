#include "platform/MoviePlayerQt.h"

#include <QAudioOutput>
#include <QCoreApplication>
#include <QEventLoop>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QThread>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <utility>

#include "platform/MovieFile.h"

namespace {

bool Settled(QMediaPlayer::MediaStatus status) {
  return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
}

}  // namespace

// The media player, made and used on a thread of its own: the backend opens
// the file there however long it reads, and commands wait their turn. It owns
// the file, the sink and the output the player uses, so that a backend whose
// movie is dropped can end on its own.
class MoviePlayerQt::Backend : public QThread {
 public:
  Backend(MoviePlayerQt& owner, std::unique_ptr<MovieFile::Device> file, QUrl name)
      : owner_(&owner),
        file_(std::move(file)),
        sink_(std::make_unique<QVideoSink>()),
        audio_(std::make_unique<QAudioOutput>()),
        name_(std::move(name)) {
    audio_->setMuted(true);
    commands_.moveToThread(this);
  }
  ~Backend() override {
    quit();
    wait();
  }

  QVideoSink& Sink() { return *sink_; }
  QAudioOutput& Audio() { return *audio_; }

  // Runs the command on the player, on its thread, once the file is open.
  void Post(std::function<void(QMediaPlayer&)> command) {
    const std::uint64_t number = ++sent_;
    QMetaObject::invokeMethod(&commands_, [this, number, command = std::move(command)] {
      ran_ = number;
      if (player_ != nullptr) command(*player_);
    }, Qt::QueuedConnection);
  }

  // The user plays the movie: its file is read from then on without bound.
  void Play() {
    file_->Unbound();
    Post([](QMediaPlayer& player) { player.play(); });
  }

  // The movie is dropped: nothing more is told to it, the file is read no
  // further and the thread ends as soon as the player lets it.
  void Release() {
    owner_ = nullptr;
    QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
    file_->Stop();
    quit();
  }

 protected:
  void run() override {
    QMediaPlayer player;
    player.setAudioOutput(audio_.get());
    player.setVideoSink(sink_.get());
    QObject::connect(&player, &QMediaPlayer::mediaStatusChanged, &player, [this, &player](auto status) {
      if (Settled(status)) Answer(player);
    });
    QObject::connect(&player, &QMediaPlayer::errorOccurred, &player, [this, &player] { Answer(player); });
    QObject::connect(&player, &QMediaPlayer::playbackStateChanged, &player, [this](auto state) {
      if (state == QMediaPlayer::StoppedState) Stopped();
    });
    player.setSourceDevice(file_.get(), name_);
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
    QMetaObject::invokeMethod(&told_, [this, plays, size] {
      if (owner_ != nullptr) owner_->Opened(plays, size);
    }, Qt::QueuedConnection);
  }

  // Tells the owner the player stopped, unless a command sent since then
  // (a click that plays after the first frame's stop) has overtaken it.
  void Stopped() {
    QMetaObject::invokeMethod(&told_, [this, after = ran_] {
      if (owner_ != nullptr && after == sent_) owner_->playing_ = false;
    }, Qt::QueuedConnection);
  }

  // The owner's thread's only; null once the movie is dropped.
  MoviePlayerQt* owner_;
  // The number of commands posted.
  std::uint64_t sent_ = 0;
  const std::unique_ptr<MovieFile::Device> file_;
  const std::unique_ptr<QVideoSink> sink_;
  const std::unique_ptr<QAudioOutput> audio_;
  const QUrl name_;
  // Lives on the owner's thread: what the player tells arrives there.
  QObject told_;
  // Lives on this thread: what is posted to it runs here.
  QObject commands_;
  // This thread's only.
  QMediaPlayer* player_ = nullptr;
  bool answered_ = false;
  // The number of the last command run.
  std::uint64_t ran_ = 0;
};

// Deletes each backend once its thread has ended, never waiting for one on
// the way; those still running when the program ends are waited for then.
// Used on the owner's thread only.
class MoviePlayerQt::Orphans {
 public:
  static Orphans& Instance() {
    static Orphans orphans;
    return orphans;
  }
  ~Orphans() { WaitForAll(); }

  void Take(std::unique_ptr<Backend> backend) {
    const std::uint64_t id = next_++;
    Backend* thread = backend.get();
    running_.emplace(id, std::move(backend));
    QObject::connect(thread, &QThread::finished, &ended_, [this, id] { running_.erase(id); });
    if (thread->isFinished()) running_.erase(id);
  }

 private:
  Orphans() {
    qAddPostRoutine([] { Instance().WaitForAll(); });
  }
  void WaitForAll() { running_.clear(); }

  std::map<std::uint64_t, std::unique_ptr<Backend>> running_;
  std::uint64_t next_ = 0;
  // Hears the threads end.
  QObject ended_;
};

MoviePlayerQt::MoviePlayerQt(const std::filesystem::path& file) {
  std::unique_ptr<MovieFile::Device> opened = MovieFile::Open(file);
  if (opened == nullptr) return;
  // The backend reads the file opened here, never its name.
  backend_ = std::make_unique<Backend>(*this, std::move(opened),
                                       QUrl::fromLocalFile(QString::fromStdString(file.string())));
  QObject::connect(&backend_->Sink(), &QVideoSink::videoFrameChanged, &answers_,
                   [this](const QVideoFrame& frame) { Show(frame); });
  backend_->start();
}

MoviePlayerQt::~MoviePlayerQt() {
  if (backend_ == nullptr) return;
  backend_->Release();
  Orphans::Instance().Take(std::move(backend_));
}

void MoviePlayerQt::Open(std::function<void(bool)> opened) {
  if (backend_ == nullptr) return opened(false);
  if (answered_) return opened(plays_);
  opened_ = std::move(opened);
}

bool MoviePlayerQt::Open(std::chrono::milliseconds wait) {
  if (backend_ == nullptr) return false;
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
  // Stopped, not paused: a paused player reads on ahead, and the first play
  // starts from the beginning anyway.
  if (fetchingFirst_) {
    fetchingFirst_ = takesFrames_ = false;
    backend_->Post([](QMediaPlayer& player) { player.stop(); });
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
  backend_->Audio().setMuted(false);
  backend_->Play();
}

bool MoviePlayerQt::IsPlaying() const { return playing_; }

void MoviePlayerQt::ChooseBackend() { setenv("QT_MEDIA_BACKEND", "ffmpeg", 0); }
