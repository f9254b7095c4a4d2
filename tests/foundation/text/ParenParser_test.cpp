#include "foundation/text/ParenParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
struct ParenCase {
  std::string input;
  std::string token;
  std::string rest;
};

void ExpectTokens(const ParenCase* begin, const ParenCase* end, bool preserve) {
  for (const ParenCase* c = begin; c != end; ++c) {
    std::istringstream input(c->input);
    ParenParser parser(input);
    parser.PreserveClosingTokenDelimiter(preserve);
    EXPECT_EQ(parser.Token(), c->token) << c->input;
    EXPECT_TRUE(parser.OK()) << c->input;
    EXPECT_EQ(parser.Rest(), c->rest) << c->input;
  }
}
}  // namespace

TEST(ParenParserTest, ReadsTheBalancedContent) {
  const ParenCase cases[] = {
      {"((a)(b)) tail", "(a)(b)", " tail"},
      {"(f(x, g(y)))", "f(x, g(y))", ""},
      {"()", "", ""},
      // Parentheses inside quoted strings or after a backslash do not count.
      {"(\"(\" x)", "\"(\" x", ""},
      {"(a \\) b)", "a \\) b", ""},
      {"(a \\\\) b", "a \\\\", " b"},
      // Escapes inside quotes are turned into their characters and requoted.
      {"(\"a\\tb\")", "\"a\tb\"", ""},
      // A single quote opening the content starts a quoted string...
      {"(')' x)", "')' x", ""},
      // ...anywhere else it is an ordinary byte.
      {"(it's (ok))", "it's (ok)", ""},
  };
  ExpectTokens(std::begin(cases), std::end(cases), false);
}

TEST(ParenParserTest, QuotedTextCanKeepItsEscapesForASecondReading) {
  for (auto [text, token] : {std::pair{"(\"a\\tb\")", "\"a\\tb\""},
                             {"(\"a\\\")b\" x)", "\"a\\\")b\" x"},
                             {"('it\\'s)' x)", "'it\\'s)' x"}}) {
    std::istringstream input(text);
    ParenParser parser(input);
    parser.KeepEscapes(true);
    EXPECT_EQ(parser.Token(), token) << text;
    EXPECT_TRUE(parser.OK()) << text;
  }
}

TEST(ParenParserTest, ConsumesACaretRightAfterTheClosingParenthesisUnlessPreserving) {
  const ParenCase consumed[] = {
      {"(a)^b", "a", "b"},
      {"(a)^^", "a", "^"},
      // Only a caret that follows at once: the rest is never searched for one.
      {"(a) ^b", "a", " ^b"},
      {"(a)b^c", "a", "b^c"},
  };
  ExpectTokens(std::begin(consumed), std::end(consumed), false);
  const ParenCase preserved[] = {{"(a)^b", "a", "^b"}};
  ExpectTokens(std::begin(preserved), std::end(preserved), true);
}

TEST(ParenParserTest, UnclosedParenthesisGivesAnEmptyToken) {
  for (std::string text : {"((a)", "", "(", "(\"a)", "(a\\"}) {
    std::istringstream input(text);
    ParenParser parser(input);
    EXPECT_EQ(parser.Token(), "") << text;
    EXPECT_EQ(parser.GetError(), "unclosed parenthesis") << text;
    EXPECT_EQ(parser.Rest(), "") << text;
  }
}

TEST(ParenParserTest, CloseParentheticalExpressionDropsTheLastByte) {
  std::istringstream input("^x");
  ParenParser parser(input);
  EXPECT_EQ(parser.CloseParentheticalExpression("a)"), "a");
  EXPECT_EQ(parser.CloseParentheticalExpression(""), "");
  EXPECT_EQ(parser.Rest(), "x");
}
