#include "foundation/text/BraceParser.h"

BraceParser::BraceParser(std::istream& input) : Parser(input) {}

std::string BraceParser::Token() {
  char c;
  std::string collected;
  long depth = 1;
  bool opened = ReadRaw(&c);
  while (opened && Read(&c)) {
    if (c == '\\') {
      // The escaped character is kept alone and never counts as a brace or a quote.
      if (Read(&c)) collected += c;
    } else if (c == '"') {
      collected += '"' + GetQuote('"') + '"';
    } else {
      collected += c;
      if (c == '{') ++depth;
      if (c == '}' && --depth == 0) {
        collected.pop_back();
        return Trim(collected);
      }
    }
  }
  Error("unclosed brace");
  return std::string();
}
