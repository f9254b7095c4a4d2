#include "model/content/SoundPolicy.h"

#include <charconv>

#include "foundation/changes/ChangeKinds.h"
#include "foundation/core/Failure.h"
#include "model/notes/Node.h"

namespace {

// The text cut after `count` UTF-8 characters.
std::string FirstCharacters(const std::string& text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size(); ++at) {
    const bool starts = (static_cast<unsigned char>(text[at]) & 0xC0) != 0x80;
    if (starts && characters++ == count) break;
  }
  return text.substr(0, at);
}

}  // namespace

void SoundPolicy::SetSound(const Bytes* data) {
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
  const auto end = std::to_chars(digits, digits + sizeof digits, seconds, 16).ptr;
  return FirstCharacters(std::string(digits, end) + " " + note_->Creator(), kMaxResourceName);
}
