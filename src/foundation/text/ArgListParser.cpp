/*
 * Reads one item at a time from the shared stream, handing quotes and groups to sub-parsers that
 * read on from the same input, so a delimiter inside them does not end the item. With ";" the text
 * a;"b;c";(d;e) gives three items, quotes and parentheses kept.
 */
#include "foundation/text/ArgListParser.h"

#include "foundation/text/BraceParser.h"
#include "foundation/text/ParenParser.h"
#include "foundation/text/QuoteParser.h"

ArgListParser::ArgListParser(std::istream& input, char delimiter)
    : Parser(input), delimiter_(delimiter) {}

std::string ArgListParser::Token() {
  SkipSpace();
  std::string item;
  char c;
  for (bool first = true; ReadRaw(&c); first = false) {
    // A single quote opens a string only as the item's first character, so the apostrophe in don't
    // is plain text.
    if (c == '"' || (c == '\'' && first)) {
      item += c + GetTheQuote(c) + c;
    } else if (c == '(') {
      PutBack();
      item += GetParentheticalExpression();
    } else if (c == '{') {
      PutBack();
      item += GetBraceExpression();
    } else if (c == '\\') {
      char escaped;
      if (!ReadRaw(&escaped)) {
        item += c;
      } else if (IsEscapable(escaped)) {
        item += escaped;
      } else {
        // A backslash that hides nothing stays, so \n remains two characters.
        item += {c, escaped};
      }
    } else if (c == delimiter_) {
      SkipSpace();
      break;
    } else {
      item += c;
    }
  }
  return Trim(item);
}

std::string ArgListParser::GetTheQuote(char quote) {
  QuoteParser parser(input_, quote);
  std::string content = parser.Token();
  AdoptError(parser);
  return content;
}

std::string ArgListParser::GetParentheticalExpression() {
  ParenParser parser(input_);
  parser.PreserveClosingTokenDelimiter(true);
  std::string content = parser.Token();
  AdoptError(parser);
  return '(' + content + ')';
}

std::string ArgListParser::GetBraceExpression() {
  char c;
  // The brace that Token put back must be consumed here, or Token would meet it again without end.
  return ReadRaw(&c) ? std::string(1, c) : std::string();
}

bool ArgListParser::IsEscapable(char c) const {
  return c == '"' || c == '(' || c == ')' || c == delimiter_;
}

void ArgListParser::AdoptError(const Parser& other) {
  // Only a failure is copied, so a later group that reads well does not clear an earlier error.
  if (!other.OK()) Error(other.GetError());
}

void ArgListParser::SkipSpace() {
  char c;
  while (NextCharIsSpace()) ReadRaw(&c);
}

ActionListParser::ActionListParser(std::istream& input, char delimiter)
    : ArgListParser(input, delimiter) {}

std::string ActionListParser::GetBraceExpression() {
  BraceParser parser(input_);
  std::string content = parser.Token();
  AdoptError(parser);
  return '{' + content + '}';
}

bool ActionListParser::IsEscapable(char c) const {
  return c == '{' || c == '}' || ArgListParser::IsEscapable(c);
}
