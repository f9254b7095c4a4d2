#include "language/functions/TextCut.h"

#include <algorithm>

namespace {
bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// How many bytes a character that starts with this byte takes.
std::size_t LengthOf(unsigned char byte) {
  if (byte >= 0xF0) return 4;
  if (byte >= 0xE0) return 3;
  if (byte >= 0xC0) return 2;
  return 1;
}
}  // namespace

bool TextCut::InsideCharacter(const std::string& text, std::size_t position) {
  if (position == 0 || position >= text.size()) return false;
  if (!IsContinuation(text[position])) return false;
  for (std::size_t back = 1; back <= 3 && back <= position; ++back) {
    const unsigned char byte = text[position - back];
    if (!IsContinuation(byte)) return back < LengthOf(byte);
  }
  return false;
}

std::string TextCut::Bytes(const std::string& text, std::size_t start, std::size_t count) {
  start = std::min(start, text.size());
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
