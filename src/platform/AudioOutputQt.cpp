/*
 * Plays one sound at a time: Play stops the last one, checks the device and format, then starts a
 * sink over its own copy of the samples.
 */
#include "platform/AudioOutputQt.h"

#include <QAudioDevice>
#include <QAudioFormat>
#include <QAudioSink>
#include <QBuffer>
#include <QCoreApplication>
#include <QMediaDevices>

AudioOutputQt::AudioOutputQt() = default;

AudioOutputQt::~AudioOutputQt() {
  Stop();
}

void AudioOutputQt::Play(const PCMSound& sound) {
  // The old sink must go before bytes_ is replaced, as it reads from there.
  Stop();
  if (QCoreApplication::instance() == nullptr || sound.samples.empty()) return;
  const QAudioDevice device = QMediaDevices::defaultAudioOutput();
  if (device.isNull()) return;
  QAudioFormat format;
  format.setSampleRate(int(sound.sampleRate));
  format.setChannelCount(sound.channels);
  format.setSampleFormat(QAudioFormat::Int16);
  if (!device.isFormatSupported(format)) return;
  // Copies the samples, so the caller may free the sound at once; 1000 samples take 2000 bytes.
  bytes_ = QByteArray(reinterpret_cast<const char*>(sound.samples.data()),
                      qsizetype(sound.samples.size() * sizeof(std::int16_t)));
  buffer_ = std::make_unique<QBuffer>(&bytes_);
  buffer_->open(QIODevice::ReadOnly);
  sink_ = std::make_unique<QAudioSink>(device, format);
  sink_->start(buffer_.get());
}

void AudioOutputQt::Stop() {
  if (sink_ != nullptr) sink_->stop();
  sink_.reset();
  buffer_.reset();
  bytes_.clear();
}

bool AudioOutputQt::IsPlaying() const {
  // False once the sink has run out of data, though it still exists.
  return sink_ != nullptr && sink_->state() == QAudio::ActiveState;
}
