// The in-process translation behind .tr: the set notations tr reads, the
// lengthening of a short second set, and the pairs of sets tr refuses.
#include "language/functions/CharacterTranslation.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// Both sets are C++ literals, so a doubled backslash reaches the translator as one: "\\n" arrives
// as a backslash and an n, which the translator itself must decode.
struct Case {
  const char* from;
  const char* to;
  std::string text;
  std::string translated;
};

TEST(CharacterTranslationTest, TranslatesAsTrDoes) {
  // A short second set repeats its last character: "abc" to "xy" turns c into y. For a character
  // listed twice the later pair wins, so "aa" to "xy" gives y. The count in "[x*010]" is octal,
  // eight x's, which leaves y and z for i and j. An unclosed "[:alpha" is read as plain
  // characters.
  const Case cases[] = {
      {"abc", "xyz", "aabbcc-d", "xxyyzz-d"},
      {"a-z", "A-Z", "hello, World", "HELLO, WORLD"},
      {"a-c", "x", "abcd", "xxxd"},
      {"abc", "xy", "abc", "xyy"},
      {"aa", "xy", "a", "y"},
      {"a-", "xy", "a-b", "xyb"},
      {"-a", "xy", "a-b", "yxb"},
      {"\\n\\t", "_:", "a\nb\tc", "a_b:c"},
      {"\\\\", "/", "a\\b", "a/b"},
      {"\\101\\60", "bc", "AA0", "bbc"},
      {"\\q", "x", "q\\", "x\\"},
      {"[:digit:]", "#", "a1b22", "a#b##"},
      {"[:upper:]", "[:lower:]", "ABC def", "abc def"},
      {"[:space:]", "_", "a b\tc\nd", "a_b_c_d"},
      {"[:punct:]", ".", "a,b;c!", "a.b.c."},
      {"[=e=]", "E", "eee", "EEE"},
      {"abcd", "[x*]y", "abcd", "xxxy"},
      {"abcd", "[x*2]y", "abcd", "xxyy"},
      {"a-j", "[x*010]yz", "abcdefghij", "xxxxxxxxyz"},
      {"é€", "e$", "café 5€", "cafe 5$"},
      {"[:alpha", "x", "a[:b", "xxxb"},
      {"\xff", "x", "a\xff\xc3\xa9", "ax\xc3\xa9"},
  };
  for (const Case& c : cases) {
    const CharacterTranslation translation(c.from, c.to);
    EXPECT_TRUE(translation.IsValid()) << c.from << " " << c.to;
    EXPECT_EQ(translation.Apply(c.text), c.translated) << c.from << " " << c.to;
  }
}

// A refused pair must give empty text, not the input unchanged, so each case checks both validity
// and the result for "abc".
TEST(CharacterTranslationTest, RefusedSetsTranslateToNothing) {
  const std::pair<const char*, const char*> refused[] = {
      {"abc", ""},        {"z-a", "x"},          {"[x*2]", "y"},
      {"a", "[:digit:]"}, {"[:nonsense:]", "x"}, {"ab", "[x*][y*]"},
  };
  for (const auto& [from, to] : refused) {
    const CharacterTranslation translation(from, to);
    EXPECT_FALSE(translation.IsValid()) << from << " " << to;
    EXPECT_EQ(translation.Apply("abc"), "") << from << " " << to;
  }
}
}  // namespace
