/*
 * Checks the word file's format, its round trip through disk and what a failed write leaves
 * behind. Record builds the expected bytes independently of UserDictionary: a four-byte length,
 * then the word's bytes, with nothing between records. Decode is tested on such strings in memory,
 * while Write and Read work on files in a temporary folder.
 */
#include "views/text/UserDictionary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "support/IsolatedUser.h"
#include "support/TemporaryFolder.h"

namespace {

// One record as the file holds it: the length in the machine's byte order.
std::string Record(std::uint32_t length, const std::string& bytes) {
  return std::string(reinterpret_cast<const char*>(&length), sizeof length) + bytes;
}
// The length counts bytes, not characters: "na\xC3\xAFve" is five characters but is stored with
// length 6.
std::string Record(const std::string& word) {
  return Record(static_cast<std::uint32_t>(word.size()), word);
}

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UserDictionaryTest, ReadsRecordsAndTrustsNoLength) {
  const std::string longest(UserDictionary::kLongestWord, 'x');
  const std::string tooLong(UserDictionary::kLongestWord + 1, 'x');
  // A record whose length fits the data but whose word is empty, too long or not UTF-8 is skipped,
  // and reading goes on with the next. A length that is cut short or runs past the end stops the
  // reading, since the next record cannot be located; words already read are kept.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> words;
  } cases[] = {
      {"empty file", "", {}},
      {"two words", Record("teh") + Record("na\xC3\xAFve"), {"teh", "na\xC3\xAFve"}},
      {"length past the end", Record("one") + Record(400, "two"), {"one"}},
      {"huge length", Record(0xFFFFFFFFu, "abc") + Record("lost"), {}},
      {"cut length", Record("one") + std::string("\x02\x00", 2), {"one"}},
      {"empty record", Record("") + Record("two"), {"two"}},
      {"not UTF-8", Record("caf\xE9") + Record("two"), {"two"}},
      {"longest word", Record(longest), {longest}},
      {"too long", Record(tooLong) + Record("two"), {"two"}},
  };
  for (const auto& c : cases) EXPECT_EQ(UserDictionary::Decode(c.bytes), c.words) << c.what;
}

TEST(UserDictionaryTest, WritesWhatItReads) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "prefs/Lorrimond/Lorrimond user dictionary";
  EXPECT_TRUE(UserDictionary::Read(file).empty());  // missing
  const std::vector<std::string> words{"Lorrimond", "\xF0\x9F\x98\x80x", "na\xC3\xAFve"};
  UserDictionary::Write(file, words);  // makes the folders on its way
  // Comparing raw bytes catches a mistake that Write and Read might share, which the round trip
  // below would hide.
  EXPECT_EQ(Contents(file), Record(words[0]) + Record(words[1]) + Record(words[2]));
  EXPECT_EQ(UserDictionary::Read(file), words);
}

TEST(UserDictionaryTest, AFailedWriteLeavesTheOldFile) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder / "dictionary";
  UserDictionary::Write(file, {"old"});
  // The parent of this path is a plain file, so its folder cannot be made, whatever the user's
  // permissions.
  const std::filesystem::path blocked = folder / "file/dictionary";
  folder.Write("file", "a file where a folder should be");
  EXPECT_THROW(UserDictionary::Write(blocked, {"new"}), Failure);
  // This stops new entries in the folder but does not change the dictionary file's own
  // permissions. The Failure expected below therefore depends on Write needing to change the
  // folder, not just overwrite the file in place.
  std::filesystem::permissions(folder.Path(), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_exec);
  if (::access(folder.Path().c_str(), W_OK) != 0) {  // root writes anyway
    EXPECT_THROW(UserDictionary::Write(file, {"new"}), Failure);
  }
  EXPECT_EQ(UserDictionary::Read(file), std::vector<std::string>{"old"});
}

TEST(UserDictionaryTest, LivesInTheUserPreferencesFolder) {
  IsolatedUser user;
  EXPECT_EQ(UserDictionary::File(), user.UserPreferences() / "Lorrimond user dictionary");
}

}  // namespace
