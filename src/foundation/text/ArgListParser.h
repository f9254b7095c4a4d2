// Splits delimited text into items, one item per Token(), keeping quoted strings
// and parenthesised groups whole and honouring backslash escapes. ActionListParser
// also keeps brace blocks (sequences of actions) whole.
#pragma once

#include "foundation/text/Parser.h"

class ArgListParser : public Parser {
 public:
  ArgListParser(std::istream& input, char delimiter);

  // The next item, trimmed. White space after its delimiter is skipped.
  virtual std::string Token();
  // The content of a quoted string up to the closing quote, escapes turned into
  // characters; an unterminated string's error is copied into this parser.
  virtual std::string GetTheQuote(char quote);
  // The balanced parenthesised group at the input, parentheses included; a "^" after
  // it stays in the input.
  virtual std::string GetParentheticalExpression();
  // What a "{" at the input adds to the item: here the brace alone.
  virtual std::string GetBraceExpression();
  // Whether a backslash before the character hides it (quote, parentheses, delimiter).
  virtual bool IsEscapable(char c) const;

 protected:
  // Copies a sub-parser's error into this parser.
  void AdoptError(const Parser& other);

  char delimiter_;

 private:
  void SkipSpace();
};

class ActionListParser : public ArgListParser {
 public:
  ActionListParser(std::istream& input, char delimiter);

  // "{", the trimmed content of the balanced block, and "}".
  std::string GetBraceExpression() override;
  // Braces are escapable too.
  bool IsEscapable(char c) const override;
};
