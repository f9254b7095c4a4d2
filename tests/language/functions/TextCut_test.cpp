// Cuts and reversals of UTF-8 text by byte positions that keep every character
// whole, malformed bytes included.
#include "language/functions/TextCut.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The tables pair a byte range of a UTF-8 string with the piece expected back, and strings with
// their reversal. The first test takes its rows through one loop, and the other two call the
// functions directly. Text that is not valid UTF-8 goes through the same two functions.
TEST(TextCutTest, CutsKeepOnlyWholeCharacters) {
  const std::string text =
      "a\xC3\xA9\xE2\x82\xAC"
      "b";  // a é € b: bytes 0, 1-2, 3-5, 6
  const struct {
    // These count bytes, not characters: {2, 5} starts on the second byte of é, which is dropped
    // whole, and {0, 5} ends before the last byte of €, which goes too.
    std::size_t start, count;
    std::string cut;
  } cases[] = {
      {0, 7, text},
      {0, 100, text},
      {1, 2, "\xC3\xA9"},
      {1, 1, ""},
      {2, 5,
       "\xE2\x82\xAC"
       "b"},
      {0, 5, "a\xC3\xA9"},
      {6, 1, "b"},
      {7, 3, ""},
      {100, 1, ""},
      {4, 0, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(TextCut::Bytes(text, c.start, c.count), c.cut) << c.start << "+" << c.count;
  }
}

TEST(TextCutTest, MalformedBytesCountAsCharacters) {
  EXPECT_EQ(TextCut::Bytes("\x80\x80"
                           "abc",
                           1, 2),
            "\x80"
            "a");
  EXPECT_EQ(TextCut::Bytes("\xE2\x82"
                           "x",
                           0, 2),
            "\xE2\x82");
  // The truncated pair E2 82 moves as one unit with its bytes in order, while the lone 80 moves by
  // itself.
  EXPECT_EQ(TextCut::Reversed("\xE2\x82"
                              "x\x80"),
            "\x80x\xE2\x82");
}

TEST(TextCutTest, ReversalKeepsCharactersWhole) {
  EXPECT_EQ(TextCut::Reversed(""), "");
  EXPECT_EQ(TextCut::Reversed("abc"), "cba");
  EXPECT_EQ(TextCut::Reversed("a\xC3\xA9\xF0\x9F\x98\x80"),
            "\xF0\x9F\x98\x80\xC3\xA9"
            "a");
}
}  // namespace
