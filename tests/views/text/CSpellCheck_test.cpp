/*
 * Runs the spelling checker directly on strings, without a pane. A check takes a text, a start and
 * a document tag and gives the first flagged word as a start and a length, or an empty range.
 * Words ignored under one tag stay flagged under the others, and tag 0 means no document.
 */
#include "views/text/CSpellCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

icu::UnicodeString Text(const std::string& utf8) {
  return icu::UnicodeString::fromUTF8(utf8);
}

TEST(CSpellCheckTest, FindsTheFirstFlaggedWordAtOrAfterTheStart) {
  ASSERT_TRUE(CSpellCheck::SpellCheckingIsAvailable());
  // The emoji takes two UTF-16 units and the space one, so teh starts at 3. A single wrong part
  // flags the whole of exmaple.com, 11 units from 4. A start of 5 falls inside qiuck, so the
  // search goes on to fxo at 16.
  const struct {
    std::string text;
    std::int32_t start;
    CSpellCheck::Range found;
  } cases[] = {
      {"The quick brown fox", 0, {}},
      {"", 0, {}},
      {"The qiuck brown fox", 0, {4, 5}},
      {"The qiuck brown fxo", 9, {16, 3}},  // the last word of the text too
      {"The qiuck brown fxo", 4, {4, 5}},
      {"The qiuck brown fxo", 5, {16, 3}},  // a word begun before the start is not looked at
      {"It's 1984 and 42 are numbers", 0, {}},
      {"Don't, isn't and won\xE2\x80\x99t", 0, {}},
      {"e.g. the U.S. and example.com", 0, {}},  // each part between full stops
      {"see exmaple.com", 0, {4, 11}},
      {"\xF0\x9F\x98\x80 teh", 0, {3, 3}},  // offsets count UTF-16 code units
      {"\xE2\x80\x9CQuoted\xE2\x80\x9D wrng", 0, {9, 4}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CSpellCheck::CheckSpellingOfString(Text(c.text), c.start, 0), c.found)
        << c.text << " from " << c.start;
  }
}

TEST(CSpellCheckTest, IgnoredWordsPassOnlyInTheirDocument) {
  const CSpellCheck::Tag first = CSpellCheck::GetUniqueSpellDocumentTag();
  const CSpellCheck::Tag second = CSpellCheck::GetUniqueSpellDocumentTag();
  EXPECT_NE(first, second);
  EXPECT_NE(first, 0);
  const icu::UnicodeString text = Text("see Lorrimondia here");
  CSpellCheck::IgnoreWord("Lorrimondia", first);
  CSpellCheck::IgnoreWord("Lorrimondia", 0);  // no document: ignores nothing
  EXPECT_EQ(CSpellCheck::CheckSpellingOfString(text, 0, first), CSpellCheck::Range{});
  EXPECT_EQ(CSpellCheck::CheckSpellingOfString(text, 0, second), (CSpellCheck::Range{4, 11}));
  EXPECT_EQ(CSpellCheck::CheckSpellingOfString(text, 0, 0), (CSpellCheck::Range{4, 11}));
  // Ignoring is exact: another spelling of the word is still flagged.
  EXPECT_EQ(CSpellCheck::CheckSpellingOfString(Text("LORRIMONDIAX"), 0, first),
            (CSpellCheck::Range{0, 12}));
}

TEST(CSpellCheckTest, GuessesComeFromTheDictionary) {
  const std::vector<std::string> guesses = CSpellCheck::CopyGuessesForWord("recieve");
  // Looks for the word anywhere among the guesses, so their order does not matter.
  EXPECT_NE(std::find(guesses.begin(), guesses.end(), "receive"), guesses.end());
  EXPECT_TRUE(CSpellCheck::CopyGuessesForWord("").empty());
}

}  // namespace
