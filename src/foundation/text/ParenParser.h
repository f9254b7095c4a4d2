// Reads a balanced parenthesised expression and gives what lies inside. Quoted
// strings and escaped characters inside it never count as parentheses.
#pragma once

#include "foundation/text/Parser.h"

class ParenParser : public Parser {
 public:
  explicit ParenParser(std::istream& input);

  // Drops the first byte (the opening parenthesis) and returns the content up to the
  // matching closing one. When the input ends first, records "unclosed parenthesis" and
  // returns an empty text.
  virtual std::string Token();
  // When true, a "^" right after the closing parenthesis is left in the input.
  virtual void PreserveClosingTokenDelimiter(bool preserve);
  // When true, quoted strings keep their escapes, for a reader that parses the
  // content again (an escaped quote stays one); otherwise escapes become
  // their characters.
  void KeepEscapes(bool keep) { keepEscapes_ = keep; }
  // The collected text without its closing parenthesis; unless preserving, consumes a
  // "^" that immediately follows.
  virtual std::string CloseParentheticalExpression(const std::string& collected);

 private:
  // A quoted string read after its opening quote, written back between that quote.
  std::string Requoted(char quote);

  bool preserveClosingDelimiter_ = false;
  bool keepEscapes_ = false;
};
