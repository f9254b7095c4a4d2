// Walking and checking byte strings that claim to be UTF-8. Every reader that
// steps through UTF-8 by characters goes through here, so that all of them
// agree on where a character starts and ends and on what is not well-formed
// (overlong forms, surrogates, code points above U+10FFFF, cut sequences).
// The checks are made where text reaches the platform (text boxes, the
// clipboard): bytes that are not UTF-8 must not be handed on as if they were.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace UTF8 {

// One step of a walk: the character at a byte offset.
struct Character {
  // The code point; -1 when the bytes there are not a well-formed character.
  std::int32_t codePoint = -1;
  // The bytes taken: the whole character, or for an ill-formed one the longest
  // start of a sequence that could have been well-formed (at least one byte).
  std::size_t length = 0;

  bool IsWellFormed() const { return codePoint >= 0; }
};

// The character that starts at the offset, which must lie inside the text.
Character At(std::string_view text, std::size_t offset);

// The offset moved back to the start of the well-formed character it lies
// inside; unchanged when it starts a character or a byte of its own. The
// offset must lie inside the text.
std::size_t CharacterStart(std::string_view text, std::size_t offset);

// A byte that continues a multi-byte sequence (10xxxxxx).
constexpr bool IsContinuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The text cut to at most `size` bytes, moved back over continuation bytes so
// that it never ends inside a character.
std::string_view CutToBytes(std::string_view text, std::size_t size);

// The text up to its `count`th character, counting every byte that is no
// continuation byte as the start of one.
std::string_view FirstCharacters(std::string_view text, std::size_t count);

// Whether the bytes are well-formed UTF-8. The empty text is.
bool IsValid(std::string_view bytes);

}  // namespace UTF8
