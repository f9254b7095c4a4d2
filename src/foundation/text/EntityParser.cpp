/*
 * Copies the input through and hands over to EntityToken at each "&", which collects a name and
 * either encodes its code point or gives the text back as read.
 */
#include "foundation/text/EntityParser.h"

#include "foundation/text/CharClass.h"

#include <unicode/utf8.h>

#include <optional>

namespace {
constexpr UChar32 kLastCodePoint = 0x10FFFF;

int DigitValue(char c, int base) {
  int value = -1;
  if (c >= '0' && c <= '9') value = c - '0';
  if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
  if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
  // A hex letter in a decimal reference is refused here: "a" is 10, which is not below base 10.
  return value < base ? value : -1;
}

// The code point of a name "#NNN" or "#xHH"; none when the digits do not read, or
// when they name NUL, a surrogate or a number past the last code point.
std::optional<UChar32> CodePointOf(const std::string& name) {
  if (name.size() < 2 || name[0] != '#') return std::nullopt;
  bool hex = name[1] == 'x' || name[1] == 'X';
  size_t first = hex ? 2 : 1;
  if (first == name.size()) return std::nullopt;
  int base = hex ? 16 : 10;
  UChar32 code = 0;
  for (size_t i = first; i < name.size(); ++i) {
    int digit = DigitValue(name[i], base);
    if (digit < 0) return std::nullopt;
    code = code * base + digit;
    // Checked after each digit, so a long run of digits stops before the number can overflow.
    if (code > kLastCodePoint) return std::nullopt;
  }
  if (code == 0 || U_IS_SURROGATE(code)) return std::nullopt;
  return code;
}

std::string Utf8Of(UChar32 code) {
  char bytes[U8_MAX_LENGTH];
  int32_t length = 0;
  // The macro checks nothing; it relies on CodePointOf having refused surrogates and numbers out
  // of range.
  U8_APPEND_UNSAFE(bytes, length, code);
  return std::string(bytes, length);
}
}  // namespace

EntityParser::EntityParser(std::istream& input) : Parser(input) {}

std::string EntityParser::Token() {
  std::string result;
  char c;
  while (ReadRaw(&c)) {
    if (c == '&') {
      result += EntityToken();
    } else {
      result += c;
    }
  }
  return result;
}

std::string EntityParser::EntityToken() {
  std::string name;
  char c;
  bool closed = false;
  while (ReadRaw(&c)) {
    if (c == ';') {
      closed = true;
      break;
    }
    name += c;
    // The blank is already read, so it goes back as part of the name.
    if (CharClass::IsAsciiWhiteSpace(c)) return '&' + name;
  }
  // The semicolon is not required at the end of the input: a final "&#65" still becomes "A".
  if (std::optional<UChar32> code = CodePointOf(name)) return Utf8Of(*code);
  return '&' + name + (closed ? ";" : "");
}
