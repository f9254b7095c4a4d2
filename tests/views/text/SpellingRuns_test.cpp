/*
 * Checks which stretches of a text are marked as misspelt, and how they are found again by offset.
 * Check fills the list of runs, Runs gives it in text order, RunAt looks up an offset, and Clear
 * empties it. Offsets are those of the ICU string, in UTF-16 units, not bytes of the UTF-8 source.
 */
#include "views/text/SpellingRuns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> FlaggedWords(const std::string& utf8, CSpellCheck::Tag tag = 0) {
  const icu::UnicodeString text = icu::UnicodeString::fromUTF8(utf8);
  SpellingRuns runs;
  runs.Check(text, tag);
  std::vector<std::string> words;
  for (const SpellingRuns::Run& run : runs.Runs()) {
    std::string word;
    // The part is taken from the ICU string, since the run's offsets would be wrong in the UTF-8
    // bytes. toUTF8String appends, hence a fresh word each time.
    text.tempSubStringBetween(run.start, run.end).toUTF8String(word);
    words.push_back(word);
  }
  return words;
}

// In the accented case the literal is split before its last e, as the compiler would otherwise
// read that letter as part of the hex escape.
TEST(SpellingRunsTest, MarksEveryFlaggedWordButMarkup) {
  const struct {
    std::string text;
    std::vector<std::string> flagged;
  } cases[] = {
      {"", {}},
      {"All words here are fine.", {}},
      {"Thsi is wrnog", {"Thsi", "wrnog"}},  // the last word is checked too
      {"x", {}},
      {"qz", {"qz"}},
      {"teh end teh", {"teh", "teh"}},
      {"a <spna> tag and <b>bold</b>", {}},  // markup is not marked
      {"<p>Helo</p>", {"Helo"}},
      {"no>tthis nor tthat<", {"tthis", "tthat"}},  // a bracket on the wrong side
      {"\xF0\x9F\x98\x80\xF0\x9F\x98\x80 emjoi", {"emjoi"}},
      {"\xE2\x80\x9Cquoted\xE2\x80\x9D and wrnog", {"wrnog"}},
      {"cr\xC3\xA8me br\xC3\xBBl\xC3\xA9" "e", {"cr\xC3\xA8me", "br\xC3\xBBl\xC3\xA9" "e"}},  // whole words
  };
  for (const auto& c : cases) EXPECT_EQ(FlaggedWords(c.text), c.flagged) << c.text;
}

TEST(SpellingRunsTest, RunsHoldTheirStartButNotTheirEnd) {
  SpellingRuns runs;
  runs.Check(icu::UnicodeString::fromUTF8("ab teh cd wrnog"), 0);
  // "teh" takes 3 to 5 and "wrnog" 10 to 14, so the ends given are 6 and 10 + 5 = 15.
  ASSERT_EQ(runs.Runs(), (std::vector<SpellingRuns::Run>{{3, 6}, {10, 15}}));
  const struct {
    std::int32_t offset;
    std::int32_t runStart;  // -1: in no run
  } cases[] = {{-1, -1}, {0, -1}, {2, -1}, {3, 3}, {5, 3}, {6, -1}, {9, -1}, {10, 10}, {14, 10}, {15, -1}};
  for (const auto& c : cases) {
    const SpellingRuns::Run* run = runs.RunAt(c.offset);
    EXPECT_EQ(run ? run->start : -1, c.runStart) << c.offset;
  }
  runs.Clear();
  EXPECT_TRUE(runs.empty());
  EXPECT_EQ(runs.RunAt(3), nullptr);
}

// The word is ignored under a tag of its own. Tag 0 must still mark it, or ignoring a word in one
// document would hide it in others.
TEST(SpellingRunsTest, IgnoredWordsAreNotMarkedInTheirDocument) {
  const CSpellCheck::Tag tag = CSpellCheck::GetUniqueSpellDocumentTag();
  CSpellCheck::IgnoreWord("Vorblet", tag);
  EXPECT_EQ(FlaggedWords("Vorblet and Snarq", tag), std::vector<std::string>{"Snarq"});
  EXPECT_EQ(FlaggedWords("Vorblet and Snarq", 0), (std::vector<std::string>{"Vorblet", "Snarq"}));
}

TEST(SpellingRunsTest, AHundredThousandWordTextIsCheckedToItsLastWord) {
  const char* const good[] = {"the", "quick", "brown", "fox", "jumps", "over", "lazy", "dogs"};
  std::string text;
  std::vector<SpellingRuns::Run> planted;
  for (int i = 0; i < 100000; ++i) {
    // Every thousandth word is wrong, 100 in all, and the last of them is word 99999, the end of
    // the text.
    const bool misspelt = i % 1000 == 999;  // the last word among them
    // The words are plain ASCII, so the byte count equals the UTF-16 offset that the runs use.
    const std::int32_t start = std::int32_t(text.size());
    text += misspelt ? "qwzx" : good[i % 8];
    if (misspelt) planted.push_back({start, start + 4});
    if (i < 99999) text += i % 10 == 9 ? ". " : " ";
  }
  SpellingRuns runs;
  runs.Check(icu::UnicodeString::fromUTF8(text), 0);
  EXPECT_EQ(runs.Runs(), planted);
}

}  // namespace
