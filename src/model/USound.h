// The holder of one note's sound: the bytes of a sound in the Mac's sound-resource
// format, kept exactly as they came so that they round-trip. This system has no
// player for that format, so playing only checks the data and makes no sound.
#pragma once

#include <optional>

#include "model/Bytes.h"

class USound {
 public:
  USound() = default;
  // A copy of the data; none for null.
  explicit USound(const Bytes* data);

  // Replaces the data with a copy; null clears it.
  void SetSound(const Bytes* data);
  // True when data is held and `data` is that block or holds the same bytes.
  bool HasSound(const Bytes* data) const;
  // Data is held.
  bool IsValid() const { return data_.has_value(); }
  // The held data; null when there is none.
  const Bytes* GetSound() const { return data_ ? &*data_ : nullptr; }
  // Nothing without data; a held block without bytes is a Failure 'asrt'.
  void Play();
  void Stop() {}

 private:
  std::optional<Bytes> data_;
};
