/*
 * Checks the translation between colon-separated paths and POSIX paths in both directions. Resolve
 * takes either form and a base folder and answers a path, or no value when it refuses the text.
 * FromPosix writes the colon form, ending it with a colon when told that the path is a folder. The
 * last test feeds one into the other, so both must swap ":" and "/" inside names alike.
 */
#include "foundation/files/ColonPath.h"

#include <gtest/gtest.h>

namespace fs = std::filesystem;

// A leading colon starts at the base, and each further colon in a row climbs one folder:
// "::other:x" leaves /base/folder for /base/other/x, and ":a::b" enters a and leaves it again.
TEST(ColonPathTest, ResolvesEachFormAgainstTheBase) {
  const fs::path base = "/base/folder";
  struct Case {
    const char* text;
    const char* expected;
  } const cases[] = {
      {"home:ann:Notes.lrd", "/home/ann/Notes.lrd"},
      {"home:ann:Documents:", "/home/ann/Documents"},
      {":Documents:Notes.lrd", "/base/folder/Documents/Notes.lrd"},
      {":", "/base/folder"},
      {"::", "/base"},
      {"::other:x", "/base/other/x"},
      {":a::b", "/base/folder/b"},
      {"Notes.lrd", "/base/folder/Notes.lrd"},
      {"", "/base/folder"},
      {"sub/x.txt", "/base/folder/sub/x.txt"},
      {"/abs/./x/../y.txt", "/abs/y.txt"},
      {"/abs/dir/", "/abs/dir"},
      // A "/" inside a colon-path name is a ":" of the POSIX name.
      {":a/b:c", "/base/folder/a:b/c"},
  };
  for (const Case& c : cases) {
    const auto resolved = ColonPath::Resolve(c.text, base);
    ASSERT_TRUE(resolved) << c.text;
    EXPECT_EQ(*resolved, fs::path(c.expected)) << c.text;
  }
}

TEST(ColonPathTest, RefusesDotNamesInColonPaths) {
  for (const char* text : {":..:etc:passwd", "home:..:x", ":.:x", "a:b:.."}) {
    EXPECT_FALSE(ColonPath::Resolve(text, "/base")) << text;
  }
}

TEST(ColonPathTest, ColonFormOfPosixPaths) {
  EXPECT_EQ(ColonPath::FromPosix("/home/ann/Notes.lrd", false), "home:ann:Notes.lrd");
  EXPECT_EQ(ColonPath::FromPosix("/home/ann", true), "home:ann:");
  EXPECT_EQ(ColonPath::FromPosix("/home/a:b/c", false), "home:a/b:c");
  EXPECT_EQ(ColonPath::FromPosix("/", true), "");
}

TEST(ColonPathTest, ColonFormReadsBackToTheSamePath) {
  for (const char* path : {"/home/ann/Notes.lrd", "/tmp/a:b/c d/e.txt", "/x/y"}) {
    // The closing colon of the folder form must vanish on the way back.
    for (bool folder : {false, true}) {
      const auto back = ColonPath::Resolve(ColonPath::FromPosix(path, folder), "/elsewhere");
      ASSERT_TRUE(back);
      EXPECT_EQ(*back, fs::path(path));
    }
  }
}
