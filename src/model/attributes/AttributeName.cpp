/*
 * Filters a name byte by byte with ASCII tests alone, so a UTF-8 "é" gives two underscores and
 * blank names come out empty.
 */
#include "model/attributes/AttributeName.h"

#include "foundation/text/CharClass.h"

namespace {

bool IsAsciiLetterOrDigit(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

std::string AttributeName::Clean(std::string_view name) {
  std::string cleaned;
  for (char c : name) {
    if (CharClass::IsAsciiWhiteSpace(c)) continue;
    cleaned += IsAsciiLetterOrDigit(c) ? c : '_';
  }
  return cleaned;
}
