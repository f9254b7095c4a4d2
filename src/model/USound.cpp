/*
 * Keeps an optional copy of a sound's bytes, so the caller's block may go away after SetSound.
 */
#include "model/USound.h"

#include "foundation/Failure.h"

USound::USound(const Bytes* data) {
  SetSound(data);
}

void USound::SetSound(const Bytes* data) {
  if (data == nullptr)
    data_.reset();
  else
    data_ = *data;
}

bool USound::HasSound(const Bytes* data) const {
  // Comparing addresses first spares the byte comparison when the caller passes the block GetSound
  // returned.
  return data_ && data != nullptr && (data == &*data_ || *data == *data_);
}

void USound::Play() {
  if (!data_) return;
  ThrowIfNot(!data_->empty(), "a sound without data");
}
