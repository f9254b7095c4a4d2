/*
 * Checks how a list of accepted words, backed by a user dictionary file, changes what the spelling
 * checker flags. A learned word is written to the file and passes under both of the list's tags;
 * an ignored word passes under the first tag alone and is gone when a new list is made. The file
 * is read when a list is made, so a restart is played by making a second list over the same path.
 */
#include "views/text/CSpellCheckIgnoreList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "support/TemporaryFolder.h"
#include "views/text/UserDictionary.h"

namespace {

bool Flagged(const std::string& word, CSpellCheck::Tag tag) {
  return CSpellCheck::CheckSpellingOfString(icu::UnicodeString::fromUTF8(word), 0, tag).length > 0;
}

TEST(CSpellCheckIgnoreListTest, ALearnedWordSurvivesARestart) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "Lorrimond user dictionary";
  {
    CSpellCheckIgnoreList list(file);
    ASSERT_TRUE(Flagged("Quuxling", list.FirstTag()));
    list.LearnWord("Quuxling");
    list.LearnWord("Quuxling");  // once in the file
    list.IgnoreWord("Blorptastic");
    EXPECT_FALSE(Flagged("Quuxling", list.FirstTag()));
    EXPECT_FALSE(Flagged("Quuxling", list.SecondTag()));
    EXPECT_FALSE(Flagged("Blorptastic", list.FirstTag()));
    EXPECT_TRUE(Flagged("Blorptastic", list.SecondTag()));
  }
  EXPECT_EQ(UserDictionary::Read(file), std::vector<std::string>{"Quuxling"});
  // The next run of the program makes a new list over the same file.
  CSpellCheckIgnoreList restarted(file);
  EXPECT_FALSE(Flagged("Quuxling", restarted.FirstTag()));
  EXPECT_FALSE(Flagged("Quuxling", restarted.SecondTag()));
  EXPECT_TRUE(Flagged("Blorptastic", restarted.FirstTag()));  // ignoring lasts one run
}

TEST(CSpellCheckIgnoreListTest, LearningKeepsWordsOthersAddedToTheFile) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "dictionary";
  UserDictionary::Write(file, {"Zorbly"});
  CSpellCheckIgnoreList list(file);
  EXPECT_FALSE(Flagged("Zorbly", list.FirstTag()));
  UserDictionary::Write(file, {"Zorbly", "Wuxtrel"});  // another copy of the program learned one
  // The list was made before Wuxtrel was in the file, so learning has to add to the file as it now
  // stands; writing out the list's own words would lose Wuxtrel.
  list.LearnWord("Glimfrond");
  EXPECT_EQ(UserDictionary::Read(file), (std::vector<std::string>{"Zorbly", "Wuxtrel", "Glimfrond"}));
}

TEST(CSpellCheckIgnoreListTest, AWordIsLearnedEvenWhenTheFileCannotBeWritten) {
  TemporaryFolder folder;
  folder.Write("blocked", "a file where a folder should be");
  // The parent of this path is a plain file, so the dictionary cannot be created. The failure is
  // reported, yet the word still passes for this run.
  CSpellCheckIgnoreList list(folder / "blocked/dictionary");
  EXPECT_THROW(list.LearnWord("Frobnitzel"), Failure);
  EXPECT_FALSE(Flagged("Frobnitzel", list.FirstTag()));
}

}  // namespace
