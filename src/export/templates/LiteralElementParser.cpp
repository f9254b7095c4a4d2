/*
 * Splits template text at single carets, looking one character ahead to tell them from doubled
 * ones.
 */
#include "export/templates/LiteralElementParser.h"

#include "export/templates/LiteralElement.h"

namespace {
constexpr std::size_t kReservedRun = 512;
}

LiteralElementParser::LiteralElementParser(std::istream& in) : Parser(in) {}

std::unique_ptr<LiteralElement> LiteralElementParser::Parse() {
  return std::make_unique<LiteralElement>(Token());
}

std::string LiteralElementParser::Token() {
  std::string run;
  run.reserve(kReservedRun);
  char c;
  while (ReadRaw(&c)) {
    if (c != '^') {
      run += c;
    } else if (NextCharIs('^')) {
      ReadRaw(&c);
      run += '^';
    } else {
      // For "a^^b^c" the run is "a^b", and "^c" remains unread.
      PutBack();
      break;
    }
  }
  return run;
}
