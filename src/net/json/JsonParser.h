// Reads one JSON value from a stream as a JsonToken, leaving the stream just
// after it. The reader is lenient where web services are sloppy (stray commas
// and brackets before a value are passed over, members need no comma between
// them, "nul" at the very end is null) and strict elsewhere; every failure is
// an error token, never an exception. Nesting deeper than kMaxDepth is an
// error, so no input can exhaust the stack.
#pragma once

#include <istream>

#include "foundation/text/Parser.h"
#include "net/json/JsonToken.h"

class JsonParser : public Parser {
 public:
  static constexpr int kMaxDepth = 512;

  explicit JsonParser(std::istream& input);

  // The same as Token().
  virtual JsonToken Parse() { return Token(); }
  // The value at the stream's position.
  virtual JsonToken Token();

 private:
  JsonParser(std::istream& input, int depth);

  JsonToken Word(char first);
  JsonToken String();
  JsonToken Number();
  JsonToken Array();
  JsonToken Object();
  // The next value, read one level deeper.
  JsonToken Nested();
  void SkipSpace();

  int depth_ = 0;
};
