/*
 * Moves byte positions to character boundaries: a cut narrows inward from both ends, and a
 * reversal collects whole characters from the back.
 */
#include "language/functions/TextCut.h"

#include <algorithm>

#include "foundation/text/UTF8.h"

bool TextCut::InsideCharacter(const std::string& text, std::size_t position) {
  return position < text.size() && UTF8::CharacterStart(text, position) != position;
}

// In "aéb", where "é" takes bytes 1 and 2, start 0 and count 2 give "a", and start 2 and count 2
// give "b".
std::string TextCut::Bytes(const std::string& text, std::size_t start, std::size_t count) {
  start = std::min(start, text.size());
  // Limiting count to what remains before adding keeps a huge count from wrapping around.
  std::size_t end = start + std::min(count, text.size() - start);
  while (start < end && InsideCharacter(text, start)) ++start;
  while (end > start && InsideCharacter(text, end)) --end;
  return text.substr(start, end - start);
}

std::string TextCut::Reversed(const std::string& text) {
  std::string reversed;
  reversed.reserve(text.size());
  std::size_t end = text.size();
  while (end > 0) {
    std::size_t start = end - 1;
    while (start > 0 && InsideCharacter(text, start)) --start;
    reversed.append(text, start, end - start);
    end = start;
  }
  return reversed;
}
