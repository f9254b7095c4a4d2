#include "platform/MoviePlayerQt.h"

#include <QAudioOutput>
#include <QFile>
#include <QEventLoop>
#include <QMediaMetaData>
#include <QMediaPlayer>
#include <QTimer>
#include <QUrl>
#include <QVideoFrame>
#include <QVideoSink>
#include <cstdlib>

#include "platform/MovieFile.h"

namespace {

bool Settled(QMediaPlayer::MediaStatus status) {
  return status != QMediaPlayer::NoMedia && status != QMediaPlayer::LoadingMedia;
}

}  // namespace

MoviePlayerQt::MoviePlayerQt(const std::filesystem::path& file)
    : file_(MovieFile::Open(file)),
      player_(std::make_unique<QMediaPlayer>()),
      sink_(std::make_unique<QVideoSink>()),
      audio_(std::make_unique<QAudioOutput>()) {
  audio_->setMuted(true);
  player_->setAudioOutput(audio_.get());
  player_->setVideoSink(sink_.get());
  QObject::connect(sink_.get(), &QVideoSink::videoFrameChanged, sink_.get(),
                   [this](const QVideoFrame& frame) { Show(frame); });
  // The backend reads the file opened here, never its name.
  if (file_ != nullptr) {
    player_->setSourceDevice(file_.get(), QUrl::fromLocalFile(QString::fromStdString(file.string())));
  }
}

MoviePlayerQt::~MoviePlayerQt() {
  QObject::disconnect(sink_.get(), nullptr, nullptr, nullptr);
  player_->stop();
  player_.reset();  // before the sink and output it draws and sounds through
}

bool MoviePlayerQt::Open(std::chrono::milliseconds wait) {
  if (file_ == nullptr) return false;
  if (!Settled(player_->mediaStatus()) && player_->error() == QMediaPlayer::NoError) {
    QEventLoop loop;
    QObject::connect(player_.get(), &QMediaPlayer::mediaStatusChanged, &loop, [&loop](auto status) {
      if (Settled(status)) loop.quit();
    });
    QObject::connect(player_.get(), &QMediaPlayer::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(wait, &loop, &QEventLoop::quit);
    loop.exec();
  }
  if (player_->mediaStatus() != QMediaPlayer::LoadedMedia || !player_->hasVideo()) return false;
  size_ = player_->metaData().value(QMediaMetaData::Resolution).toSize();
  if (size_.isEmpty()) return false;
  fetchingFirst_ = takesFrames_ = true;
  player_->play();
  return true;
}

void MoviePlayerQt::Show(const QVideoFrame& frame) {
  if (!takesFrames_) return;
  const QImage image = frame.toImage();
  if (image.isNull()) return;
  frame_ = image;
  if (fetchingFirst_) {
    fetchingFirst_ = takesFrames_ = false;
    player_->pause();
  }
  if (changed_) changed_();
}

void MoviePlayerQt::Toggle() {
  if (IsPlaying()) {
    takesFrames_ = false;
    player_->pause();
    return;
  }
  fetchingFirst_ = false;
  takesFrames_ = true;
  audio_->setMuted(false);
  player_->play();
}

bool MoviePlayerQt::IsPlaying() const {
  return !fetchingFirst_ && player_->playbackState() == QMediaPlayer::PlayingState;
}

void MoviePlayerQt::ChooseBackend() { setenv("QT_MEDIA_BACKEND", "ffmpeg", 0); }
