// Turns numeric character references ("&#65;", "&#x41;") in a text into the UTF-8
// encoding of their code points; every other reference is left as it was.
#pragma once

#include "foundation/text/Parser.h"

class EntityParser : public Parser {
 public:
  explicit EntityParser(std::istream& input);

  // The whole input with its numeric references replaced.
  virtual std::string Token();
  // Reads one reference after its "&" (up to ";", white space or the end) and returns
  // its replacement.
  virtual std::string EntityToken();
};
