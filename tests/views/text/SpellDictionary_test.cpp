/*
 * Checks how a spelling dictionary is chosen for a locale and how its words are compared. A locale
 * is turned into a list of names, the folders are searched for each name, and the dictionary found
 * takes and gives UTF-8 whatever its files use. The tests write tiny dictionaries into temporary
 * folders, so nothing depends on those installed.
 */
#include "views/text/SpellDictionary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TemporaryFolder.h"

namespace {

// A dictionary of a few words in the folder, under the name, its files in the
// encoding the affix file names.
void WriteDictionary(const TemporaryFolder& folder, const std::string& name,
                     const std::string& encoding, const std::vector<std::string>& words) {
  // SET names the encoding of both files. The words are written byte for byte, so the caller must
  // pass them already encoded that way.
  folder.Write(name + ".aff", "SET " + encoding + "\nTRY abcdefghijklmnopqrstuvwxyz\n");
  // The word list starts with the number of words, on a line of its own.
  std::string list = std::to_string(words.size()) + "\n";
  for (const std::string& word : words) list += word + "\n";
  folder.Write(name + ".dic", list);
}

// The encoding and modifier are cut off, then come the full name, the language alone and en_US,
// without repeats: en_US itself gives en_US and en.
TEST(SpellDictionaryTest, LocaleNamesTheDictionariesTried) {
  const struct {
    std::string locale;
    std::vector<std::string> names;
  } cases[] = {
      {"de_DE.UTF-8", {"de_DE", "de", "en_US"}},
      {"pt_BR.UTF-8@euro", {"pt_BR", "pt", "en_US"}},
      {"fr", {"fr", "en_US"}},
      {"en_US.UTF-8", {"en_US", "en"}},
      {"en_GB", {"en_GB", "en", "en_US"}},
      {"C", {"en_US"}},
      {"POSIX", {"en_US"}},
      {"C.UTF-8", {"en_US"}},
      {"", {"en_US"}},
      {"../../etc/passwd", {"en_US"}},  // never a path out of the folders
  };
  for (const auto& c : cases) EXPECT_EQ(SpellDictionary::CandidateNames(c.locale), c.names) << c.locale;
}

TEST(SpellDictionaryTest, FollowsTheLocaleAndFallsBackToAmericanEnglish) {
  TemporaryFolder first;
  TemporaryFolder second;
  WriteDictionary(first, "en_US", "UTF-8", {"color"});
  WriteDictionary(second, "de", "UTF-8", {"Farbe"});
  WriteDictionary(second, "fr_FR", "UTF-8", {"couleur"});
  first.Write("nl_NL.aff", "SET UTF-8\n");  // no word list: not a dictionary
  // The name counts for more than the folder: de_AT finds "de" in the second folder although the
  // first has en_US. A sister locale is no substitute, so fr_CA passes over fr_FR and ends at
  // en_US.
  const std::vector<std::filesystem::path> folders{first.Path(), second.Path()};
  const struct {
    std::string locale;
    std::string name;
  } cases[] = {
      {"de_AT.UTF-8", "de"},
      {"fr_FR.UTF-8", "fr_FR"},
      {"fr_CA.UTF-8", "en_US"},
      {"nl_NL.UTF-8", "en_US"},
      {"C", "en_US"},
  };
  for (const auto& c : cases) {
    const auto dictionary = SpellDictionary::ForLocale(c.locale, folders);
    ASSERT_NE(dictionary, nullptr) << c.locale;
    EXPECT_EQ(dictionary->Name(), c.name) << c.locale;
  }
  EXPECT_EQ(SpellDictionary::ForLocale("de_DE", {second.Path()})->Name(), "de");
  // This folder has no en_US, so the last name fails too and the result is null.
  EXPECT_EQ(SpellDictionary::ForLocale("it_IT", {second.Path()}), nullptr);
}

TEST(SpellDictionaryTest, WordsAreUTF8WhateverTheDictionaryEncoding) {
  TemporaryFolder folder;
  // "café" and "naïve" in ISO 8859-1.
  WriteDictionary(folder, "xx_LATIN", "ISO8859-1", {"caf\xE9", "na\xEFve"});
  WriteDictionary(folder, "xx_UTF", "UTF-8", {"caf\xC3\xA9", "na\xC3\xAFve"});
  for (const char* name : {"xx_LATIN", "xx_UTF"}) {
    SpellDictionary dictionary(folder / (std::string(name) + ".aff"),
                               folder / (std::string(name) + ".dic"));
    EXPECT_TRUE(dictionary.IsCorrect("caf\xC3\xA9")) << name;
    EXPECT_TRUE(dictionary.IsCorrect("na\xC3\xAFve")) << name;
    EXPECT_FALSE(dictionary.IsCorrect("caf\xE9")) << name;   // Latin-1 bytes are no UTF-8 word
    // An accent is part of the spelling: the bare word is wrong, and the misspelling below must
    // bring back the accented one in UTF-8.
    EXPECT_FALSE(dictionary.IsCorrect("cafe")) << name;
    EXPECT_FALSE(dictionary.IsCorrect("\xE2\x82\xAC")) << name;  // "€" is not in Latin-1
    const std::vector<std::string> guesses = dictionary.Suggest("cafx");
    ASSERT_FALSE(guesses.empty()) << name;
    EXPECT_EQ(guesses.front(), "caf\xC3\xA9") << name;
  }
}

}  // namespace
