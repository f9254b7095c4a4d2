/*
 * Encodes text for URLs, identifiers and XML attributes, one byte at a time. For each encoding an
 * Append function does the work at the end of the caller's string, and a wrapper returns the
 * result as a new string. Letters and digits are tested by ASCII range, so the outcome does not
 * depend on the locale.
 */
#include "foundation/text/TextEncodings.h"

#include <cstring>

namespace {
bool IsAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsAsciiDigit(char c) {
  return c >= '0' && c <= '9';
}

// What an attribute value writes for the character; null for the character itself.
const char* AttributeEntity(char c) {
  switch (c) {
    case '\n':
    case '\r':
      return "&#10;";
    case '"':
      return "&quot;";
    case '&':
      return "&amp;";
    case '\'':
      return "&apos;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    default:
      return nullptr;
  }
}
}  // namespace

std::string URLEncoded(std::string_view text) {
  std::string encoded;
  AppendURLEncoded(encoded, text);
  return encoded;
}

void AppendURLEncoded(std::string& encoded, std::string_view text) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : text) {
    // strchr also finds the terminating zero of its list, so without the first test a zero byte
    // would be kept unescaped.
    if (IsAsciiLetter(c) || IsAsciiDigit(c) || (c != '\0' && std::strchr("*+-./:?_@", c))) {
      encoded += c;
    } else {
      // Unsigned, so that a byte from 0x80 up gives a table index of 0 to 15: 0xE9 becomes "%e9".
      const auto byte = static_cast<unsigned char>(c);
      encoded += '%';
      encoded += kHex[byte >> 4];
      encoded += kHex[byte & 0x0F];
    }
  }
}

std::string IdentifierEncoded(std::string_view text) {
  std::string id;
  AppendIdentifierEncoded(id, text);
  return id;
}

void AppendIdentifierEncoded(std::string& id, std::string_view text) {
  // Set while the last thing written stands for a run of other bytes: "3a--b" becomes "_3a_b", the
  // second "-" adding nothing.
  bool separatorPending = false;
  for (std::size_t at = 0; at < text.size(); ++at) {
    const char c = text[at];
    const bool nameCharacter = IsAsciiLetter(c) || c == '_' || (at > 0 && IsAsciiDigit(c));
    if (nameCharacter) {
      id += c;
      separatorPending = false;
    } else if (at == 0 && IsAsciiDigit(c)) {
      id += '_';
      id += c;
    } else {
      if (!separatorPending) id += '_';
      separatorPending = true;
    }
  }
}

std::string AttributeEncoded(std::string_view text) {
  std::string encoded;
  AppendAttributeEncoded(encoded, text);
  return encoded;
}

void AppendAttributeEncoded(std::string& encoded, std::string_view text) {
  encoded.reserve(encoded.size() + text.size());
  for (std::size_t at = 0; at < text.size(); ++at) {
    // Plain bytes are appended as one run: "a<b" adds "a", then the entity, and the loop's own
    // step passes the "<".
    const std::size_t runStart = at;
    while (at < text.size() && AttributeEntity(text[at]) == nullptr) ++at;
    encoded.append(text.substr(runStart, at - runStart));
    if (at < text.size()) encoded += AttributeEntity(text[at]);
  }
}
