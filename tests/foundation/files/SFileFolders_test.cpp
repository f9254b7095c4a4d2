// The well-known folders and files of SFile.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/files/SFile.h"
#include "foundation/files/WellKnownFolders.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

// gtest builds a new fixture object for each test, so every test here starts with a newly
// constructed IsolatedUser, and what it writes goes below that user's root.
class SFileFoldersTest : public testing::Test {
 protected:
  fs::path Write(const fs::path& relative, const std::string& content) {
    return user_.Root().Write(relative, content);
  }
  static fs::path Data() { return WellKnownFolders::ProgramData(); }

  IsolatedUser user_;
};

TEST_F(SFileFoldersTest, FoldersFollowTheXdgVariables) {
  EXPECT_EQ(WellKnownFolders::UserData(), user_.UserData());
  EXPECT_EQ(WellKnownFolders::UserPreferences(), user_.UserPreferences());
  // Vector equality compares element by element, so the order counts too: shared1 has to come
  // before shared2, the same precedence that the ConfigFile test relies on.
  const std::vector<fs::path> shared = {user_.Root() / "shared1/Lorrimond",
                                        user_.Root() / "shared2/Lorrimond"};
  EXPECT_EQ(WellKnownFolders::SharedData(), shared);

  // From here on the variables are unset or hold relative paths, which are skipped.
  // XDG_CONFIG_HOME therefore falls back to .config in the home folder, and "relative:/etc/other"
  // leaves the single entry /etc/other.
  user_.Environment().Unset("XDG_DATA_HOME");
  user_.Environment().Set("XDG_CONFIG_HOME", "relative/ignored");
  user_.Environment().Unset("XDG_DATA_DIRS");
  user_.Environment().Set("XDG_CONFIG_DIRS", "relative:/etc/other");
  EXPECT_EQ(WellKnownFolders::UserData(), user_.Home() / ".local/share/Lorrimond");
  EXPECT_EQ(WellKnownFolders::UserPreferences(), user_.Home() / ".config/Lorrimond");
  const std::vector<fs::path> defaults = {"/usr/local/share/Lorrimond", "/usr/share/Lorrimond"};
  EXPECT_EQ(WellKnownFolders::SharedData(), defaults);
  EXPECT_EQ(WellKnownFolders::SharedPreferences(), std::vector<fs::path>{"/etc/other/Lorrimond"});
}

TEST_F(SFileFoldersTest, UserFolderIsOnlyMadeOnRequest) {
  // Asking for a folder that is absent gives an invalid reference and leaves the disk alone. The
  // check on UserData shows that the enclosing folder was there, so it is the missing "fill" that
  // decides.
  const SFile fill = SFile::UserFolder("fill");
  EXPECT_FALSE(fill.IsValid());
  EXPECT_FALSE(fill.Exists());
  EXPECT_TRUE(fs::is_directory(user_.UserData()));
  EXPECT_FALSE(fs::exists(user_.UserData() / "fill"));

  const SFile made = SFile::CreateUserFolder("fill");
  EXPECT_TRUE(made.Exists());
  EXPECT_EQ(made.UnixPath(), (user_.UserData() / "fill").string());
  // Once made, the folder is found by its accessor, and a second creation returns the existing
  // folder instead of failing on the taken name.
  EXPECT_EQ(SFile::UserFillFolder(), made);
  EXPECT_EQ(SFile::CreateUserFolder("fill"), made);

  // These folders have to exist before the accessors below are asked, since UserFolder above gave
  // an invalid reference for a missing one.
  for (const char* name : {"badges", "favorites", "backups"}) SFile::CreateUserFolder(name);
  EXPECT_EQ(SFile::UserBadgeFolder().UnixPath(), (user_.UserData() / "badges").string());
  EXPECT_EQ(SFile::FavoriteFilesFolder().UnixPath(), (user_.UserData() / "favorites").string());
  EXPECT_EQ(SFile::BackupFolder().UnixPath(), (user_.UserData() / "backups").string());
}

TEST_F(SFileFoldersTest, ConfigFilesAreLookedUpInThreePlaces) {
  // The three files exist at once, and each removal uncovers the next place: the user's folder,
  // then shared1, then shared2. "second" is written before "first", so the order of creation
  // cannot explain the result.
  const fs::path mine = Write("data/Lorrimond/colors.xml", "user");
  const fs::path second = Write("shared2/Lorrimond/colors.xml", "second");
  const fs::path first = Write("shared1/Lorrimond/colors.xml", "first");
  EXPECT_EQ(SFile::ConfigFile("colors.xml").UnixPath(), mine.string());
  fs::remove(mine);
  EXPECT_EQ(SFile::ConfigFile("colors.xml").UnixPath(), first.string());
  fs::remove(first);
  EXPECT_EQ(SFile::ConfigFile("colors.xml").UnixPath(), second.string());
  fs::remove(second);
  const SFile builtIn = SFile::ConfigFile("colors.xml");
  EXPECT_EQ(builtIn.UnixPath(), (Data() / "config/colors.xml").string());
  EXPECT_EQ(builtIn, SFile::BundleConfigFile("colors.xml"));
  // An empty name gives the user's data folder itself, not an invalid reference.
  EXPECT_EQ(SFile::ConfigFile("").UnixPath(), user_.UserData().string());
}

TEST_F(SFileFoldersTest, TheProgramsDataFolderIsTheSourceTreeInTheBuild) {
  EXPECT_TRUE(fs::is_directory(Data() / "config"));
  // A leading colon makes the path relative and a trailing one marks a folder; neither leaves a
  // trace in the Unix path.
  EXPECT_EQ(SFile::FromApplication(":doc:").UnixPath(), (Data() / "doc").string());
  EXPECT_EQ(SFile::StandardHTMLTemplateFolder().UnixPath(), (Data() / "templates/html").string());
  EXPECT_EQ(SFile::StandardTextTemplateFile("outline").UnixPath(),
            (Data() / "templates/text/outline").string());
  EXPECT_EQ(SFile::DocFile("manual.pdf").UnixPath(), (Data() / "doc/manual.pdf").string());
  EXPECT_EQ(SFile::BadgeFolder().UnixPath(), (Data() / "resources/badges").string());
  // The colon separates folder and name, so "badges:Star.png" becomes badges/Star.png below the
  // resources.
  EXPECT_EQ(SFile::ResourceFile("badges:Star.png").UnixPath(),
            (Data() / "resources/badges/Star.png").string());
  EXPECT_TRUE(SFile::ApplicationFile().Exists());
}

TEST_F(SFileFoldersTest, NamesFromDocumentsStayInTheirFolders) {
  for (const char* hostile : {"../../etc/passwd", "/etc/passwd", "..", "a/../../b"}) {
    const std::string path = SFile::StandardHTMLTemplateFile(hostile).UnixPath();
    // Two outcomes are accepted: no path, or one inside the folder. The prefix below ends in a
    // slash so that a sibling such as templates/html2 would not match.
    if (path.empty()) continue;
    EXPECT_TRUE(path.starts_with((Data() / "templates/html/").string())) << hostile;
    EXPECT_EQ(path.find(".."), std::string::npos) << hostile;
  }
  // The loop would also accept an empty path; here the reference for ".." must be invalid as well.
  EXPECT_FALSE(SFile::StandardHTMLTemplateFile("..").IsValid());
}

TEST_F(SFileFoldersTest, NoFileDesignatesNothing) {
  const SFile none = SFile::NoFile();
  EXPECT_FALSE(none.IsValid());
  EXPECT_FALSE(none.Exists());
  // The name is a fixed text, different from the "not a file" that NotAFile reports.
  EXPECT_EQ(none.Name(), "noSuchFile");
}

TEST_F(SFileFoldersTest, ApplicationPaths) {
  // The first colon path passes through Applications and Contents:MacOS, the second through
  // neither. The later checks use real folders: what lies below the program's data counts even if
  // x.jpg does not exist, the user's home does not.
  EXPECT_TRUE(
      SFile::IsAppplicationPath("Macintosh HD:Applications:Lorrimond.app:Contents:MacOS:x"));
  EXPECT_FALSE(SFile::IsAppplicationPath("Macintosh HD:Lorrimond.app:Contents:Resources:x"));
  EXPECT_TRUE(SFile::IsAppplicationPath((Data() / "resources/fill/x.jpg").string()));
  EXPECT_TRUE(SFile::IsAppplicationPath(SFile::FromApplication(":config:").FullPath()));
  EXPECT_FALSE(SFile::IsAppplicationPath((user_.Home() / "x").string()));
}

TEST_F(SFileFoldersTest, PreferenceFileIsMadeInTheUsersFolderWhenFoundNowhere) {
  // This lookup has a side effect: a name found nowhere is created as an empty file in the user's
  // preferences folder.
  const SFile made = SFile::PreferenceFile("Lorrimond Preferences");
  EXPECT_TRUE(made.Exists());
  EXPECT_EQ(made.GetLength(), 0);
  EXPECT_EQ(made.UnixPath(), (user_.UserPreferences() / "Lorrimond Preferences").string());

  // A shared file is returned where it lies, with no file made for the user. As soon as the user
  // has one of the same name, that one wins.
  const fs::path shared = Write("etc2/Lorrimond/shared.prefs", "s");
  EXPECT_EQ(SFile::PreferenceFile("shared.prefs").UnixPath(), shared.string());
  const fs::path mine = Write("config/Lorrimond/shared.prefs", "m");
  EXPECT_EQ(SFile::PreferenceFile("shared.prefs").UnixPath(), mine.string());
}

TEST_F(SFileFoldersTest, TemporaryFilesAreNewAndPrivate) {
  const SFile first = SFile::TempFile("lorrimondshell");
  // The same name is asked for twice while the first file still exists, so the second call has to
  // find another name.
  const SFile second = SFile::TempFile("lorrimondshell");
  ASSERT_TRUE(first.Exists());
  ASSERT_TRUE(second.Exists());
  EXPECT_NE(first, second);
  EXPECT_TRUE(first.Name().starts_with("lorrimondshell-"));

  const fs::path folder = first.Parent().GetSpecifier();
  EXPECT_EQ(folder.parent_path(), user_.Root() / "tmp");
  struct stat info;
  ASSERT_EQ(stat(folder.c_str(), &info), 0);
  // The mask removes the file type bits from st_mode. What remains must be owner access alone:
  // 0700 for the folder, 0600 for the file.
  EXPECT_EQ(info.st_mode & 0777, 0700);
  ASSERT_EQ(stat(first.UnixPath().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600);

  // The part added to make the name unique must not displace the extension, and separators in the
  // name must not move the file to another folder.
  EXPECT_EQ(SFile::TempFile("page.html").Extension(), "html");
  EXPECT_EQ(SFile::TempFile("../../escape").Parent().GetSpecifier(), folder);
}

TEST_F(SFileFoldersTest, TheUsersBadgesComeFirst) {
  EXPECT_EQ(SFile::PNGBadge("Star").UnixPath(), (Data() / "resources/badges/Star.png").string());
  EXPECT_EQ(SFile::Fill("Paper").UnixPath(), (Data() / "resources/fill/Paper.jpg").string());
  const fs::path star = Write("data/Lorrimond/badges/Star.png", "png");
  const fs::path paper = Write("data/Lorrimond/fill/Paper.jpg", "jpg");
  // The same calls gave the program's files a moment ago, so the lookup has to go to the disk
  // again. It works per file: Moon still comes from the program although the user has a badge
  // folder.
  EXPECT_EQ(SFile::PNGBadge("Star").UnixPath(), star.string());
  EXPECT_EQ(SFile::Fill("Paper").UnixPath(), paper.string());
  EXPECT_EQ(SFile::PNGBadge("Moon").UnixPath(), (Data() / "resources/badges/Moon.png").string());
}

TEST_F(SFileFoldersTest, HostileBadgeNamesStayInTheBadgeFolders) {
  // Writing this file creates the badge folder, without which create_symlink below would fail.
  Write("data/Lorrimond/badges/x", "");
  const fs::path secret = Write("secret.png", "secret");
  fs::create_symlink(secret, user_.UserData() / "badges/Evil.png");
  // The link leads out of the user's badge folder, so it is passed over and the program's path is
  // returned instead.
  EXPECT_EQ(SFile::PNGBadge("Evil").UnixPath(), (Data() / "resources/badges/Evil.png").string());
  Write("data/Lorrimond/badges/etcpasswd.png", "mine");
  // The name is cleaned before the extension is added: "../../etc/passwd" becomes "etcpasswd" and
  // then "etcpasswd.png", which the user's folder holds.
  EXPECT_EQ(SFile::PNGBadge("../../etc/passwd").UnixPath(),
            (user_.UserData() / "badges/etcpasswd.png").string());
  EXPECT_EQ(SFile::Fill("../../../x").UnixPath(), (Data() / "resources/fill/x.jpg").string());
}
