/*
 * Checks Parser's static text helpers, which turn one string into another without a stream.
 */
#include <gtest/gtest.h>

#include "foundation/text/Parser.h"

struct TextCase {
  std::string input;
  std::string expected;
};

TEST(ParserTextTest, Trim) {
  const TextCase cases[] = {
      {"", ""},
      {"   ", ""},
      {" \t\r\n a b \n", "a b"},
      {"\xC2\xA0word\xC2\xA0", "word"},
      // A letter whose UTF-8 form ends in A0 stays whole.
      {"\xC3\xA0", "\xC3\xA0"},
      {" \xC4\xA0 ", "\xC4\xA0"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parser::Trim(c.input), c.expected) << c.input;
}

TEST(ParserTextTest, TrimQuotes) {
  // Quotes are removed only as a matching pair, though a lone quote becomes empty.
  const TextCase cases[] = {
      {"\"abc\"", "abc"}, {"'abc'", "abc"}, {"\"abc'", "\"abc'"},
      {"\"", ""},         {"", ""},         {"abc", "abc"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parser::TrimQuotes(c.input), c.expected) << c.input;
}

TEST(ParserTextTest, StripAndCRLF) {
  EXPECT_EQ(Parser::Strip("xaxbx", 'x'), "ab");
  // The line feed after the carriage return goes, and so does the bare one at the end.
  EXPECT_EQ(Parser::CRLF("a\r\nb\n"), "a\rb");
}

TEST(ParserTextTest, EscapeCharacters) {
  // A backslash stays when it ends the text or when the character after it forms no known escape.
  const TextCase cases[] = {
      {"a\\nb", "a\nb"},
      {"a\\tb", "a\tb"},
      {"a\\qb", "a\\qb"},
      {"end\\", "end\\"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parser::EscapeCharacters(c.input), c.expected);
}
