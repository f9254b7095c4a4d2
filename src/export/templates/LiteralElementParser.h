// Reads one run of literal template text: up to a caret that is not doubled,
// with each doubled caret read as one.
#pragma once

#include <memory>
#include <string>

#include "foundation/text/Parser.h"

class LiteralElement;

class LiteralElementParser : public Parser {
 public:
  explicit LiteralElementParser(std::istream& in);
  virtual std::unique_ptr<LiteralElement> Parse();
  // The run's text; the caret that ends it stays in the stream.
  virtual std::string Token();
};
