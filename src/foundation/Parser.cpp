/*
 * Works on UTF-8 text byte by byte. Trim measures blanks from both ends with two helpers, since a
 * no-break space takes two bytes and must be recognised whole from either side.
 */
#include "foundation/Parser.h"

#include <algorithm>

namespace {
// Length of the trimmable character at the start of text[pos...], 0 when none.
size_t BlankAt(const std::string& text, size_t pos) {
  char c = text[pos];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
  if (c == '\xC2' && pos + 1 < text.size() && text[pos + 1] == '\xA0') return 2;
  return 0;
}

// Length of the trimmable character that ends at text[end-1], 0 when none.
size_t BlankBefore(const std::string& text, size_t end) {
  char c = text[end - 1];
  if (c == ' ' || c == '\t' || c == '\r' || c == '\n') return 1;
  // A0 also ends other characters, such as "à" (C3 A0), so the byte before it must be checked or
  // trimming would cut a character in half.
  if (c == '\xA0' && end >= 2 && text[end - 2] == '\xC2') return 2;
  return 0;
}
}  // namespace

std::string Parser::Trim(const std::string& text) {
  size_t begin = 0;
  while (begin < text.size()) {
    size_t n = BlankAt(text, begin);
    if (n == 0) break;
    begin += n;
  }
  size_t end = text.size();
  // Stopping at begin leaves an all-blank text empty.
  while (end > begin) {
    size_t n = BlankBefore(text, end);
    if (n == 0 || end - n < begin) break;
    end -= n;
  }
  return text.substr(begin, end - begin);
}

std::string Parser::TrimQuotes(const std::string& text) {
  if (text.empty()) return text;
  char first = text.front();
  if ((first != '"' && first != '\'') || text.back() != first) return text;
  // A lone quote is both first and last character; without this case size() - 2 would wrap around.
  if (text.size() == 1) return std::string();
  return text.substr(1, text.size() - 2);
}

std::string Parser::Strip(const std::string& text, char c) {
  std::string result = text;
  result.erase(std::remove(result.begin(), result.end(), c), result.end());
  return result;
}

std::string Parser::CRLF(const std::string& text) {
  return Strip(text, '\n');
}

std::string Parser::EscapeCharacters(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    // A backslash at the very end has nothing to escape and is kept.
    if (text[i] != '\\' || i + 1 == text.size()) {
      result += text[i];
      continue;
    }
    char next = text[++i];
    if (next == 'n') {
      result += '\n';
    } else if (next == 't') {
      result += '\t';
    } else {
      // Other pairs are kept whole and both characters are consumed, so in two backslashes
      // followed by n the n stays a letter and no line feed appears.
      result += '\\';
      result += next;
    }
  }
  return result;
}
