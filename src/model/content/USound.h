// The holder of one note's sound: the bytes of a sound (a Mac sound resource,
// WAV or AIFF), kept exactly as they came so that they round-trip. The bytes
// never change once held, so holders of one sound (the notes of a document
// that play it) share them. Playing
// decodes them to PCM and starts them on the program's one audio output; a
// sound that does not decode stays silent, and one whose header gives a rate
// no sound plays at is refused with a message. While any StBeQuiet scope is open
// no sound plays.
#pragma once

#include <memory>

#include "model/content/Bytes.h"

class USound {
 public:
  USound() = default;
  // A copy of the data; none for null.
  explicit USound(const Bytes* data);

  // Both hold sounds of the same bytes.
  bool operator==(const USound& other) const { return HasSound(other.GetSound()); }

  // Frees the held sound and keeps a copy of `data`; null keeps none.
  void SetSound(const Bytes* data);
  // Frees the held sound and shares `data`; null keeps none.
  void SetSound(std::shared_ptr<const Bytes> data);
  // Shares the other's sound.
  void SetSound(const USound& other) { SetSound(other.data_); }
  void Clear() { SetSound(nullptr); }
  // Lets the sound go and clears the played flag.
  void Free();
  // True when data is held and `data` is that block or holds the same bytes.
  bool HasSound(const Bytes* data) const;
  // Data is held.
  bool IsValid() const { return data_ != nullptr; }
  // The held data; null when there is none.
  const Bytes* GetSound() const { return data_.get(); }
  // The held data, to share; null when there is none.
  const std::shared_ptr<const Bytes>& Shared() const { return data_; }
  // Nothing without data or while sounds are silenced; a held block without
  // bytes is a Failure 'asrt'. Otherwise the sound counts as played and starts
  // on the audio output, cutting off what was playing.
  void Play();
  // Silences the audio output when this sound was played.
  void Stop();
  bool WasPlayed() const { return played_; }

  // Whether sounds are silenced (StBeQuiet).
  static bool IsInhibited() { return sInhibitSound; }

 private:
  friend class StBeQuiet;

  static bool sInhibitSound;

  std::shared_ptr<const Bytes> data_;
  bool played_ = false;
};

// Silences every sound for its lifetime; nested scopes restore in reverse order.
class StBeQuiet {
 public:
  StBeQuiet() : wasInhibited_(USound::sInhibitSound) { USound::sInhibitSound = true; }
  ~StBeQuiet() { USound::sInhibitSound = wasInhibited_; }
  StBeQuiet(const StBeQuiet&) = delete;
  StBeQuiet& operator=(const StBeQuiet&) = delete;

 private:
  bool wasInhibited_;
};
