/*
 * Holds one shared, unchanging block of sound bytes and notes whether it was played, so that Stop
 * leaves the output alone for a sound that never was.
 */
#include "model/content/USound.h"

#include "foundation/sound/AudioOutput.h"
#include "foundation/core/Failure.h"
#include "foundation/sound/SoundDecoder.h"
#include "foundation/seams/Warn.h"

bool USound::sInhibitSound = false;

USound::USound(const Bytes* data) {
  SetSound(data);
}

void USound::SetSound(const Bytes* data) {
  // The holder's own block keeps its played flag; equal bytes at another address are copied and
  // clear it.
  if (data == GetSound()) return;
  SetSound(data != nullptr ? std::make_shared<const Bytes>(*data) : nullptr);
}

void USound::SetSound(std::shared_ptr<const Bytes> data) {
  if (data == data_) return;
  Free();
  data_ = std::move(data);
}

void USound::Free() {
  data_.reset();
  played_ = false;
}

bool USound::HasSound(const Bytes* data) const {
  return data_ && data != nullptr && (data == data_.get() || *data == *data_);
}

void USound::Play() {
  if (!data_) return;
  ThrowIfNot(!data_->empty(), "a sound without data");
  if (sInhibitSound) return;
  // Set before the output is looked up, so the sound counts as played even without an output or
  // when it does not decode.
  played_ = true;
  AudioOutput* output = AudioOutput::Installed();
  if (output == nullptr) return;
  if (const auto pcm = SoundDecoder::Decode(data_->data(), data_->size())) {
    output->Play(*pcm);
    return;
  }
  const std::string refusal = SoundDecoder::Refusal(data_->data(), data_->size());
  if (!refusal.empty()) warn("The sound was not played: " + refusal + ".");
}

void USound::Stop() {
  if (!data_ || !played_) return;
  if (AudioOutput* output = AudioOutput::Installed()) output->Stop();
}
