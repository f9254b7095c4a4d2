#include "model/content/USound.h"

#include "foundation/core/Failure.h"

bool USound::sInhibitSound = false;

USound::USound(const Bytes* data) {
  SetSound(data);
}

void USound::SetSound(const Bytes* data) {
  if (data == GetSound()) return;
  std::optional<Bytes> copy;
  if (data != nullptr) copy = *data;
  Free();
  data_ = std::move(copy);
}

void USound::Free() {
  data_.reset();
  played_ = false;
}

bool USound::HasSound(const Bytes* data) const {
  return data_ && data != nullptr && (data == &*data_ || *data == *data_);
}

void USound::Play() {
  if (!data_) return;
  ThrowIfNot(!data_->empty(), "a sound without data");
  if (sInhibitSound) return;
  played_ = true;
}
