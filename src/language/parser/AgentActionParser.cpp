/*
 * Splits a statement into tokens on demand, choosing the reader by the next character after any
 * blanks. The readers for operators, quotes and groups work on the same stream, so each continues
 * where the last one stopped.
 */
#include "language/parser/AgentActionParser.h"

#include "foundation/text/BraceParser.h"
#include "foundation/text/ParenParser.h"
#include "foundation/text/QuoteParser.h"

namespace {
void SkipBlanks(Parser& parser) {
  char blank;
  while (parser.NextCharIsSpace()) parser.ReadRaw(&blank);
}
}  // namespace

AgentActionParser::AgentActionParser(std::istream& input) : Parser(input) {}

std::string AgentActionParser::Token() {
  SkipBlanks(*this);
  if (IsOperator()) return AgentActionOperatorParser(input_).Token();
  char taken;
  if (NextCharIs('"')) {
    ReadRaw(&taken);
    return QuoteParser(input_, '"').Token();
  }
  if (NextCharIs('{')) return BraceParser(input_).Token();
  if (NextCharIs('(')) return "(" + ParenParser(input_).Token() + ")";
  return Word();
}

bool AgentActionParser::IsOperator() {
  return NextCharIs('=') || NextCharIs('|') || NextCharIs('&');
}

std::string AgentActionParser::Word() {
  std::string word;
  char c;
  while (Read(&c)) {
    if (c == '\\') {
      if (ReadRaw(&c)) word += c;
      continue;
    }
    if (c == '(') {
      PutBack();
      // The group is taken in whole, so an = inside the parentheses does not end the word.
      word += "(" + ParenParser(input_).Token() + ")";
      continue;
    }
    // A single | or & belongs to the word: a|b = c gives a|b, while a|=b stops at a. The character
    // is put back for the operator reader.
    if (c == '{' || c == '=' || ((c == '|' || c == '&') && NextCharIs('='))) {
      PutBack();
      break;
    }
    word += c;
    // Returning at once keeps the condition of if(x) from being drawn into the word as a
    // designator.
    if (word == "if") return word;
  }
  return Trim(word);
}

AgentActionOperatorParser::AgentActionOperatorParser(std::istream& input) : Parser(input) {}

std::string AgentActionOperatorParser::Token() {
  SkipBlanks(*this);
  char c;
  if (!Read(&c)) c = '\0';
  if (c == '=') return "=";
  if (c == '&' || c == '|') {
    char equals;
    if (NextCharIs('=')) {
      ReadRaw(&equals);
      return std::string{c, '='};
    }
    Error(std::string("Incomplete operator:") + c);
    return {};
  }
  Error("Illegal operator");
  return {};
}
