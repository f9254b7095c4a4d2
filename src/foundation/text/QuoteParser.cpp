#include "foundation/text/QuoteParser.h"

QuoteParser::QuoteParser(std::istream& input, char closingQuote)
    : Parser(input), closingQuote_(closingQuote) {}

std::string QuoteParser::Token() {
  std::string result;
  char c;
  while (ReadRaw(&c)) {
    if (c == '\\') {
      char escaped;
      // A backslash at the very end stays, so nothing read is lost.
      result += ReadRaw(&escaped) ? Unescape(escaped) : std::string(1, c);
    } else if (c == closingQuote_) {
      return result;
    } else {
      result += c;
    }
  }
  Unterminated(closingQuote_);
  return result;
}

std::string QuoteParser::Unescape(char c) const {
  switch (c) {
    case 't':
      return "\t";
    case 'r':
    case 'n':
      // The program's line break is the carriage return.
      return "\r";
    case '"':
    case '\'':
      return std::string(1, c);
    default:
      if (c == closingQuote_) return std::string(1, c);
      return std::string{'\\', c};
  }
}
