/*
 * Checks that EntityParser replaces numeric character references by UTF-8 and copies all other
 * text unchanged, named entities included.
 */
#include "foundation/text/EntityParser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
std::string Decode(const std::string& text) {
  std::istringstream input(text);
  EntityParser parser(input);
  return parser.Token();
}
}  // namespace

// Decimal 8364 is 0x20AC, so both spellings give E2 82 AC. The semicolon may be missing only at
// the end of the input, as in the last case.
TEST(EntityParserTest, NumericReferencesBecomeUtf8) {
  const struct {
    std::string input;
    std::string expected;
  } cases[] = {
      {"&#65;", "A"},
      {"x&#65;&#66;y", "xABy"},
      {"&#233;", "\xC3\xA9"},
      {"&#8364;", "\xE2\x82\xAC"},
      {"&#128512;", "\xF0\x9F\x98\x80"},
      {"&#x41;", "A"},
      {"&#X20AC;", "\xE2\x82\xAC"},
      {"&#1114111;", "\xF4\x8F\xBF\xBF"},
      {"end &#65", "end A"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.input), c.expected) << c.input;
}

// 55296 is 0xD800, the first surrogate, and 1114112 is 0x110000, one past the last code point. In
// "&#65\t" something other than a semicolon follows the digits, so nothing is replaced.
TEST(EntityParserTest, EverythingElseIsLeftAsItWas) {
  for (std::string text : {
           "&amp;",
           "a & b",
           "&",
           "x&",
           "&;",
           "&amp",
           "&#;",
           "&#x;",
           "&#6a;",
           "&#-65;",
           "&#xG1;",
           // Not Unicode scalar values, and NUL.
           "&#55296;",
           "&#xDFFF;",
           "&#1114112;",
           "&#99999999999999999999;",
           "&#0;",
           "a&b&#65;",
           "&#65\t",
           "&lt\n;",
           "",
       }) {
    EXPECT_EQ(Decode(text), text) << text;
  }
}

// The caller has already read the ampersand, so the input starts at '#'.
TEST(EntityParserTest, EntityTokenReadsOneReferenceAfterItsAmpersand) {
  std::istringstream input("#65;rest");
  EntityParser parser(input);
  EXPECT_EQ(parser.EntityToken(), "A");
  EXPECT_EQ(parser.Rest(), "rest");
  EXPECT_TRUE(parser.OK());
}
