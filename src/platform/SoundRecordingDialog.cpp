/*
 * Captures 16-bit samples from an audio input into pcm_ while a source runs, and hands them out as
 * a PCMSound. The constructor settles the format once; Record then starts a source whose readyRead
 * signal drives Capture, and Stop takes the source down. Whether source_ is set is the state that
 * ShowState turns into enabled buttons and a status text.
 */
#include "platform/SoundRecordingDialog.h"

#include <QAudioSource>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cstring>

#include "platform/PlainTextQt.h"

namespace {

constexpr int kGoodRate = 22050;

}  // namespace

// The capacity is rounded down to whole 16-bit samples, so 101 bytes become 100 and the buffer's
// limit never falls inside a sample.
SoundRecordingDialog::SoundRecordingDialog(const QAudioDevice& device, std::size_t capacity,
                                           QWidget* parent)
    : QDialog(parent),
      device_(device),
      format_(GoodQuality(device)),
      capacity_(capacity - capacity % sizeof(std::int16_t)),
      record_(new QPushButton(tr("Record"))),
      stop_(new QPushButton(tr("Stop"))),
      ok_(new QPushButton(tr("OK"))),
      status_(PlainTextQt::NewLabel(QString())) {
  setWindowTitle(tr("Record a sound"));
  auto* cancel = new QPushButton(tr("Cancel"));
  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {record_, stop_, cancel, ok_}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(status_);
  layout->addLayout(buttons);
  connect(record_, &QPushButton::clicked, this, [this] { Record(); });
  connect(stop_, &QPushButton::clicked, this, [this] { Stop(); });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  ok_->setDefault(true);
  ShowState();
}

SoundRecordingDialog::~SoundRecordingDialog() {
  if (source_ != nullptr) source_->stop();
}

PCMSound SoundRecordingDialog::Recording() const {
  PCMSound sound;
  // An invalid format has no rate or channel count to report, so the sound stays empty.
  if (!CanRecord() || pcm_.isEmpty()) return sound;
  sound.sampleRate = std::uint32_t(format_.sampleRate());
  sound.channels = std::uint16_t(format_.channelCount());
  // Only whole samples are copied: 5 bytes would give 2 samples, and the copy below then takes 4
  // bytes.
  sound.samples.resize(std::size_t(pcm_.size()) / sizeof(std::int16_t));
  std::memcpy(sound.samples.data(), pcm_.constData(), sound.samples.size() * sizeof(std::int16_t));
  return sound;
}

// A new recording replaces the one before.
void SoundRecordingDialog::Record() {
  // A call during a recording is ignored, since going on would clear the samples and replace the
  // running source.
  if (!CanRecord() || source_ != nullptr) return;
  pcm_.clear();
  source_ = std::make_unique<QAudioSource>(device_, format_);
  input_ = source_->start();
  if (input_ == nullptr) {
    source_.reset();
    status_->setText(tr("The sound input could not start."));
    return;
  }
  connect(input_, &QIODevice::readyRead, this, [this] { Capture(); });
  ShowState();
}

void SoundRecordingDialog::Stop() {
  if (source_ == nullptr) return;
  Capture();
  source_->stop();
  source_.reset();
  input_ = nullptr;
  ShowState();
}

// Tries one channel at kGoodRate first, then the device's own rate and channels. Both are asked
// for as 16-bit, because Recording copies the bytes straight into 16-bit samples. When neither is
// supported the result is an invalid format, which CanRecord reports as false.
QAudioFormat SoundRecordingDialog::GoodQuality(const QAudioDevice& device) {
  QAudioFormat format;
  format.setSampleRate(kGoodRate);
  format.setChannelCount(1);
  format.setSampleFormat(QAudioFormat::Int16);
  if (device.isNull()) return QAudioFormat();
  if (device.isFormatSupported(format)) return format;
  format = device.preferredFormat();
  format.setSampleFormat(QAudioFormat::Int16);
  return device.isFormatSupported(format) ? format : QAudioFormat();
}

void SoundRecordingDialog::Capture() {
  if (input_ == nullptr) return;
  const QByteArray captured = input_->readAll();
  const qsizetype room = qsizetype(capacity_) - pcm_.size();
  pcm_.append(captured.constData(), std::min(room, captured.size()));
  if (pcm_.size() >= qsizetype(capacity_)) Stop();
}

void SoundRecordingDialog::ShowState() {
  const bool recording = source_ != nullptr;
  record_->setEnabled(CanRecord() && !recording);
  stop_->setEnabled(recording);
  ok_->setEnabled(!recording && !pcm_.isEmpty());
  if (!CanRecord()) {
    status_->setText(tr("The sound input cannot record 16-bit sound."));
  } else if (recording) {
    status_->setText(tr("Recording\u2026"));
  } else {
    // Bytes become frames and frames become seconds: 44,100 bytes of one 16-bit channel are 22,050
    // frames, which at 22,050 a second show as 1.0.
    const double seconds = pcm_.isEmpty() ? 0 : double(pcm_.size()) / format_.bytesForFrames(1) / format_.sampleRate();
    status_->setText(tr("%1 seconds recorded.").arg(seconds, 0, 'f', 1));
  }
}
