// The guard of a link of the earlier product's documents: a small expression of
// words (the text the link must be followed with), quoted note names (the note
// has been read), random terms "?(n)" (about one time in n), "~" (not), "&" and
// "|". There is no precedence: a guard is read from the left with its right side
// grouped, and reading stops as soon as the answer is settled. Lives for one
// evaluation.
#pragma once

#include <string>

#include "model/links/Lexer.h"

class Hypertext;

class GuardField : public Lexer {
 public:
  GuardField(const std::string& guard, Hypertext* document);

  // Whether the guard lets the link be followed with `context` (null or empty:
  // followed by default, "*": followed with any text).
  virtual bool Satisfied(const char* context);

 protected:
  virtual bool satisfied(const char* context);
  virtual bool eval(const std::string& word, const char* context) const;
  virtual bool guard_match(const std::string& word, const char* context) const;
  virtual bool HasRead(const std::string& name) const;
  virtual bool random_guard(const std::string& text) const;

 private:
  enum Code { kNot = 4, kAnd = 2, kOr = 3, kQuotedName = 5, kRandom = 6 };

  // The value of the operand whose first token has been read; the operator
  // that follows it is left in `code`.
  bool Operand(int& code, std::string& buffer, const char* context);
  bool Term(int code, const std::string& buffer, const char* context) const;

  Hypertext* document_;
  std::string guard_;
};
