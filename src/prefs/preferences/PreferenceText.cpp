/*
 * Converts preference texts between memory and their stored forms. ToUnicode prepares a value for
 * XML, while the other functions read and trim what comes back. They keep no state, and cuts fall
 * between whole UTF-8 characters.
 */
#include "prefs/preferences/PreferenceText.h"

#include <cstdint>

#include "foundation/text/UTF8.h"

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

bool IsXMLCharacter(std::int32_t c) {
  return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) ||
         (c >= 0xE000 && c <= 0xFFFD) || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

std::string PreferenceText::ToUnicode(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const UTF8::Character character = UTF8::At(text, at);
    const std::int32_t c = character.codePoint;
    if (!character.IsWellFormed()) {
      out += kReplacement;
    } else if (c == '<') {
      out += "&lt;";
    } else if (c == '>') {
      out += "&gt;";
    } else if (c == '&') {
      out += "&amp;";
    } else if (c == '\r') {
      out += "&#13;";
    } else if (IsXMLCharacter(c)) {
      out.append(text, at, character.length);
    }
    // Malformed bytes advance by their length too, so the loop goes on after the replacement
    // character.
    at += character.length;
  }
  return out;
}

std::string PreferenceText::ReadLine(std::istream& in, std::size_t limit) {
  std::string line;
  std::getline(in, line);
  // getline removes just the line feed, so a line ending in CR LF still has its carriage return.
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return CutToLimit(line, limit);
}

std::string PreferenceText::DropFirstCharacter(const std::string& text) {
  if (text.empty()) return text;
  // For "éa", bytes C3 A9 61, next moves from 1 to 2 and "a" remains.
  std::size_t next = 1;
  while (next < text.size() && UTF8::IsContinuation(text[next])) ++next;
  return text.substr(next);
}

std::string PreferenceText::CutToLimit(const std::string& text, std::size_t limit) {
  return std::string(UTF8::CutToBytes(text, limit));
}

bool PreferenceText::ReadNumber(std::istream& in, long long low, long long high, long long& value) {
  long long read = 0;
  // A number out of range is still consumed from the stream, though value keeps what it had.
  if (!(in >> read) || read < low || read > high) return false;
  value = read;
  return true;
}
