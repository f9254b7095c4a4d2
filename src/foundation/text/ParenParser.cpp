/*
 * Collects bytes while counting open parentheses, and returns at the one that brings the depth
 * back to zero. Quoted strings pass through Requoted whole and an escaped byte is added right
 * behind its backslash, so neither reaches the count.
 */
#include "foundation/text/ParenParser.h"

ParenParser::ParenParser(std::istream& input) : Parser(input) {}

std::string ParenParser::Token() {
  char c;
  std::string collected;
  long depth = 1;
  bool opened = ReadRaw(&c);
  while (opened && ReadRaw(&c)) {
    if (c == '\\') {
      collected += c;
      if (Read(&c)) collected += c;
    } else if (c == '"') {
      collected += Requoted('"');
    } else if (c == '\'' && collected.empty()) {
      // Only as the first character does a single quote open a string; in (it's) it is an
      // apostrophe.
      collected += Requoted('\'');
    } else {
      collected += c;
      if (c == '(') ++depth;
      if (c == ')' && --depth == 0) return CloseParentheticalExpression(collected);
    }
  }
  Error("unclosed parenthesis");
  return std::string();
}

void ParenParser::PreserveClosingTokenDelimiter(bool preserve) {
  preserveClosingDelimiter_ = preserve;
}

std::string ParenParser::CloseParentheticalExpression(const std::string& collected) {
  std::string content = collected;
  if (!content.empty()) content.pop_back();
  char caret;
  if (!preserveClosingDelimiter_ && NextCharIs('^')) ReadRaw(&caret);
  return content;
}

std::string ParenParser::Requoted(char quote) {
  if (!keepEscapes_) return quote + GetQuote(quote) + quote;
  std::string quoted(1, quote);
  char c;
  while (ReadRaw(&c)) {
    quoted += c;
    if (c == quote) return quoted;
    // The byte after a backslash is copied unexamined, so an escaped quote does not end the
    // string.
    if (c == '\\' && ReadRaw(&c)) quoted += c;
  }
  // The token then finds its parenthesis unclosed.
  return quoted;
}
