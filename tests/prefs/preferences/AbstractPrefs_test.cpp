/*
 * Checks how a preference store maps its items to XML, to the older line form and to files.
 * SmallPrefs registers a few fields under names; reading fills those fields by name and writing
 * walks the items in order, with passwords kept out both ways. The plain tests work on strings and
 * streams. The file tests run as an isolated user and go through size limits, the resource fork,
 * the first run and the warnings given for files that can't be used. Defaults such as size 5 and
 * name "first" show whether a refused input left the store alone.
 */
#include "prefs/preferences/AbstractPrefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/files/SFile.h"
#include "prefs/preferences/PreferencePane.h"
#include "prefs/PrefsTest.h"
#include "support/AppleDouble.h"
#include "support/Contents.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

namespace {

// A store of a few keys, one of them shown on two panes, that counts its hooks.
class SmallPrefs : public AbstractPrefs {
 public:
  // The third argument is the pane. Size is added once for each pane with the same address, so
  // both items read and write one field and it appears twice in the output.
  SmallPrefs() {
    AddItem(1, &flag, 0, "Flag");
    AddPopupItem(2, &size, 0, "Size");
    AddStringItem(3, &name, 1, "Name");
    AddPopupItem(2, &size, 1, "Size");
    AddPasswordItem(4, &password, 1, "Password");
  }

  // Finish and DoFileLoaded count their calls, to show that a read which succeeds calls them once
  // and a refused one doesn't.
  void Finish() override { ++finished; }
  void DoFileLoaded(SFile&) override { ++loaded; }

  bool flag = true;
  int size = 5;
  std::string name = "first";
  std::string password = "secret";
  int finished = 0;
  int loaded = 0;
};

// The exact text for the defaults: a space stands before each value, Size comes twice because it
// has two items, and the password is missing.
constexpr char kSmallXML[] =
    "<preferences >\n"
    "   <Flag > 1</Flag>\n"
    "   <Size > 5</Size>\n"
    "   <Name > first</Name>\n"
    "   <Size > 5</Size>\n"
    "</preferences>\n";

std::string XMLOf(const AbstractPrefs& prefs) {
  std::ostringstream out;
  prefs.ToXML(out);
  return out.str();
}

// Stands in for a real pane and only notes which items it is handed, in order.
class RecordingPane : public PreferencePane {
 public:
  void AddPreference(PreferenceItem* item) override { keys.push_back(item->Name()); }
  std::vector<std::string> keys;
};

TEST(AbstractPrefsTest, AStoreWithoutItemsWritesTheRootOnly) {
  AbstractPrefs empty;
  EXPECT_EQ(XMLOf(empty), "<preferences >\n</preferences>\n");
}

TEST(AbstractPrefsTest, WritesEveryItemInOrderAndNoPassword) {
  SmallPrefs prefs;
  EXPECT_EQ(XMLOf(prefs), kSmallXML);
}

TEST(AbstractPrefsTest, ReadsKnownKeysAndSkipsOthers) {
  SmallPrefs prefs;
  // Size is given twice and the later 8 wins. Of the two spaces before "two" only the first is
  // dropped, as it belongs to the format; the others are part of the value. The password in the
  // text is ignored.
  EXPECT_TRUE(prefs.FromXML(
      "<preferences><Flag> 0</Flag><Unknown> 9</Unknown><Size> 7</Size>"
      "<Password> stolen</Password><Size> 8</Size><Name>  two  words </Name></preferences>"));
  EXPECT_FALSE(prefs.flag);
  EXPECT_EQ(prefs.size, 8);
  EXPECT_EQ(prefs.name, " two  words ");
  EXPECT_EQ(prefs.password, "secret");
  EXPECT_EQ(prefs.finished, 1);
}

TEST(AbstractPrefsTest, RefusesOtherRootsAndBrokenTextWhole) {
  SmallPrefs prefs;
  // The second text holds a readable Size 7 before it breaks off, yet size stays 5: values are
  // applied only when the whole text is good.
  for (const char* text :
       {"<settings><Size> 7</Size></settings>", "<preferences><Size> 7</Size>", "", "not xml"}) {
    EXPECT_FALSE(prefs.FromXML(text)) << text;
    EXPECT_EQ(prefs.size, 5) << text;
  }
  EXPECT_EQ(prefs.finished, 0);
}

TEST(AbstractPrefsTest, FindsTheFirstItemOfAKey) {
  SmallPrefs prefs;
  // Items()[1] is the Size of pane 0, the first of the two. Names are matched with case, so "size"
  // finds nothing.
  EXPECT_EQ(prefs.FindItemNamed("Size"), prefs.Items()[1].get());
  EXPECT_EQ(prefs.FindItemNamed("size"), nullptr);
  EXPECT_THROW(prefs.AddItem(std::unique_ptr<PreferenceItem>()), Failure);

  RecordingPane pane;
  prefs.ForPane(&pane, 1);
  EXPECT_EQ(pane.keys, (std::vector<std::string>{"Name", "Size", "Password"}));
  prefs.DeleteItems();
  EXPECT_TRUE(prefs.Items().empty());
}

TEST(AbstractPrefsTest, OlderLineForm) {
  SmallPrefs prefs;
  // Each line is a name, a space and the rest as the value. Unknown names are skipped, a Size that
  // is no number doesn't stop the reading, and the last line counts without a line end.
  std::istringstream in(
      "Other words to skip\n"
      "Size abc\n"
      "Flag 0\n"
      "Name the name\n"
      "Password stolen\n"
      "Size 12");
  prefs.FromStream(in);
  EXPECT_FALSE(prefs.flag);
  EXPECT_EQ(prefs.size, 12);
  EXPECT_EQ(prefs.name, "the name");
  EXPECT_EQ(prefs.password, "secret");

  std::ostringstream out;
  prefs.ToStream(out);
  // The form puts an empty line after a text value and a null at the very end. The null is added
  // as a character, since a literal would stop there. The read below shows that both are accepted
  // again.
  EXPECT_EQ(out.str(), std::string("Flag 0\nSize 12\nName the name\n\nSize 12\n") + '\0');
  SmallPrefs again;
  std::istringstream back(out.str());
  again.FromStream(back);
  EXPECT_FALSE(again.flag);
  EXPECT_EQ(again.size, 12);
  EXPECT_EQ(again.name, "the name");
}

class PreferenceFileTest : public PrefsTest {
 protected:
  SFile Write(const std::string& name, const std::string& content) {
    return SFile::At(User().Root().Write(name, content));
  }
};

TEST_F(PreferenceFileTest, OnlyFilesOfAHundredBytesAndMoreAreXML) {
  const std::string shortest = "<preferences><Size> 7</Size></preferences>";
  // The XML itself is 42 bytes, so 57 spaces bring it to 99. One more space makes the same content
  // readable, which leaves the size as the only difference.
  const std::string padding(99 - shortest.size(), ' ');
  SmallPrefs prefs;
  SFile ninetyNine = Write("99", shortest + padding);
  EXPECT_FALSE(prefs.FromFile(ninetyNine));
  EXPECT_EQ(prefs.size, 5);
  SFile hundred = Write("100", shortest + padding + " ");
  EXPECT_TRUE(prefs.FromFile(hundred));
  EXPECT_EQ(prefs.size, 7);
  EXPECT_EQ(prefs.loaded, 1);
}

TEST_F(PreferenceFileTest, FallsBackToTheLineFormOfTheResourceFork) {
  // The companion file "._Old Notes" carries the resource fork in AppleDouble form, with the lines
  // in resource 'pref' 0. The document's own 200 bytes are long enough to be tried as XML but
  // aren't XML, so the fork is used.
  const Bytes fork = apple_double::Fork({{{MakeFourCharCode("pref"), 0}, "Size 9\nName old\n"}});
  const Bytes companion = apple_double::File(fork);
  SFile document = Write("Old Notes", std::string(200, 'x'));
  Write("._Old Notes", std::string(companion.begin(), companion.end()));
  SmallPrefs prefs;
  EXPECT_TRUE(prefs.FromFile(document));
  EXPECT_EQ(prefs.size, 9);
  EXPECT_EQ(prefs.name, "old");
  EXPECT_EQ(prefs.loaded, 1);

  // Lines in the file's own data are not taken for the older form; only the fork may hold it. The
  // 9 read before stays.
  SFile plain = Write("Plain", "Size 3\n" + std::string(200, ' '));
  EXPECT_FALSE(prefs.FromFile(plain));
  EXPECT_EQ(prefs.size, 9);
}

TEST_F(PreferenceFileTest, FirstRunCreatesAnEmptyFileThatTheFirstWriteFills) {
  SmallPrefs prefs;
  // False because there was nothing to read, but the call leaves an empty file behind.
  EXPECT_FALSE(prefs.FromPreferencesFile());
  const auto file = User().UserPreferences() / AbstractPrefs::prefFileName;
  ASSERT_TRUE(std::filesystem::exists(file));
  EXPECT_EQ(std::filesystem::file_size(file), 0u);
  EXPECT_EQ(prefs.size, 5);

  prefs.size = 11;
  EXPECT_TRUE(prefs.ToPreferencesFile());
  EXPECT_EQ(Contents(file), XMLOf(prefs));
  SmallPrefs read;
  EXPECT_TRUE(read.FromPreferencesFile());
  EXPECT_EQ(read.size, 11);
  // The file is alone in its folder, so writing leaves no temporary file beside it.
  EXPECT_EQ(Names(file.parent_path()).size(), 1u);
}

// A value beyond the bound is left out and its item keeps what it had, while
// the others read; a file beyond its bound is not read at all.
TEST_F(PreferenceFileTest, ValuesAndFilesBeyondTheirBoundsAreLeftOut) {
  struct Case {
    const char* what;
    std::size_t valueLength;
    bool nameRead;
  };
  const Case cases[] = {
      {"a name as long as the bound", AbstractPrefs::kLongestValue, true},
      {"a name longer than the bound", AbstractPrefs::kLongestValue + 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The value is written after a space, which reading drops.
    const std::string name(c.valueLength - 1, 'n');
    SFile file = Write("prefs", "<preferences >\n<Name > " + name + "</Name>\n<Size > 7</Size>\n" +
                                    "</preferences>\n");
    SmallPrefs prefs;
    EXPECT_TRUE(prefs.FromFile(file));
    EXPECT_EQ(prefs.name.size(), c.nameRead ? name.size() : std::string("first").size());
    // Compared as a truth value, so that a failure doesn't print the whole long name.
    EXPECT_TRUE(prefs.name == (c.nameRead ? name : "first"));
    EXPECT_EQ(prefs.size, 7);
  }

  const std::string small = "<preferences >\n<Size > 7</Size>\n</preferences>\n";
  // The padding brings the file to one byte over the bound, with content that would otherwise
  // read.
  SFile large = Write("large", small + std::string(std::size_t(AbstractPrefs::kLongestXMLFile) -
                                                       small.size() + 1, ' '));
  SmallPrefs prefs;
  EXPECT_FALSE(prefs.FromFile(large));
  EXPECT_EQ(prefs.size, 5);
}

// A preferences file that holds something but does not read is said to be
// damaged, naming it, and the defaults stay; the empty file of a first run is
// no damage.
TEST_F(PreferenceFileTest, ADamagedPreferencesFileIsSaidAndTheDefaultsStay) {
  ScopedInstall<ScriptedDialogs> dialogs;
  const auto path = User().UserPreferences() / AbstractPrefs::prefFileName;
  struct Case {
    const char* what;
    std::string content;
    bool damaged;
  };
  // The cut and foreign texts are padded past a hundred bytes so that they are tried as XML and
  // fail for their content. The cut falls inside the opening tag of Name. The last case is under a
  // hundred bytes but not empty, and that alone makes it damaged.
  const Case cases[] = {
      {"empty, as a first run makes it", "", false},
      {"cut short", std::string(kSmallXML).substr(0, 60) + std::string(60, ' '), true},
      {"another root", "<settings ><Size > 7</Size></settings>" + std::string(100, ' '), true},
      {"bytes that are no text", std::string(500, '\xFF'), true},
      {"too short to be the XML form", "<preferences>", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    User().Root().Write("config/Lorrimond/" + AbstractPrefs::prefFileName, c.content);
    // The warnings pile up over the cases, so each case compares with the count before it.
    const std::size_t warned = dialogs->Warnings().size();
    SmallPrefs prefs;
    EXPECT_FALSE(prefs.FromPreferencesFile());
    EXPECT_EQ(prefs.size, 5);
    const std::vector<std::string> warnings = dialogs->Warnings();
    ASSERT_EQ(warnings.size(), warned + (c.damaged ? 1 : 0));
    if (c.damaged) {
      EXPECT_EQ(warnings.back(), AbstractPrefs::kDamagedFile + path.string());
    }
  }
}

// A value too long to read is said to be left out, naming its preference, and
// the rest reads; a file too long to read is said to be so, not damaged.
TEST_F(PreferenceFileTest, AValueOrAFileBeyondItsBoundIsSaidForWhatItIs) {
  ScopedInstall<ScriptedDialogs> dialogs;
  const auto path = User().UserPreferences() / AbstractPrefs::prefFileName;
  const std::string tooLong(AbstractPrefs::kLongestValue + 1, 'n');
  const std::string small = "<preferences >\n<Size > 7</Size>\n</preferences>\n";
  struct Case {
    const char* what;
    std::string content;
    bool read;
    std::string said;
  };
  // Leaving out values still counts as a successful read, while a file over its bound does not.
  // Name is too long twice in the second case but is listed once, and all left-out names share a
  // single warning.
  const Case cases[] = {
      {"a name too long", "<preferences >\n<Name >" + tooLong + "</Name>\n<Size > 7</Size>\n</preferences>\n",
       true, AbstractPrefs::kValuesLeftOut + std::string("\"Name\"")},
      {"two values too long, one twice",
       "<preferences >\n<Name >" + tooLong + "</Name>\n<Size >" + tooLong + "</Size>\n<Name >" + tooLong +
           "</Name>\n</preferences>\n",
       true, AbstractPrefs::kValuesLeftOut + std::string("\"Name\", \"Size\"")},
      {"a file too long",
       small + std::string(std::size_t(AbstractPrefs::kLongestXMLFile) - small.size() + 1, ' '), false,
       AbstractPrefs::kFileTooLong + path.string()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    User().Root().Write("config/Lorrimond/" + AbstractPrefs::prefFileName, c.content);
    const std::size_t warned = dialogs->Warnings().size();
    SmallPrefs prefs;
    EXPECT_EQ(prefs.FromPreferencesFile(), c.read);
    // No case holds a Name that can be read, so the default has to survive in all of them.
    EXPECT_EQ(prefs.name, "first");
    const std::vector<std::string> warnings = dialogs->Warnings();
    ASSERT_EQ(warnings.size(), warned + 1);
    EXPECT_EQ(warnings.back(), c.said);
  }
  SmallPrefs prefs;
  // The text has 47 bytes; without the added spaces it would be under a hundred and be reported as
  // damaged.
  User().Root().Write("config/Lorrimond/" + AbstractPrefs::prefFileName, small + std::string(100, ' '));
  const std::size_t warned = dialogs->Warnings().size();
  EXPECT_TRUE(prefs.FromPreferencesFile());
  EXPECT_EQ(prefs.size, 7);
  EXPECT_EQ(dialogs->Warnings().size(), warned) << "nothing to say";
}

TEST_F(PreferenceFileTest, WriteFailuresAreRaised) {
  // A plain file sits where the preferences folder has to be, so the folder can't be made. The
  // failure is thrown, not returned as false.
  User().Root().Write("config/Lorrimond", "a file where the folder belongs");
  SmallPrefs prefs;
  EXPECT_THROW(prefs.ToPreferencesFile(), Failure);
}

}  // namespace
