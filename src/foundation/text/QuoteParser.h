// Reads a quoted string with backslash escapes up to its closing quote; the opening
// quote has already been taken by the caller.
#pragma once

#include "foundation/text/Parser.h"

class QuoteParser : public Parser {
 public:
  QuoteParser(std::istream& input, char closingQuote);

  // The text up to the unescaped closing quote, escapes turned into their characters.
  // When the input ends first, records "unterminated expression: expected " and the quote.
  virtual std::string Token();

 private:
  // The text an escape gives for the byte after the backslash.
  std::string Unescape(char c) const;

  char closingQuote_;
};
