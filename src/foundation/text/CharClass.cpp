/*
 * Finds words in one pass; the results are views into the caller's bytes, which must outlive them,
 * and blank text gives none.
 */
#include "foundation/text/CharClass.h"

std::vector<std::string_view> CharClass::WordsOf(std::string_view text) {
  std::vector<std::string_view> words;
  std::size_t at = 0;
  while (at < text.size()) {
    while (at < text.size() && IsAsciiWhiteSpace(text[at])) ++at;
    const std::size_t start = at;
    while (at < text.size() && !IsAsciiWhiteSpace(text[at])) ++at;
    if (at > start) words.push_back(text.substr(start, at - start));
  }
  return words;
}
