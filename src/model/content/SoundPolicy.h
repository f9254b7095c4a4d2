// A note's sound, a heritage of the earlier product, whose notes played a sound
// when they were read. The policy holds the sound (USound), names it for the
// earlier product's sound resources and points the note's entry script at it.
#pragma once

#include <memory>
#include <string>

#include "model/content/Bytes.h"
#include "model/content/USound.h"

class Node;

class SoundPolicy {
 public:
  static constexpr std::size_t kMaxResourceName = 18;

  explicit SoundPolicy(Node* note) : note_(note) {}

  // The held sound, still the policy's; null when there is none.
  const Bytes* GetSound() const { return sound_.GetSound(); }
  bool HasSound() const { return sound_.IsValid(); }
  // True when a sound is held and `data` is it or holds the same bytes.
  bool HasSound(const Bytes* data) const { return sound_.HasSound(data); }
  // Stops the sound, keeps a copy of `data` (null clears it), sets or removes the
  // note's "EntryScript" to match and reports the change 0x80.
  void SetSound(const Bytes* data);
  // The same, sharing the bytes instead of copying them.
  void SetSound(std::shared_ptr<const Bytes> data);
  // The held sound, to share; null when there is none.
  const std::shared_ptr<const Bytes>& SharedSound() const { return sound_.Shared(); }
  void PlaySound() { sound_.Play(); }
  void StopSound() { sound_.Stop(); }
  // The note's creation date in seconds as lower-case hexadecimal, a space and its
  // creator: at most 18 characters.
  std::string NameForResources() const;

 private:
  Node* note_;
  USound sound_;
};
