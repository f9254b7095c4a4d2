/*
 * Runs the recording dialog modally and returns what the user accepted as WAV bytes; no input, a
 * cancelled dialog or an empty recording gives no value.
 */
#include "platform/SoundRecorderQt.h"

#include <QMediaDevices>

#include "foundation/seams/Warn.h"
#include "foundation/sound/SoundEncoder.h"
#include "platform/SoundRecordingDialog.h"

std::optional<std::vector<std::uint8_t>> SoundRecorderQt::Record(SPoint where, std::size_t capacity) {
  // The header counts against the capacity too, and this test keeps the subtraction below from
  // wrapping around to a huge size.
  if (capacity <= SoundEncoder::kWAVHeaderSize) return std::nullopt;
  const QAudioDevice input = QMediaDevices::defaultAudioInput();
  if (input.isNull()) {
    warn("There is no sound input to record from.");
    return std::nullopt;
  }
  SoundRecordingDialog dialog(input, capacity - SoundEncoder::kWAVHeaderSize);
  dialog.move(where.h, where.v);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  const PCMSound recording = dialog.Recording();
  if (recording.samples.empty()) return std::nullopt;
  return SoundEncoder::EncodeWAV(recording);
}
