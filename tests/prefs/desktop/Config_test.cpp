/*
 * Checks how settings and the list of helper programs are read from XML files. Each test has a
 * user folder of its own; it writes a file there and then builds a Config, whose constructor reads
 * config.xml over the built-in values, or loads a Helpers list. Broken input must leave the
 * earlier values whole, and the helper list shared by the program is read only once.
 */
#include "prefs/desktop/Config.h"

#include <gtest/gtest.h>

#include "foundation/files/SFile.h"
#include "prefs/desktop/Helpers.h"
#include "support/IsolatedUser.h"

namespace {

class ConfigTest : public testing::Test {
 protected:
  // A configuration file in the user's data folder, where ConfigFile looks first.
  void WriteUserFile(const std::string& name, const std::string& content) {
    // The path starts at the root of the test's user and names the same folder that UserData gives
    // in UserFile.
    user_.Root().Write("data/Lorrimond/" + name, content);
  }
  SFile UserFile(const std::string& name) { return SFile::At(user_.UserData() / name); }

  IsolatedUser user_;
};

void ExpectBuiltIn(const Config& config) {
  EXPECT_EQ(config.recentPostLimit, 20);
  EXPECT_EQ(config.recentFileLimit, 7);
  EXPECT_EQ(config.uniqueValueLimit, 20);
  EXPECT_EQ(config.firstPingMethod, "weblogUpdates.ping");
  EXPECT_EQ(config.secondPingServer, "https://rpc.weblogs.com/RPC2");
  EXPECT_EQ(config.searchPingServer, "");
}

// A setting the file does not mention keeps its built-in value.
TEST_F(ConfigTest, OneElementSetsOneSetting) {
  WriteUserFile("config.xml", "<config><RecentFileLimit>12</RecentFileLimit></config>");
  const Config config;
  EXPECT_EQ(config.recentFileLimit, 12);
  EXPECT_EQ(config.recentPostLimit, 20);
  EXPECT_EQ(config.uniqueValueLimit, 20);
  EXPECT_EQ(config.firstPingServer, "https://rpc.technorati.com/rpc/ping");
  EXPECT_EQ(config.thirdPingServer, "https://api.feedster.com/ping");
}

TEST_F(ConfigTest, EveryElementAndTheLastOneWins) {
  // The name of the outermost element does not matter, but those of the settings do, case
  // included. Neither recentfilelimit nor the RecentFileLimit inside Group counts, so that limit
  // stays 7. Of the two UniqueValueLimit elements the later one gives 50, and the blanks around g
  // are kept.
  WriteUserFile("config.xml",
                "<anything>"
                "<RecentPostLimit> 15 posts</RecentPostLimit><UniqueValueLimit>5</UniqueValueLimit>"
                "<UniqueValueLimit>50</UniqueValueLimit><TechnoratiServer>a</TechnoratiServer>"
                "<TechnoratiMethod>b</TechnoratiMethod><WeblogsComServer>c</WeblogsComServer>"
                "<WeblogsComMethod>d</WeblogsComMethod><FeedsterServer>e</FeedsterServer>"
                "<FeedsterMethod>f</FeedsterMethod><GoogleServer></GoogleServer>"
                "<GoogleMethod> g </GoogleMethod><recentfilelimit>3</recentfilelimit>"
                "<Group><RecentFileLimit>4</RecentFileLimit></Group></anything>");
  const Config config;
  EXPECT_EQ(config.recentPostLimit, 15);
  EXPECT_EQ(config.uniqueValueLimit, 50);
  EXPECT_EQ(config.recentFileLimit, 7);
  EXPECT_EQ(config.firstPingServer, "a");
  EXPECT_EQ(config.firstPingMethod, "b");
  EXPECT_EQ(config.secondPingServer, "c");
  EXPECT_EQ(config.secondPingMethod, "d");
  EXPECT_EQ(config.thirdPingServer, "e");
  EXPECT_EQ(config.thirdPingMethod, "f");
  EXPECT_EQ(config.searchPingServer, "");
  EXPECT_EQ(config.searchPingMethod, " g ");
}

TEST_F(ConfigTest, LimitsThatAreNoCountsAreZero) {
  // Leading white space is skipped and reading stops after the digits, so " \n 15 and more" gives
  // 15. A negative number, or one above 2147483647, becomes 0 and is not cut to the nearest limit.
  const struct {
    const char* text;
    int limit;
  } cases[] = {
      {"abc", 0},        {" \n 15 and more", 15},     {"-4", 0}, {"2147483647", 2147483647},
      {"2147483648", 0}, {"99999999999999999999", 0}, {"", 0}};
  for (const auto& c : cases) {
    // The file is replaced for each case and read by a new Config, so no limit carries over from
    // the case before.
    WriteUserFile("config.xml",
                  std::string("<c><RecentPostLimit>") + c.text + "</RecentPostLimit></c>");
    EXPECT_EQ(Config().recentPostLimit, c.limit) << c.text;
  }
}

TEST_F(ConfigTest, MissingOrBrokenFilesLeaveTheBuiltInValues) {
  ExpectBuiltIn(Config());
  // The first text lacks its closing tag and the last has a second root element, yet both hold a
  // complete setting of 12. It must not take effect: a file counts as a whole or not at all.
  for (const char* broken : {"<config><RecentFileLimit>12</RecentFileLimit>", "", "\xFF\xFE",
                             "<a><RecentFileLimit>12</RecentFileLimit></a><b/>"}) {
    WriteUserFile("config.xml", broken);
    ExpectBuiltIn(Config());
  }
  // The file has to go first, because the next line needs a folder of that name.
  std::filesystem::remove(user_.UserData() / "config.xml");
  user_.Root().Write("data/Lorrimond/config.xml/inside", "a folder in the file's place");
  ExpectBuiltIn(Config());
}

TEST_F(ConfigTest, TheProgramsOwnFileReads) {
  Config config;
  // The values below equal the built-in ones, so only this result shows that the file was really
  // read.
  ASSERT_TRUE(config.Read(SFile::BundleConfigFile("config.xml")));
  EXPECT_EQ(config.uniqueValueLimit, 20);
  EXPECT_EQ(config.recentFileLimit, 7);
}

TEST_F(ConfigTest, HelpersFromTheFile) {
  // An element counts as a helper whatever its name, and even without a name attribute, which
  // makes four entries. Signatures are brought to four characters: "ABCDEF" is cut to "ABCD" and
  // "ab" is filled up with blanks.
  WriteUserFile("html_helpers.xml",
                "<helpers><helper name=\"Safari\" signature=\"sfri\"/>"
                "<browser name=\"BBEdit\" signature=\"R*ch\"/>"
                "<helper name=\"BBEdit\" signature=\"ABCDEF\"/>"
                "<helper signature=\"ab\"/></helpers>");
  Helpers helpers;
  ASSERT_TRUE(helpers.Load(UserFile("html_helpers.xml")));
  ASSERT_EQ(helpers.GetCount(), 4);
  EXPECT_EQ(helpers.GetName(0), "Safari");
  EXPECT_EQ(helpers.GetType(0), MakeFourCharCode("sfri"));
  // Looking up by name heeds case, and the first match wins: BBEdit gives "R*ch", not the "ABCD"
  // of the later entry.
  EXPECT_EQ(helpers.GetType("Safari"), MakeFourCharCode("sfri"));
  EXPECT_EQ(helpers.GetType("safari"), Helpers::kUnknown);
  EXPECT_EQ(helpers.GetType("BBEdit"), MakeFourCharCode("R*ch"));
  EXPECT_EQ(helpers.GetType(2), MakeFourCharCode("ABCD"));
  EXPECT_EQ(helpers.GetName(3), "");
  EXPECT_EQ(helpers.GetType(3), MakeFourCharCode("ab  "));
  // Valid positions run from 0 to 3. A position outside them throws, whereas an unknown name gives
  // kUnknown.
  EXPECT_THROW(helpers.GetName(4), std::out_of_range);
  EXPECT_THROW(helpers.GetType(-1), std::out_of_range);
  EXPECT_EQ(helpers.GetTypes().size(), 4u);
}

TEST_F(ConfigTest, HelpersKeepTheirListWhenTheFileDoesNotRead) {
  Helpers helpers = Helpers::BuiltIn();
  ASSERT_EQ(helpers.GetCount(), 8);
  EXPECT_EQ(helpers.GetName(6), "BBEdit");
  EXPECT_EQ(helpers.GetType("Simple Text"), MakeFourCharCode("ttxt"));
  // There is no file yet; the next attempt meets one that breaks off. Both fail and leave the
  // built-in list as it was.
  EXPECT_FALSE(helpers.Load(UserFile("html_helpers.xml")));
  WriteUserFile("html_helpers.xml", "<helpers><helper name=\"Safari\"");
  EXPECT_FALSE(helpers.Load(UserFile("html_helpers.xml")));
  EXPECT_EQ(helpers, Helpers::BuiltIn());
  // A sound file without helpers is no failure: it loads and replaces the eight built-in entries
  // with none.
  WriteUserFile("html_helpers.xml", "<helpers/>");
  EXPECT_TRUE(helpers.Load(UserFile("html_helpers.xml")));
  EXPECT_EQ(helpers.GetCount(), 0);
}

TEST_F(ConfigTest, TheSharedListLoadsOnce) {
  Helpers::Initialize();
  // A copy, so that the comparison after the second Initialize is with the list as it was and not
  // with the shared one itself.
  const Helpers first = Helpers::ForHTML();
  WriteUserFile("html_helpers.xml", "<helpers><helper name=\"New\" signature=\"NEW!\"/></helpers>");
  Helpers::Initialize();
  EXPECT_EQ(Helpers::ForHTML(), first);
  // Puts the built-in list back. The shared list outlives this test, so the reset also keeps its
  // contents from reaching others.
  Helpers::Default();
  EXPECT_EQ(Helpers::ForHTML(), Helpers::BuiltIn());
}

}  // namespace
