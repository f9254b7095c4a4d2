/*
 * Turns preference text into XML content and reads lines and numbers back from a stream. The
 * limits count bytes, but cutting and dropping work on whole UTF-8 characters, so that neither
 * leaves half a character behind.
 */
#include "prefs/PreferenceText.h"

#include <unicode/utf8.h>

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// The gaps are deliberate: most control characters, the surrogates, 0xFFFE and 0xFFFF may not
// stand in XML 1.0 even as references, so ToUnicode leaves them out.
bool IsXMLCharacter(UChar32 c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

bool IsContinuation(char c) {
  return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

}  // namespace

std::string PreferenceText::ToUnicode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  const auto* bytes = reinterpret_cast<const uint8_t*>(text.data());
  const int32_t length = int32_t(text.size());
  for (int32_t i = 0; i < length;) {
    const int32_t start = i;
    UChar32 c;
    // Moves i past one character and makes c negative for malformed bytes, so the loop advances in
    // either case.
    U8_NEXT(bytes, i, length, c);
    if (c < 0) {
      out += kReplacement;
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '\r') {
      // An XML parser would turn a bare carriage return into a line feed; as a reference it
      // survives.
      out += "&#13;";
    } else if (IsXMLCharacter(c)) {
      out.append(text, std::size_t(start), std::size_t(i - start));
    }
  }
  return out;
}

std::string PreferenceText::ReadLine(std::istream& in, std::size_t limit) {
  std::string line;
  std::getline(in, line);
  // A line ending in CR LF thus reads like one ending in LF.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return CutToLimit(line, limit);
}

std::string PreferenceText::DropFirstCharacter(const std::string& text) {
  if (text.empty()) return text;
  std::size_t next = 1;
  while (next < text.size() && IsContinuation(text[next])) ++next;
  return text.substr(next);
}

std::string PreferenceText::CutToLimit(const std::string& text, std::size_t limit) {
  if (text.size() <= limit) return text;
  // Steps back from the limit to the start of a character: "a" followed by a two-byte character,
  // cut to 2 bytes, keeps just the "a".
  std::size_t end = limit;
  while (end > 0 && IsContinuation(text[end])) --end;
  return text.substr(0, end);
}

bool PreferenceText::ReadNumber(std::istream& in, long long low, long long high, long long& value) {
  long long read = 0;
  // On failure the caller's value stays untouched, though the stream may already have moved on.
  if (!(in >> read) || read < low || read > high) return false;
  value = read;
  return true;
}
