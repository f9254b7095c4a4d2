// The statement tokenizer: cuts one action statement into its target, its
// assignment operator and its right-hand side ($Color(parent) = "red"), or into
// the parts of an if statement (if, the condition, the action, else...). A word
// runs across blanks and operators other than the three assignment forms; a
// parenthesised designator stays inside its word.
#pragma once

#include <istream>
#include <string>

#include "foundation/text/Parser.h"

class AgentActionParser : public Parser {
 public:
  explicit AgentActionParser(std::istream& input);

  // The next token: an assignment operator, a quoted string without its quotes,
  // a brace group's inner text, a parenthesised group, or a word. A word that
  // begins with "if" is cut after those two letters.
  virtual std::string Token();
  // The next character starts an assignment operator ("=", "|" or "&").
  virtual bool IsOperator();

 private:
  std::string Word();
};

// Reads one assignment operator: "=", "|=" or "&="; the empty text, with an
// error recorded, for anything else.
class AgentActionOperatorParser : public Parser {
 public:
  explicit AgentActionOperatorParser(std::istream& input);

  virtual std::string Token();
};
