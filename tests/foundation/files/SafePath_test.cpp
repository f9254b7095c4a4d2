/*
 * Checks how names are confined to a folder. CleanName strips a name down to one harmless path
 * component, and Inside joins a name or relative path to a folder, giving nothing when no name is
 * left or a symbolic link leads out. The fixture builds real folders for Inside, because links can
 * be judged on disk alone.
 */
#include "foundation/files/SafePath.h"

#include <gtest/gtest.h>

#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(SafePathTest, CleanNameDropsSeparatorsNulAndDotDot) {
  struct Case {
    // A std::string, since the entry with an embedded NUL would end after "a" as a C string.
    std::string name;
    std::string expected;
  } const cases[] = {
      {"Star", "Star"},
      {"../../etc/passwd", "etcpasswd"},
      {"a/b", "ab"},
      {"..", ""},
      {".", ""},
      {"...", ""},
      {"....x", "x"},
      {"a\0b"s, "ab"},
      {"/etc/passwd", "etcpasswd"},
      {"Disk:Folder:File", "DiskFolderFile"},
      {".hidden", ".hidden"},
      {"a.b.c", "a.b.c"},
      {"Ünïcode ✓", "Ünïcode ✓"},
  };
  for (const Case& c : cases) EXPECT_EQ(SafePath::CleanName(c.name), c.expected) << c.name;
}

class SafePathInsideTest : public testing::Test {
 protected:
  // The folder "outside" is a sibling of badges, the place that the links and ".." paths below try
  // to reach.
  SafePathInsideTest() {
    fs::create_directories(folder_ / "badges/sub");
    folder_.Write("outside/secret.txt", "secret");
  }
  fs::path Badges() const { return folder_ / "badges"; }

  TemporaryFolder folder_;
};

TEST_F(SafePathInsideTest, HostileNamesStayInTheFolder) {
  for (const std::string& name :
       {"../../etc/passwd"s, "a/b"s, "../outside/secret.txt"s, "/etc/passwd"s, "x\0/../.."s,
        "..:..:outside:secret.txt"s, "sub/../../outside"s}) {
    const auto entry = SafePath::Inside(Badges(), name);
    ASSERT_TRUE(entry) << name;
    // The added slash keeps a sibling such as "badges2" from passing as a match.
    EXPECT_TRUE(entry->string().starts_with(Badges().string() + "/")) << name;
    EXPECT_EQ(entry->string().find(".."), std::string::npos) << name;
  }
}

TEST_F(SafePathInsideTest, RelativePathsKeepTheirFolders) {
  EXPECT_EQ(SafePath::Inside(folder_.Path(), "badges:Star.png"), Badges() / "Star.png");
  EXPECT_EQ(SafePath::Inside(folder_.Path(), "badges/sub/x"), Badges() / "sub/x");
}

TEST_F(SafePathInsideTest, NamesThatCleanToNothingDesignateNothing) {
  // The folder itself is not an acceptable answer for these names.
  for (const std::string& name : {""s, ".."s, "/"s, ":"s, "../.."s, "\0"s}) {
    EXPECT_FALSE(SafePath::Inside(Badges(), name)) << name;
  }
}

TEST_F(SafePathInsideTest, SymbolicLinksOutOfTheFolderAreRefused) {
  fs::create_symlink(folder_ / "outside/secret.txt", Badges() / "evil.png");
  fs::create_directory_symlink(folder_ / "outside", Badges() / "door");
  fs::create_symlink(folder_ / "outside/missing.txt", Badges() / "dangling.png");
  fs::create_symlink(Badges() / "sub", Badges() / "inner");
  EXPECT_FALSE(SafePath::Inside(Badges(), "evil.png"));
  EXPECT_FALSE(SafePath::Inside(Badges(), "door/secret.txt"));
  EXPECT_FALSE(SafePath::Inside(Badges(), "door:new.txt"));
  // Neither "deeper" nor the file exists behind the link, yet the link on the way is enough to
  // refuse the path.
  EXPECT_FALSE(SafePath::Inside(Badges(), "door:deeper:new.txt"));
  EXPECT_EQ(SafePath::Inside(Badges(), "sub/new.txt"), Badges() / "sub/new.txt");
  // Missing folders are no obstacle as long as the path stays inside.
  EXPECT_EQ(SafePath::Inside(Badges(), "deeper/new.txt"), Badges() / "deeper/new.txt");
  // The target does not exist, but writing through the link would create it outside.
  EXPECT_FALSE(SafePath::Inside(Badges(), "dangling.png"));
  EXPECT_EQ(SafePath::Inside(Badges(), "inner/x.png"), Badges() / "inner/x.png");
}

TEST_F(SafePathInsideTest, AFolderReachedThroughALinkIsItsOwnInside) {
  fs::create_directory_symlink(Badges(), folder_ / "alias");
  // The folder's own link must not count as leading out, and the result keeps the spelling through
  // "alias".
  EXPECT_EQ(SafePath::Inside(folder_ / "alias", "Star.png"), folder_ / "alias/Star.png");
}
