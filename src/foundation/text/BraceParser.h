// Reads a balanced brace block (a sequence of actions) and gives its content trimmed.
#pragma once

#include "foundation/text/Parser.h"

class BraceParser : public Parser {
 public:
  explicit BraceParser(std::istream& input);

  // Drops the first byte (the opening brace) and returns the trimmed content up to the
  // matching closing brace. When the input ends first, records "unclosed brace" and
  // returns an empty text.
  virtual std::string Token();
};
