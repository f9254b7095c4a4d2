/*
 * Keeps a note's sound and its entry script in step. Both setters end in the shared form, which
 * stops the old sound, stores the new one, writes or removes the script and only then reports the
 * change.
 */
#include "model/content/SoundPolicy.h"

#include <charconv>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "foundation/text/UTF8.h"
#include "model/notes/Node.h"

void SoundPolicy::SetSound(const Bytes* data) {
  if (data == nullptr) return SetSound(std::shared_ptr<const Bytes>());
  // The policy's own bytes are shared again instead of copied.
  SetSound(data == GetSound() ? SharedSound() : std::make_shared<const Bytes>(*data));
}

void SoundPolicy::SetSound(std::shared_ptr<const Bytes> data) {
  ThrowIfNil(note_, "a sound policy without its note");
  sound_.Stop();
  sound_.SetSound(data);
  if (data != nullptr)
    note_->Set(Node::kEntryScript, "PL " + NameForResources());
  else
    note_->Remove(Node::kEntryScript);
  note_->Changed(kChangeSound);
}

std::string SoundPolicy::NameForResources() const {
  ThrowIfNil(note_, "a sound policy without its note");
  char digits[24];
  const std::int64_t seconds = note_->Created().GetNew();
  // A 64-bit number takes at most 16 hexadecimal digits and a sign.
  const auto end = std::to_chars(digits, digits + sizeof digits, seconds, 16).ptr;
  const std::string name = std::string(digits, end) + " " + note_->Creator();
  return std::string(UTF8::FirstCharacters(name, kMaxResourceName));
}
