// The classes of blank characters the readers of text agree on, one function
// per meaning, and the words of a text between them. They take a code point,
// so a byte of a multi-byte UTF-8 sequence (a negative char) and end of input
// (-1) are never blank.
#pragma once

#include <string_view>
#include <vector>

namespace CharClass {

// A space or a horizontal tab.
constexpr bool IsSpaceOrTab(char32_t c) {
  return c == U' ' || c == U'\t';
}

// A space, a tab, or a carriage return or line feed.
constexpr bool IsSpaceTabOrLineEnd(char32_t c) {
  return IsSpaceOrTab(c) || c == U'\r' || c == U'\n';
}

// Any ASCII white space: space, tab, line feed, vertical tab, form feed,
// carriage return.
constexpr bool IsAsciiWhiteSpace(char32_t c) {
  return IsSpaceTabOrLineEnd(c) || c == U'\v' || c == U'\f';
}

// HTML's white space: ASCII white space but the vertical tab.
constexpr bool IsHtmlWhiteSpace(char32_t c) {
  return IsAsciiWhiteSpace(c) && c != U'\v';
}

// The runs of bytes other than ASCII white space, in order. The blanks are
// ASCII, so a word never splits a UTF-8 character.
std::vector<std::string_view> WordsOf(std::string_view text);

}  // namespace CharClass
