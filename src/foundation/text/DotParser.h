// Reads a dotted reference (a note path with attribute steps, such as a.b.c) up to
// the operator, white space or fourth full stop that ends it.
#pragma once

#include "foundation/text/Parser.h"

class DotParser : public Parser {
 public:
  explicit DotParser(std::istream& input);

  // The reference. An operator or a fourth full stop is left in the input; white space
  // that ends the reference is consumed. Records no error.
  virtual std::string Token();
};
