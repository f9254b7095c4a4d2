// The system's sound output over Qt Multimedia: a QAudioSink on the default
// output device plays the PCM from memory. Without a device, or when the sink
// cannot start, the sound is silent and nothing is reported: a sound is never
// worth an error.
#pragma once

#include <memory>

#include <QByteArray>

#include "foundation/sound/AudioOutput.h"

class QAudioSink;
class QBuffer;

class AudioOutputQt : public AudioOutput {
 public:
  AudioOutputQt();
  ~AudioOutputQt() override;

  void Play(const PCMSound& sound) override;
  void Stop() override;

  // Whether a sound is being played now.
  bool IsPlaying() const;

 private:
  // The sink reads the buffer, which reads the bytes: they go in reverse order.
  QByteArray bytes_;
  std::unique_ptr<QBuffer> buffer_;
  std::unique_ptr<QAudioSink> sink_;
};
