#include "foundation/text/CharClass.h"

#include <gtest/gtest.h>

namespace {

TEST(CharClassTest, EachClassAndWhatItHolds) {
  struct Case {
    char32_t c;
    bool spaceOrTab;
    bool spaceTabOrLineEnd;
    bool asciiWhiteSpace;
  };
  const Case cases[] = {
      {U' ', true, true, true},        {U'\t', true, true, true},
      {U'\r', false, true, true},      {U'\n', false, true, true},
      {U'\v', false, false, true},     {U'\f', false, false, true},
      {U'a', false, false, false},     {U'\0', false, false, false},
      {U'\u00A0', false, false, false}, {U'\u2003', false, false, false},
      // A negative char (a byte of a multi-byte character) and end of input.
      {char32_t(static_cast<char>(0xA0)), false, false, false},
      {char32_t(-1), false, false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CharClass::IsSpaceOrTab(c.c), c.spaceOrTab) << std::hex << unsigned(c.c);
    EXPECT_EQ(CharClass::IsSpaceTabOrLineEnd(c.c), c.spaceTabOrLineEnd)
        << std::hex << unsigned(c.c);
    EXPECT_EQ(CharClass::IsAsciiWhiteSpace(c.c), c.asciiWhiteSpace) << std::hex << unsigned(c.c);
  }
}

}  // namespace
