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
      text += static_cast<char>(0xC0 | (byte >> 6));
      text += static_cast<char>(0x80 | (byte & 0x3F));
    }
  }
  return text;
}

std::string WithLineBreaks(std::string_view text, char lineBreak) {
  std::string result;
  result.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r') {
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
      result += lineBreak;
    } else if (c == '\n') {
      result += lineBreak;
    } else {
      result += c;
    }
  }
  return result;
}

}  // namespace ImportText
