/*
 * Checks that DotParser reads a dotted reference from a stream and leaves the operator or bracket
 * that ends it for the next reader.
 */
#include "foundation/text/DotParser.h"

#include <gtest/gtest.h>

#include <sstream>

// A reference has at most four parts, so the fifth stays as ".e". A blank that ends it is
// consumed, and an escaped dot or plus joins the name without its backslash.
TEST(DotParserTest, ReadsTheReferenceAndLeavesWhatEndsIt) {
  const struct {
    std::string input;
    std::string token;
    std::string rest;
  } cases[] = {
      {"a.b.c.d.e", "a.b.c.d", ".e"},
      {"a.b+1", "a.b", "+1"},
      {"x(1)", "x", "(1)"},
      {"a.b c", "a.b", "c"},
      {"a\\.b\\+c", "a.b+c", ""},
      {"\"a b\".c", "\"a b\".c", ""},
      {"a|b", "a", "|b"},
      {"a>=b", "a", ">=b"},
      {"", "", ""},
      {"$Name", "$Name", ""},
  };
  for (const auto& c : cases) {
    std::istringstream input(c.input);
    DotParser parser(input);
    EXPECT_EQ(parser.Token(), c.token) << c.input;
    EXPECT_TRUE(parser.OK()) << c.input;
    EXPECT_EQ(parser.Rest(), c.rest) << c.input;
  }
}

TEST(DotParserTest, SuccessiveTokensReadOnAfterAnOperator) {
  std::istringstream input("a.b*c.d");
  DotParser parser(input);
  EXPECT_EQ(parser.Token(), "a.b");
  char op;
  ASSERT_TRUE(parser.ReadRaw(&op));
  EXPECT_EQ(op, '*');
  EXPECT_EQ(parser.Token(), "c.d");
}
