/*
 * Collects a reference character by character; full stops that are quoted or escaped are not
 * counted, so a.b.c.d.e stops after a.b.c.d.
 */
#include "foundation/text/DotParser.h"

#include "foundation/text/CharClass.h"

#include <cstring>

namespace {
bool EndsReference(char c) {
  // strchr also finds the NUL that ends its string, so NUL is ruled out first.
  return c != '\0' && std::strchr("(+-*/|&<>=", c) != nullptr;
}

constexpr int kMostDots = 3;
}  // namespace

DotParser::DotParser(std::istream& input) : Parser(input) {}

std::string DotParser::Token() {
  std::string reference;
  int dots = 0;
  char c;
  while (Read(&c)) {
    if (c == '\\') {
      if (Read(&c)) reference += c;
    } else if (c == '"') {
      reference += '"' + GetQuote('"') + '"';
    } else if (EndsReference(c) || (c == '.' && dots == kMostDots)) {
      PutBack();
      break;
    } else if (CharClass::IsAsciiWhiteSpace(c)) {
      break;
    } else {
      if (c == '.') ++dots;
      reference += c;
    }
  }
  return reference;
}
