// Runs every tokenizer and text operation over arbitrary bytes: none may crash, hang,
// throw or give a token longer than its input (save the closing quote added to an
// unterminated string), and errors are only the known texts.
#include <cstdint>
#include <cstdlib>
#include <set>
#include <sstream>
#include <string>

#include "foundation/text/BraceParser.h"
#include "foundation/text/DotParser.h"
#include "foundation/text/EntityParser.h"
#include "foundation/text/ParenParser.h"
#include "foundation/text/QuoteParser.h"

namespace {
void Check(bool condition) {
  if (!condition) std::abort();
}

// A parser may succeed or fail on arbitrary bytes, but a failure must carry exactly the one text
// its caller names.
void CheckError(const Parser& parser, const std::string& allowed) {
  Check(parser.OK() || parser.GetError() == allowed);
}

// The delimiter can be any byte value, since one call passes the input's own first byte. Rest is
// called for its effect on what the token left unread; its result is not compared.
void Quote(const std::string& text, char quote) {
  std::istringstream input(text);
  QuoteParser parser(input, quote);
  Check(parser.Token().size() <= text.size());
  CheckError(parser, std::string("unterminated expression: expected ") + quote);
  parser.Rest();
}

void Paren(const std::string& text, bool preserve) {
  std::istringstream input(text);
  ParenParser parser(input);
  parser.PreserveClosingTokenDelimiter(preserve);
  std::string token = parser.Token();
  Check(token.size() <= text.size());
  CheckError(parser, "unclosed parenthesis");
  // A failed parse must not hand back a partial token: when OK is false the token has to be empty.
  Check(parser.OK() || token.empty());
  // TrimParens takes no preserve setting, so the token has to match it whether preserve is true or
  // false.
  Check(token == Parser::TrimParens(text));
  parser.Rest();
}

void Brace(const std::string& text) {
  std::istringstream input(text);
  BraceParser parser(input);
  std::string token = parser.Token();
  Check(token.size() <= text.size());
  // Trimming again must change nothing, which shows that the token came back without outer white
  // space.
  Check(token == Parser::Trim(token));
  CheckError(parser, "unclosed brace");
  parser.Rest();
}

void Dots(const std::string& text) {
  std::istringstream input(text);
  DotParser parser(input);
  size_t total = 0;
  char op;
  // The first token is read before any operator, so even empty text asks for one token. Only token
  // lengths are added up; the characters ReadRaw stores in op are left out of the total.
  do {
    total += parser.Token().size();
  } while (parser.ReadRaw(&op));
  // Only an unterminated quoted string, which ends the input, gains a closing quote.
  Check(total <= text.size() + 1);
  Check(parser.OK());
}

void Entities(const std::string& text) {
  std::istringstream input(text);
  EntityParser parser(input);
  std::string decoded = parser.Token();
  Check(decoded.size() <= text.size());
  // Without an ampersand there is nothing to decode, so the text must come through byte for byte.
  Check(text.find('&') != std::string::npos || decoded == text);
  Check(parser.OK());
}

void TextOperations(const std::string& text) {
  std::string trimmed = Parser::Trim(text);
  Check(Parser::Trim(trimmed) == trimmed);
  Check(Parser::TrimQuotes(text).size() <= text.size());
  Check(Parser::EscapeCharacters(text).size() <= text.size());
  Check(Parser::CRLF(text).find('\n') == std::string::npos);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The first byte is the selector, so an empty input has none to read. One byte is enough, and
  // then every parser gets empty text.
  if (size == 0) return 0;
  char selector = static_cast<char>(data[0]);
  std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
  // The selector serves twice: whole as a quote delimiter here, and by its low bit as the preserve
  // setting below. A first byte of 0x29 quotes with ')' and preserves.
  Quote(text, selector);
  Quote(text, '"');
  Paren(text, (selector & 1) != 0);
  Brace(text);
  Dots(text);
  Entities(text);
  TextOperations(text);
  return 0;
}
