/*
 * Checks the white space tests of CharClass character by character, and WordsOf, which splits text
 * at runs of ASCII white space. The classes differ in a few characters: line ends, the vertical
 * tab, which HTML leaves out, and the form feed, which HTML includes.
 */
#include "foundation/text/CharClass.h"

#include <gtest/gtest.h>

#include <string_view>
#include <vector>

namespace {

TEST(CharClassTest, EachClassAndWhatItHolds) {
  struct Case {
    char32_t c;
    bool spaceOrTab;
    bool spaceTabOrLineEnd;
    bool asciiWhiteSpace;
    bool htmlWhiteSpace;
  };
  const Case cases[] = {
      {U' ', true, true, true, true},          {U'\t', true, true, true, true},
      {U'\r', false, true, true, true},        {U'\n', false, true, true, true},
      {U'\v', false, false, true, false},      {U'\f', false, false, true, true},
      {U'a', false, false, false, false},      {U'\0', false, false, false, false},
      {U'\u00A0', false, false, false, false}, {U'\u2003', false, false, false, false},
      // A negative char (a byte of a multi-byte character) and end of input.
      {char32_t(static_cast<char>(0xA0)), false, false, false, false},
      {char32_t(-1), false, false, false, false},
  };
  for (const Case& c : cases) {
    // The code is shown as a hexadecimal number because many of the characters cannot be printed.
    EXPECT_EQ(CharClass::IsSpaceOrTab(c.c), c.spaceOrTab) << std::hex << unsigned(c.c);
    EXPECT_EQ(CharClass::IsSpaceTabOrLineEnd(c.c), c.spaceTabOrLineEnd)
        << std::hex << unsigned(c.c);
    EXPECT_EQ(CharClass::IsAsciiWhiteSpace(c.c), c.asciiWhiteSpace) << std::hex << unsigned(c.c);
    EXPECT_EQ(CharClass::IsHtmlWhiteSpace(c.c), c.htmlWhiteSpace) << std::hex << unsigned(c.c);
  }
}

// Leading, trailing and repeated white space gives no empty words. A no-break space is the bytes
// C2 A0 in UTF-8 and stays inside its word, so a multi-byte character is not cut apart.
TEST(CharClassTest, WordsLieBetweenRunsOfWhiteSpace) {
  using Words = std::vector<std::string_view>;
  EXPECT_EQ(CharClass::WordsOf(""), Words{});
  EXPECT_EQ(CharClass::WordsOf(" \t\r\n\v\f"), Words{});
  EXPECT_EQ(CharClass::WordsOf("one"), Words{"one"});
  EXPECT_EQ(CharClass::WordsOf("\tone  two\nthree "), (Words{"one", "two", "three"}));
  // No-break spaces are not white space here, and never split a character.
  EXPECT_EQ(CharClass::WordsOf("caf\xC3\xA9\xC2\xA0" "au lait"),
            (Words{"caf\xC3\xA9\xC2\xA0" "au", "lait"}));
}

}  // namespace
