/*
 * Checks that BraceParser reads from an opening brace to its matching close, returns the trimmed
 * content without the outer braces and leaves the stream just behind them. Braces in quotes or
 * after a backslash do not count.
 */
#include "foundation/text/BraceParser.h"

#include <gtest/gtest.h>

#include <sstream>

TEST(BraceParserTest, ReadsTheBalancedContentTrimmed) {
  const struct {
    std::string input;
    std::string token;
    std::string rest;
  } cases[] = {
      {"{ a; {b; c} }; d", "a; {b; c}", "; d"},
      {"{}", "", ""},
      {"{\"}\" x}", "\"}\" x", ""},
      // The escaped character is kept alone and does not count as a brace.
      {"{a\\}b}", "a}b", ""},
      {"{\\\"x}", "\"x", ""},
      {"{ \xC2\xA0x\xC2\xA0 }", "x", ""},
  };
  for (const auto& c : cases) {
    std::istringstream input(c.input);
    BraceParser parser(input);
    EXPECT_EQ(parser.Token(), c.token) << c.input;
    EXPECT_TRUE(parser.OK()) << c.input;
    EXPECT_EQ(parser.Rest(), c.rest) << c.input;
  }
}

// In the last two texts the only closing brace is quoted or escaped, so the block stays open and
// its content is dropped.
TEST(BraceParserTest, UnclosedBraceGivesAnEmptyToken) {
  for (std::string text : {"{a{b}", "", "{", "{\"}", "{a\\}"}) {
    std::istringstream input(text);
    BraceParser parser(input);
    EXPECT_EQ(parser.Token(), "") << text;
    EXPECT_EQ(parser.GetError(), "unclosed brace") << text;
  }
}
