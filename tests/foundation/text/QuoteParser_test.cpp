/*
 * Checks the reading of a quoted string whose opening quote has already been taken. The closing
 * character is given to the constructor, Token collects up to it, and Rest shows that the stream
 * stands just behind it.
 */
#include "foundation/text/QuoteParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
struct QuoteCase {
  std::string input;
  char quote;
  std::string token;
  std::string rest;
};
}  // namespace

TEST(QuoteParserTest, ReadsToTheClosingQuoteTurningEscapesIntoCharacters) {
  // Both \n and \r become a carriage return. An escaped quote or bracket loses its backslash,
  // while \q and a double backslash stay as written.
  const QuoteCase cases[] = {
      {"a\\nb\"", '"', "a\rb", ""},
      {"a\\rb\\tc\" tail", '"', "a\rb\tc", " tail"},
      {"\\\"x\\'\"", '"', "\"x'", ""},
      {"it\\'s'", '\'', "it's", ""},
      {"a\\]b]", ']', "a]b", ""},
      {"\\q\\\\\"", '"', "\\q\\\\", ""},
      {"a'b\"", '"', "a'b", ""},
      {"\"", '"', "", ""},
      {"caf\xC3\xA9\"", '"', "caf\xC3\xA9", ""},
  };
  for (const auto& c : cases) {
    std::istringstream input(c.input);
    QuoteParser parser(input, c.quote);
    EXPECT_EQ(parser.Token(), c.token) << c.input;
    EXPECT_TRUE(parser.OK()) << c.input;
    EXPECT_EQ(parser.Rest(), c.rest) << c.input;
  }
}

TEST(QuoteParserTest, UnterminatedStringKeepsWhatWasCollected) {
  // In the last row the escaped quote is text, so the input ends before any closing quote.
  const QuoteCase cases[] = {
      {"abc", '"', "abc", ""},
      {"", '\'', "", ""},
      {"ab\\", '"', "ab\\", ""},
      {"ab\\\"", '"', "ab\"", ""},
  };
  for (const auto& c : cases) {
    std::istringstream input(c.input);
    QuoteParser parser(input, c.quote);
    EXPECT_EQ(parser.Token(), c.token) << c.input;
    EXPECT_EQ(parser.GetError(), std::string("unterminated expression: expected ") + c.quote);
  }
}
