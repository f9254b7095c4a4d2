/*
 * Collects a code's name byte by byte and leaves the stream where its arguments or the following
 * text begin.
 */
#include "export/templates/ExportElementNameParser.h"

#include <cctype>

ExportElementNameParser::ExportElementNameParser(std::istream& in) : Parser(in) {}

std::string ExportElementNameParser::Token() {
  char c;
  while (NextCharIsSpace()) ReadRaw(&c);
  std::string name;
  while (ReadRaw(&c)) {
    if (c == '^') break;
    if (!IsNameCharacter(c)) {
      // The ending character belongs to what follows: from "Value(x)" the name is "value" and "("
      // is still unread.
      PutBack();
      break;
    }
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  return name;
}

bool ExportElementNameParser::IsNameCharacter(char c) const {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x80 && (std::isalnum(byte) || c == '_');
}
