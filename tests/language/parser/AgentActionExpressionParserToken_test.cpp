// The expression tokenizer: how text is cut into tokens.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "language/parser/AgentActionExpressionParser.h"

namespace {
// Text goes through a parser one token at a time until an empty token comes back, and the
// collected tokens are returned with the error the parser then holds. The first test compares only
// the tokens of well-formed text, and the second compares both for text that ends too early.
// Neither builds an expression tree.
struct Tokens {
  std::vector<std::string> tokens;
  std::string error;
};

Tokens Tokenize(const std::string& text) {
  std::istringstream input(text);
  AgentActionExpressionParser parser(input);
  Tokens result;
  // An empty token is the only end signal, so the loop also stops when the text yields no token at
  // all.
  for (std::string token = parser.Token(); !token.empty(); token = parser.Token()) {
    result.tokens.push_back(token);
  }
  result.error = parser.GetError();
  return result;
}

using List = std::vector<std::string>;

// A parenthesised group is one token with its parentheses, inner ones included, while braces are
// stripped. A dot before a letter starts a new token, but one before a digit stays in the number.
// Blanks inside a name are kept.
TEST(ExpressionTokenizer, CutsTextIntoTokens) {
  const struct {
    const char* text;
    List tokens;
  } cases[] = {
      {"$a+1", {"$a", "+", "1"}},
      {"$a + 1", {"$a", "+", "1"}},
      {"3.5+x", {"3.5", "+", "x"}},
      {"3.size", {"3", ".size"}},
      {"$Name.size", {"$Name", ".size"}},
      {".5", {".5"}},
      {"1.2.3", {"1.2.3"}},
      {"a<=b", {"a", "<=", "b"}},
      {"a>=b", {"a", ">=", "b"}},
      {"a==b", {"a", "==", "b"}},
      {"a!=b", {"a", "!=", "b"}},
      {"a=!b", {"a", "=", "!", "b"}},
      {"x&&y", {"x", "&", "&", "y"}},
      {"x||y", {"x", "|", "|", "y"}},
      {"My Note + 1", {"My Note", "+", "1"}},
      {"($a+(b))", {"($a+(b))"}},
      {"{ braced }", {"braced"}},
      {"f(x)^y", {"f", "(x)", "y"}},
      {"^title^", {"^", "title^"}},
      {"`ls`", {"`", "ls", "`"}},
      {"'single' \"double\"", {"'single'", "\"double\""}},
      {R"("a\"b")", {"\"a\"b\""}},
      {R"(a\+b)", {"a+b"}},
      {"$Tags(urgent)", {"$Tags", "(urgent)"}},
      {"Name(^a)", {"Name", "(^a)"}},
      {"~x,y", {"~", "x", ",", "y"}},
      {"a-b*c/d", {"a", "-", "b", "*", "c", "/", "d"}},
      {"é + ü", {"é", "+", "ü"}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Tokenize(c.text).tokens, c.tokens) << c.text;
  }
}

// What an unclosed parenthesis held is dropped and leaves (), an unclosed brace leaves no token,
// and an unclosed quote is given its missing mark.
TEST(ExpressionTokenizer, ReportsUnclosedGroupsAndQuotes) {
  const struct {
    const char* text;
    List tokens;
    const char* error;
  } cases[] = {
      {"f(x", {"f", "()"}, "unclosed parenthesis"},
      {"{x", {}, "unclosed brace"},
      {"\"abc", {"\"abc\""}, "unterminated expression: expected \""},
      {"'abc", {"'abc'"}, "unterminated expression: expected '"},
  };
  for (const auto& c : cases) {
    const Tokens result = Tokenize(c.text);
    EXPECT_EQ(result.tokens, c.tokens) << c.text;
    EXPECT_EQ(result.error, c.error) << c.text;
  }
}
}  // namespace
