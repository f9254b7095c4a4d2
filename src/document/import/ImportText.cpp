/*
 * Normalises imported bytes, first to UTF-8 and then to a single line-break character.
 */
#include "document/import/ImportText.h"

#include "foundation/text/UTF8.h"

namespace ImportText {

std::string AsUTF8(std::string_view bytes) {
  if (UTF8::IsValid(bytes)) return std::string(bytes);
  std::string text;
  text.reserve(bytes.size() + bytes.size() / 4);
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      text += c;
    } else {
      // A Latin-1 byte equals its code point, so two bytes are enough: 0xE9 gives 0xC0 | 3 = 0xC3
      // and 0x80 | 0x29 = 0xA9.
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

std::string WithLineBreaks(std::string_view text, char lineBreak) {
  std::string result(text);
  UseLineBreaks(result, lineBreak);
  return result;
}

void MakeUTF8(std::string& bytes) {
  if (UTF8::IsValid(bytes)) return;
  bytes = AsUTF8(bytes);
}

void UseLineBreaks(std::string& text, char lineBreak) {
  // The write index never passes the read index, so no unread byte is overwritten; CRLF advances
  // from twice but to once.
  std::size_t to = 0;
  for (std::size_t from = 0; from < text.size(); ++from) {
    const char c = text[from];
    if (c == '\r') {
      if (from + 1 < text.size() && text[from + 1] == '\n') ++from;
      text[to++] = lineBreak;
    } else if (c == '\n') {
      text[to++] = lineBreak;
    } else {
      text[to++] = c;
    }
  }
  text.resize(to);
}

}  // namespace ImportText
