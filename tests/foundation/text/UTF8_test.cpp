/*
 * Checks how UTF-8 text is read and cut, ill-formed bytes included. At gives -1 for a bad sequence
 * together with the number of bytes to pass over, and CharacterStart finds where the character
 * around a byte begins. The two cutting functions count bytes or characters, and both end between
 * characters.
 */
#include "foundation/text/UTF8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(UTF8Test, CharactersAndIllFormedBytes) {
  struct Case {
    std::string text;
    std::int32_t codePoint;
    std::size_t length;
  };
  const Case cases[] = {
      {"a", 'a', 1},
      {"\xC3\xA9", 0xE9, 2},
      {"\xE2\x80\xA6", 0x2026, 3},
      {"\xF0\x9F\x98\x80", 0x1F600, 4},
      {"\x80", -1, 1},             // a stray continuation byte
      {"\xC0\x80", -1, 1},         // overlong
      {"\xED\xA0\x80", -1, 1},     // a surrogate
      {"\xF4\x90\x80\x80", -1, 1}, // above U+10FFFF
      {"\xE2\x80", -1, 2},         // cut short: the start that could have gone on
      {"\xE2\x80x", -1, 2},
  };
  for (const Case& c : cases) {
    const UTF8::Character character = UTF8::At(c.text, 0);
    EXPECT_EQ(character.codePoint, c.codePoint) << c.text;
    EXPECT_EQ(character.length, c.length) << c.text;
    EXPECT_EQ(UTF8::IsValid(c.text), c.codePoint >= 0 && c.length == c.text.size()) << c.text;
  }
  EXPECT_EQ(UTF8::At("ab\xC3\xA9", 2).codePoint, 0xE9);
  EXPECT_TRUE(UTF8::IsValid(""));
}

TEST(UTF8Test, StartsOfCharacters) {
  const std::string text = "a\xC3\xA9\xE2\x80\xA6\x80\xE2\x80";
  // Bytes 1 to 2 and 3 to 5 are whole characters. The stray byte at 6 is its own start, and the
  // cut-short pair at 7 and 8 belongs together.
  const std::size_t starts[] = {0, 1, 1, 3, 3, 3, 6, 7, 7};
  for (std::size_t at = 0; at < text.size(); ++at) {
    EXPECT_EQ(UTF8::CharacterStart(text, at), starts[at]) << at;
  }
  const std::string longer = std::string(100, 'x') + "\xF0\x9F\x98\x80";
  EXPECT_EQ(UTF8::CharacterStart(longer, 103), 100u);
}

TEST(UTF8Test, CutsNeverSplitACharacter) {
  const std::string text = "ab\xC3\xA9\xE2\x80\xA6z";
  // Size 3 would split the character at bytes 2 and 3, so the cut falls back to 2.
  const std::pair<std::size_t, std::string> cuts[] = {
      {0, ""}, {2, "ab"}, {3, "ab"}, {4, "ab\xC3\xA9"}, {6, "ab\xC3\xA9"}, {20, text}};
  for (const auto& [size, cut] : cuts) EXPECT_EQ(UTF8::CutToBytes(text, size), cut) << size;
  const std::pair<std::size_t, std::string> firsts[] = {
      {0, ""}, {2, "ab"}, {3, "ab\xC3\xA9"}, {4, "ab\xC3\xA9\xE2\x80\xA6"}, {9, text}};
  for (const auto& [count, first] : firsts) {
    EXPECT_EQ(UTF8::FirstCharacters(text, count), first) << count;
  }
}

}  // namespace
