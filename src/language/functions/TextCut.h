// Byte positions in UTF-8 text that never split a character. The language
// counts positions and lengths in bytes; a cut keeps only the characters that
// lie wholly inside the byte range, and a reversal keeps each character whole.
// Bytes that are not part of a well-formed character count as characters of
// their own.
#pragma once

#include <cstddef>
#include <string>

class TextCut {
 public:
  // The characters of the bytes from start (at most the text's length) for
  // count bytes (cut to what remains).
  static std::string Bytes(const std::string& text, std::size_t start, std::size_t count);
  // The characters in reverse order.
  static std::string Reversed(const std::string& text);

 private:
  // The byte at the position continues a character that starts before it.
  static bool InsideCharacter(const std::string& text, std::size_t position);
};
