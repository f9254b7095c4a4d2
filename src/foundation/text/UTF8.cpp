/*
 * Steps through UTF-8 with ICU's macros on small windows of the text, and cuts text by looking at
 * continuation bytes alone. Only At judges whether bytes are well-formed, and IsValid repeats it
 * over the whole text.
 */
#include "foundation/text/UTF8.h"

#include <unicode/utf8.h>

#include <climits>

namespace {

const std::uint8_t* BytesOf(std::string_view text) {
  return reinterpret_cast<const std::uint8_t*>(text.data());
}

}  // namespace

UTF8::Character UTF8::At(std::string_view text, std::size_t offset) {
  // ICU walks with 32-bit offsets; a longer text is read in a window that
  // holds any character.
  const std::string_view window = text.substr(offset, U8_MAX_LENGTH);
  std::int32_t at = 0;
  UChar32 c;
  U8_NEXT(BytesOf(window), at, std::int32_t(window.size()), c);
  return Character{c, std::size_t(at)};
}

std::size_t UTF8::CharacterStart(std::string_view text, std::size_t offset) {
  // A character starts at most three bytes back: offset 10 gives a window from 7 with the position
  // at 3.
  const std::size_t from = offset < U8_MAX_LENGTH ? 0 : offset - (U8_MAX_LENGTH - 1);
  const std::string_view window = text.substr(from, U8_MAX_LENGTH * 2);
  std::int32_t at = std::int32_t(offset - from);
  U8_SET_CP_START(BytesOf(window), 0, at);
  return from + std::size_t(at);
}

std::string_view UTF8::CutToBytes(std::string_view text, std::size_t size) {
  if (text.size() <= size) return text;
  while (size > 0 && IsContinuation(text[size])) --size;
  return text.substr(0, size);
}

std::string_view UTF8::FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t characters = 0; at < text.size(); ++at) {
    // Stops at the start of the character after the last one wanted, so that one keeps its
    // continuation bytes.
    if (!IsContinuation(text[at]) && characters++ == count) break;
  }
  return text.substr(0, at);
}

bool UTF8::IsValid(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const Character c = At(bytes, at);
    if (!c.IsWellFormed()) return false;
    at += c.length;
  }
  return true;
}
