/*
 * These tests check how text is split into words of letters, leaving out numbers, punctuation,
 * blanks and emoji. Next takes an offset in UTF-16 code units and gives the first word starting
 * there or later; a word of length zero means there are no more. WordsFrom chains such calls to
 * list the words of a text.
 */
#include "foundation/text/WordBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Every word of the text from `from` on, as UTF-8.
std::vector<std::string> WordsFrom(const std::string& utf8, std::int32_t from = 0) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  WordBreaks breaks(text);
  std::vector<std::string> words;
  // Going on from the end of the last word passes over what lies between: in "<b>bold</b>" the
  // first b ends at 2 and bold is found at 3.
  for (WordBreaks::Word word = breaks.Next(from); word.Length() > 0;
       word = breaks.Next(word.end)) {
    // A new string for each word, because toUTF8String appends to what it is given.
    std::string out;
    text.tempSubString(word.start, word.Length()).toUTF8String(out);
    words.push_back(out);
  }
  return words;
}

TEST(WordBreaksTest, OnlyRunsOfLettersAreWords) {
  struct Case {
    std::string text;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {"", {}},
      {"   ", {}},
      {"one two", {"one", "two"}},
      {"don't stop", {"don't", "stop"}},
      {"don\xE2\x80\x99t", {"don\xE2\x80\x99t"}},  // a typographic apostrophe
      {"1984, 3.14 and $5", {"and"}},
      {"well-known (really)!", {"well", "known", "really"}},
      {"<b>bold</b>", {"b", "bold", "b"}},
      {"caf\xC3\xA9 na\xC3\xAFve", {"caf\xC3\xA9", "na\xC3\xAFve"}},
      {"cafe\xCC\x81 ok", {"cafe\xCC\x81", "ok"}},           // a combining accent stays in
      {"\xF0\x9F\x98\x80 smile \xF0\x9F\x98\x80", {"smile"}},  // emoji are no words
      {"last", {"last"}},
      {"line\nnext\tword.", {"line", "next", "word"}},
  };
  for (const Case& c : cases) EXPECT_EQ(WordsFrom(c.text), c.words) << c.text;
}

TEST(WordBreaksTest, OffsetsAreUTF16CodeUnits) {
  // The emoji takes two code units, so "word" starts at 3.
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8("\xF0\x9F\x98\x80 word");
  WordBreaks breaks(text);
  EXPECT_EQ(breaks.Next(0), (WordBreaks::Word{3, 7}));
  // With no word left, start and end are both 7, the length of the text.
  EXPECT_EQ(breaks.Next(7), (WordBreaks::Word{7, 7}));
}

TEST(WordBreaksTest, StartsAtOrAfterTheOffset) {
  const struct {
    std::int32_t from;
    std::vector<std::string> words;
  } cases[] = {
      {-5, {"alpha", "beta", "gamma"}},
      {0, {"alpha", "beta", "gamma"}},
      {2, {"beta", "gamma"}},  // inside a word: the next one
      {5, {"beta", "gamma"}},
      {6, {"beta", "gamma"}},
      {11, {"gamma"}},
      {16, {}},
      {99, {}},
  };
  // The words start at 0, 6 and 11, so 11 still gives gamma, while 16 is the end of the text.
  // Offsets below zero or past the end are accepted.
  for (const auto& c : cases) EXPECT_EQ(WordsFrom("alpha beta gamma", c.from), c.words) << c.from;
}

}  // namespace
