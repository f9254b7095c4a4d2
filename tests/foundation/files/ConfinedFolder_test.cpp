/*
 * Checks that ConfinedFolder keeps reads, writes and folder making inside one root folder. The
 * fixture places that root, "site", beside a folder "outside" holding a secret file, so that an
 * escape shows up as a change there. Names that climb, symbolic links, hard links and entries of
 * the wrong kind are tried in turn, and results are compared with errno values, 0 meaning success.
 * Each test runs once for either way of walking the path.
 */
#include "foundation/files/ConfinedFolder.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include "support/TemporaryFolder.h"

namespace fs = std::filesystem;

namespace {
// A file that cannot be opened reads as an empty string, not as an error.
std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

// Every case is checked through openat2 and through the folder-by-folder walk
// of kernels without it.
class ConfinedFolderTest : public testing::TestWithParam<bool> {
 protected:
  // The members are initialised before this body runs, so site is already a path here, but the
  // folder itself is made only now. The walk is chosen before a test builds its ConfinedFolder.
  ConfinedFolderTest() {
    ConfinedFolder::WalkStepwise(GetParam());
    fs::create_directories(site);
    outer.Write("outside/secret.txt", "secret");
  }
  // The choice of walk is static, so it is put back for the tests that follow.
  ~ConfinedFolderTest() override { ConfinedFolder::WalkStepwise(false); }

  // Must stay the first member: site and outside are computed from it, and members are initialised
  // in the order of their declaration.
  TemporaryFolder outer;
  fs::path site = outer / "site";
  fs::path outside = outer / "outside";
};
}  // namespace

TEST_P(ConfinedFolderTest, WritesReadsAndMakesFoldersInside) {
  const ConfinedFolder folder(site);
  ASSERT_EQ(folder.Error(), 0);
  EXPECT_EQ(folder.Write(":a:b:page.html", "page"), 0);
  EXPECT_EQ(Contents(site / "a/b/page.html"), "page");
  EXPECT_TRUE(folder.Exists("a/b/page.html"));
  EXPECT_TRUE(folder.Exists(":a:b"));
  EXPECT_FALSE(folder.Exists(":a:missing.html"));
  // The limit counts bytes and may equal the size: 4 fits "page", while 3 gives no value instead
  // of "pag".
  EXPECT_EQ(folder.Read(":a:b:page.html", 4), "page");
  // No more is read than the caller compares.
  EXPECT_EQ(folder.Read(":a:b:page.html", 3), std::nullopt);
  EXPECT_EQ(folder.Read(":a:b", 100), std::nullopt);
  EXPECT_EQ(folder.Read(":a:missing.html", 100), std::nullopt);
  // A longer file is emptied before it is written over.
  EXPECT_EQ(folder.Write(":a:b:page.html", "new"), 0);
  EXPECT_EQ(Contents(site / "a/b/page.html"), "new");
  EXPECT_EQ(folder.MakeFolders(":c:d"), 0);
  EXPECT_TRUE(fs::is_directory(site / "c/d"));
}

// Climbing stops at the root instead of failing: "../outside/made.txt" lands in
// site/outside/made.txt, and "/etc/passwd" in site/etc/passwd. A bare ".." leaves no name to write
// to and gives EINVAL.
TEST_P(ConfinedFolderTest, NoNameOrLinkLeadsOutside) {
  fs::create_directory_symlink(outside, site / "linked");
  fs::create_symlink(outside / "secret.txt", site / "secret.txt");
  fs::create_symlink(outside / "made.txt", site / "dangling.txt");
  fs::create_directories(site / "inner");
  fs::create_directory_symlink(site / "inner", site / "inward");
  struct Case {
    const char* path;
    int error;  // of the write
    const char* written;  // where the write lands inside; null for nowhere
  } const cases[] = {
      {"::outside:secret.txt", 0, "outside/secret.txt"},
      {"../outside/made.txt", 0, "outside/made.txt"},
      {"/etc/passwd", 0, "etc/passwd"},
      {"linked:secret.txt", ELOOP, nullptr},
      {"linked:made.txt", ELOOP, nullptr},
      {"secret.txt", ELOOP, nullptr},
      {"dangling.txt", ELOOP, nullptr},
      // A link is refused even where it leads inside.
      {"inward:page.html", ELOOP, nullptr},
      {"..", EINVAL, nullptr},
  };
  const ConfinedFolder folder(site);
  for (const Case& c : cases) {
    const int result = folder.Write(c.path, "written");
    // A link in the way is refused as a link or as no folder.
    if (c.error == ELOOP) {
      EXPECT_TRUE(result == ELOOP || result == ENOTDIR) << c.path << ": " << result;
    } else {
      EXPECT_EQ(result, c.error) << c.path;
    }
    if (c.written != nullptr) {
      EXPECT_EQ(Contents(site / c.written), "written") << c.path;
    }
    // Read and Exists must agree with the write: what was refused there is not visible through
    // them either.
    EXPECT_EQ(folder.Read(c.path, 100), c.written ? std::optional<std::string>("written")
                                                   : std::nullopt)
        << c.path;
    EXPECT_EQ(folder.Exists(c.path), c.written != nullptr) << c.path;
    if (c.error == ELOOP) {
      EXPECT_NE(folder.MakeFolders(std::string(c.path) + ":sub"), 0) << c.path;
    }
  }
  // Looked at after all the cases, so a single write that followed a link shows here. The
  // "outside" made by the climbing names lies within site and is another folder.
  EXPECT_EQ(Contents(outside / "secret.txt"), "secret");
  EXPECT_FALSE(fs::exists(outside / "made.txt"));
  EXPECT_FALSE(fs::exists(outside / "sub"));
  EXPECT_TRUE(fs::is_empty(site / "inner"));
}

// A hard link cannot be told from the file it shares: the file is replaced.
TEST_P(ConfinedFolderTest, AFileWithOtherHardLinksIsReplacedNotWrittenThrough) {
  fs::create_directories(site / "a");
  fs::create_hard_link(outside / "secret.txt", site / "a" / "page.html");
  const ConfinedFolder folder(site);
  EXPECT_EQ(folder.Write(":a:page.html", "page"), 0);
  EXPECT_EQ(Contents(site / "a/page.html"), "page");
  EXPECT_EQ(Contents(outside / "secret.txt"), "secret");
  // Both counts fall from 2 to 1: the page has become a file of its own, and the secret has kept
  // its data.
  EXPECT_EQ(fs::hard_link_count(site / "a/page.html"), 1u);
  EXPECT_EQ(fs::hard_link_count(outside / "secret.txt"), 1u);
  EXPECT_EQ(std::distance(fs::directory_iterator(site / "a"), fs::directory_iterator()), 1)
      << "the fresh file is left behind";
}

TEST_P(ConfinedFolderTest, AFileWhereAFolderGoesAndAMissingFolderAreErrors) {
  outer.Write("site/taken", "file");
  const ConfinedFolder folder(site);
  EXPECT_EQ(folder.Write("taken:page.html", "x"), ENOTDIR);
  EXPECT_EQ(folder.MakeFolders("taken"), ENOTDIR);
  fs::create_directories(site / "folder.html");
  EXPECT_EQ(folder.Write("folder.html", "x"), EISDIR);
  const ConfinedFolder missing(outer / "missing");
  // The constructor does not throw for a root that cannot be opened; Error holds the reason, and
  // Write answers the same one.
  EXPECT_EQ(missing.Error(), ENOENT);
  EXPECT_EQ(missing.Write("page.html", "x"), ENOENT);
  EXPECT_FALSE(missing.Exists("page.html"));
}

INSTANTIATE_TEST_SUITE_P(BothWalks, ConfinedFolderTest, testing::Values(false, true),
                         [](const testing::TestParamInfo<bool>& info) {
                           // The parameter is what WalkStepwise receives, so false runs the
                           // openat2 walk.
                           return info.param ? std::string("Stepwise") : std::string("Openat2");
                         });
