/*
 * Checks the stream reader that the other parsers' tests also exercise through Rest, OK and
 * GetError. The parser works on the caller's stream, so each call continues where the last one
 * stopped, and Rest shows what a call left unread. Read and ReadRaw take bytes, the NextChar calls
 * only look, and Munch and GetQuote read up to a closing character. TrimParens is static and takes
 * a string instead.
 */
#include "foundation/text/Parser.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {
struct ReadCase {
  std::string input;
  std::string readBytes;  // What successive Read calls give.
};
}  // namespace

TEST(ParserTest, ConstructionStopsTheStreamSkippingWhiteSpace) {
  std::istringstream input(" x");
  Parser parser(input);
  char c = 0;
  // Formatted input would skip the space and give x if the parser had left skipws set on the
  // stream.
  input >> c;
  EXPECT_EQ(c, ' ');
}

TEST(ParserTest, ReadSwallowsOnlyTheSecondOfTwoBackslashes) {
  // Two backslashes in a row are read as one: four give two, and three also give two because the
  // last has no partner.
  const ReadCase cases[] = {
      {"a\\\\b", "a\\b"}, {"a\\nb", "a\\nb"}, {"\\\\\\\\", "\\\\"},
      {"\\\\\\", "\\\\"}, {"\\", "\\"},       {"", ""},
  };
  for (const auto& c : cases) {
    std::istringstream input(c.input);
    Parser parser(input);
    std::string read;
    char byte;
    while (parser.Read(&byte)) read += byte;
    EXPECT_EQ(read, c.readBytes) << c.input;
    EXPECT_FALSE(parser.Read(&byte));
    // A failed read stores zero, so the byte does not keep its previous value.
    EXPECT_EQ(byte, '\0');
  }
}

TEST(ParserTest, ReadRawTakesEveryByte) {
  std::istringstream input("\\\\ \n\xC2\xA0");
  Parser parser(input);
  EXPECT_EQ(parser.Rest(), "\\\\ \n\xC2\xA0");
  char byte;
  EXPECT_FALSE(parser.ReadRaw(&byte));
  EXPECT_FALSE(parser.good());
}

TEST(ParserTest, MunchReadsThroughTheAwaitedCharacter) {
  std::istringstream input("ab)cd");
  Parser parser(input);
  EXPECT_TRUE(parser.Munch(')'));
  EXPECT_TRUE(parser.OK());
  EXPECT_EQ(parser.Rest(), "cd");
}

TEST(ParserTest, MunchRecordsTheAwaitedCharacterWhenTheInputEnds) {
  std::istringstream input("abc");
  Parser parser(input);
  EXPECT_FALSE(parser.Munch(']'));
  EXPECT_FALSE(parser.OK());
  EXPECT_EQ(parser.GetError(), "unterminated expression: expected ]");
  EXPECT_EQ(parser.Rest(), "");
}

TEST(ParserTest, ErrorReplacesTheEarlierOne) {
  std::istringstream input("");
  Parser parser(input);
  EXPECT_TRUE(parser.OK());
  parser.Error("first");
  parser.Error("second");
  EXPECT_EQ(parser.GetError(), "second");
}

TEST(ParserTest, GetQuoteReadsAfterTheOpeningQuote) {
  std::istringstream input("say \\\"hi\\\"\" rest");
  Parser parser(input);
  // The stream starts after the opening quote. Escaped quotes lose their backslash and do not end
  // the text.
  EXPECT_EQ(parser.GetQuote('"'), "say \"hi\"");
  EXPECT_EQ(parser.Rest(), " rest");
}

TEST(ParserTest, NextCharLooksWithoutTaking) {
  std::istringstream input("x 7.\t");
  Parser parser(input);
  EXPECT_TRUE(parser.NextCharIs('x'));
  EXPECT_FALSE(parser.NextCharIsSpace());
  EXPECT_FALSE(parser.NextCharIsNumeric());
  char c;
  parser.ReadRaw(&c);
  EXPECT_EQ(c, 'x');
  EXPECT_TRUE(parser.NextCharIsSpace());
  parser.ReadRaw(&c);
  EXPECT_TRUE(parser.NextCharIsNumeric());
  parser.ReadRaw(&c);
  // The decimal point counts as numeric.
  EXPECT_TRUE(parser.NextCharIsNumeric());
  parser.ReadRaw(&c);
  EXPECT_TRUE(parser.NextCharIsSpace());
  parser.ReadRaw(&c);
  // At the end of the input there is no byte to match, and the end must not pass for a zero byte.
  EXPECT_FALSE(parser.NextCharIs('\0'));
  EXPECT_FALSE(parser.NextCharIsSpace());
  EXPECT_FALSE(parser.NextCharIsNumeric());
}

TEST(ParserTest, NextCharIsFalseOnceTheStreamHasFailed) {
  std::istringstream input("a");
  Parser parser(input);
  // The a is still unread, so the stream's state alone decides the answer.
  input.setstate(std::ios::failbit);
  EXPECT_FALSE(parser.NextCharIs('a'));
}

TEST(ParserTest, BytesAboveAsciiAreNotWhiteSpace) {
  // A0 is a no-break space in Latin-1, but alone it is only part of a UTF-8 character.
  std::istringstream input("\xA0\x85");
  Parser parser(input);
  EXPECT_FALSE(parser.NextCharIsSpace());
  char c;
  parser.ReadRaw(&c);
  EXPECT_FALSE(parser.NextCharIsSpace());
}

TEST(ParserTest, TrimParens) {
  // The first byte is dropped whatever it is, as in [a), and text after the closing parenthesis is
  // ignored. An unclosed expression gives an empty string; in the last row the escaped quote
  // leaves the string open, so the parenthesis is part of it. By default \" inside quotes becomes
  // a bare quote, which a second parse would take for the end of the string; passing true keeps
  // the backslash.
  const struct {
    std::string input;
    std::string expected;
    // What a reader that parses the content again is given.
    std::string escapesKept;
  } cases[] = {
      {"(a(b)c) after", "a(b)c", "a(b)c"},
      {"(a)^", "a", "a"},
      {"(\")\")", "\")\"", "\")\""},
      {"((x)", "", ""},
      {"(", "", ""},
      {"", "", ""},
      {"[a)", "a", "a"},
      {R"x((x("a\"b")|y("\"")))x", R"x(x("a"b")|y("""))x", R"x(x("a\"b")|y("\""))x"},
      {R"x(("a\\b"))x", R"x("a\\b")x", R"x("a\\b")x"},
      {R"x(("a\"b))x", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Parser::TrimParens(c.input), c.expected) << c.input;
    EXPECT_EQ(Parser::TrimParens(c.input, true), c.escapesKept) << c.input;
  }
}
