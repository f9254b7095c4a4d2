// The dialog in which the user records a sound: Record captures the default
// sound input as 16-bit PCM into a buffer of a fixed size, Stop ends the
// capture (so does a full buffer), OK keeps what was recorded and Cancel
// drops it. Good quality is one channel at 22,050 frames a second, or the
// input's own rate and channels when it cannot take that.
#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QByteArray>
#include <QDialog>
#include <cstddef>
#include <memory>

#include "foundation/sound/PCMSound.h"

class QAudioSource;
class QIODevice;
class QLabel;
class QPushButton;

class SoundRecordingDialog : public QDialog {
 public:
  // At most `capacity` bytes of samples; `device` is the input recorded from.
  SoundRecordingDialog(const QAudioDevice& device, std::size_t capacity, QWidget* parent = nullptr);
  ~SoundRecordingDialog() override;

  // Whether the input takes a 16-bit format to record in.
  bool CanRecord() const { return format_.isValid(); }
  // What was recorded; no samples when nothing was.
  PCMSound Recording() const;

  // The buttons' work, also for tests.
  void Record();
  void Stop();

 private:
  static QAudioFormat GoodQuality(const QAudioDevice& device);
  // Takes what the input has captured, up to the buffer's end.
  void Capture();
  void ShowState();

  QAudioDevice device_;
  QAudioFormat format_;
  std::size_t capacity_;
  QByteArray pcm_;
  std::unique_ptr<QAudioSource> source_;
  QIODevice* input_ = nullptr;  // the source's, while recording
  QPushButton* record_;
  QPushButton* stop_;
  QPushButton* ok_;
  QLabel* status_;
};
