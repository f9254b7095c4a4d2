/*
 * Both forms change together: a text enters the length-prefixed buffer first, through SetBytes or
 * KeepAtMost, and PtoCstr then derives the terminated buffer from it. Code that writes through the
 * pointers of p_str() or c_str() changes one buffer only and has to call PtoCstr or CtoPstr itself
 * before the other is read. Lengths come from the prefix byte, while comparisons read the
 * terminated buffer.
 */
#include "foundation/text/PString.h"

#include <algorithm>
#include <cstring>

#include "foundation/core/Failure.h"
#include "foundation/text/UTF8.h"

namespace {

// The cut moved back to the start of the UTF-8 character it would split; the byte
// at the cut must exist.
std::size_t CharacterBoundary(const unsigned char* bytes, std::size_t cut) {
  // The view reaches one byte past the cut because the byte at the cut tells whether a character
  // continues there.
  return UTF8::CharacterStart(std::string_view(reinterpret_cast<const char*>(bytes), cut + 1), cut);
}

bool IsSpecialMenuCharacter(unsigned char byte) {
  switch (byte) {
    case '\r':
    case '!':
    case '(':
    case '/':
    case ';':
    case '<':
    case '^':
      return true;
    default:
      return false;
  }
}

std::size_t PascalSize(const unsigned char* text) {
  return text == nullptr ? 0 : text[0];
}

}  // namespace

PString::PString() = default;

PString::PString(const char* text, int limit) {
  *this = text;
  ApplyLimit(limit);
}

PString::PString(const std::string& text, int limit) {
  SetBytes(text.data(), text.size());
  ApplyLimit(limit);
}

PString::PString(const unsigned char* text, int limit) {
  *this = text;
  ApplyLimit(limit);
}

PString& PString::operator=(const PString& other) {
  if (this == &other) return *this;
  std::memcpy(terminated_, other.terminated_, sizeof terminated_);
  std::memcpy(pascal_, other.pascal_, sizeof pascal_);
  return *this;
}

PString& PString::operator=(const char* text) {
  // Counting one byte past the maximum tells SetBytes that the text goes on: 300 bytes count as
  // 256, so it looks for a character boundary at 255, while a text of exactly 255 bytes is taken
  // whole.
  SetBytes(text, text == nullptr ? 0 : strnlen(text, kMaxSize + 1));
  return *this;
}

PString& PString::operator=(const std::string& text) {
  SetBytes(text.data(), std::min(text.find('\0'), text.size()));
  return *this;
}

PString& PString::operator=(const unsigned char* text) {
  SetBytes(reinterpret_cast<const char*>(text) + 1, PascalSize(text));
  return *this;
}

bool PString::operator==(const PString& other) const {
  return std::strcmp(terminated_, other.terminated_) == 0;
}

bool PString::operator==(const char* text) const {
  return std::strcmp(terminated_, text == nullptr ? "" : text) == 0;
}

bool PString::operator==(const unsigned char* text) const {
  return *this == PString(text);
}

unsigned char* PString::CtoPstr() {
  const std::string text(terminated_, strnlen(terminated_, sizeof terminated_));
  SetBytes(text.data(), text.size());
  return pascal_;
}

char* PString::PtoCstr() {
  std::memcpy(terminated_, pascal_ + 1, size());
  terminated_[size()] = '\0';
  return terminated_;
}

void PString::Truncate(int size) {
  // A size of 10 keeps nine bytes; 0 and negative sizes count as 1 and keep none.
  KeepAtMost(std::size_t(std::clamp(size, 1, 256) - 1));
}

void PString::RemoveSpecialMenuCharacters() {
  unsigned char* bytes = pascal_ + 1;
  if (size() > 0 && bytes[0] == '-') bytes[0] = ' ';
  for (std::size_t i = 0; i < size(); ++i) {
    if (IsSpecialMenuCharacter(bytes[i])) bytes[i] = ' ';
  }
  PtoCstr();
  // Replaced characters become spaces, so the length stays: "(" ends as one space, and only a text
  // that had no bytes gives "...".
  if (empty()) *this = "...";
}

void PString::CopyTo(unsigned char* destination, int size) {
  ThrowIfNot(destination != nullptr, "PString::CopyTo without a destination");
  // A size of 0 or less copies the whole value, up to 256 bytes with the length byte.
  if (size > 0) Truncate(size);
  std::memcpy(destination, pascal_, this->size() + 1);
}

// Takes at most 255 of the available bytes, never cutting a UTF-8 character.
void PString::SetBytes(const char* bytes, std::size_t available) {
  const auto* data = reinterpret_cast<const unsigned char*>(bytes);
  std::size_t count = std::min(available, kMaxSize);
  if (count < available) count = CharacterBoundary(data, count);
  // memmove: the bytes may be this value's own.
  if (count > 0) std::memmove(pascal_ + 1, data, count);
  pascal_[0] = static_cast<unsigned char>(count);
  PtoCstr();
}

void PString::ApplyLimit(int limit) {
  if (limit > 0) KeepAtMost(std::size_t(std::min(limit, 256) - 1));
}

void PString::KeepAtMost(std::size_t count) {
  // A count below the size means that the byte at the cut exists, as CharacterBoundary requires.
  if (count >= size()) return;
  pascal_[0] = static_cast<unsigned char>(CharacterBoundary(pascal_ + 1, count));
  PtoCstr();
}
