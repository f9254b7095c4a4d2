/*
 * Checks how backup copies of a document are made, named and replaced, using real files in a
 * temporary folder. The fixture writes a document's text, builds a manager for its path and calls
 * Rotate, and the tests then read the copies back by name and content. Managers are mostly built
 * afresh for each call, so what one rotation passes to the next is what lies on disk. The newest
 * copy bears the document's own name, and earlier ones carry a digit before the extension.
 */
#include "document/BackupFileManager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "foundation/files/SFile.h"
#include "support/IsolatedUser.h"
#include "support/TemporaryFolder.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace fs = std::filesystem;

namespace {

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

class BackupFileManagerTest : public testing::Test {
 protected:
  fs::path Write(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
    return path;
  }
  BackupFileManager Manager(const fs::path& path) {
    return BackupFileManager(SFile::At(path), BackupFileManager::kOpeningCount, backups_);
  }
  // Directory iteration has no fixed order, so the set sorts the names for ElementsAre; '.'
  // precedes the digits, which puts Notes.lrd ahead of Notes1.lrd. A missing folder gives an empty
  // set instead of an exception.
  std::set<std::string> Names(const fs::path& folder) {
    std::set<std::string> names;
    if (!fs::exists(folder)) return names;
    for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename().string());
    return names;
  }

  TemporaryFolder root_;
  // Initialized from root_, so it must stay declared after it. The folder itself is not created
  // here.
  fs::path backups_ = root_ / "backups";
};

TEST_F(BackupFileManagerTest, EachChangedOpeningRotatesThreeNumberedCopiesAndTheOldestGoes) {
  const fs::path notes = root_ / "docs/Notes.lrd";
  for (const char* version : {"one", "two", "three", "four", "five"}) {
    Write(notes, version);
    Manager(notes).Rotate();
  }
  // Five rotations with room for four copies: "five" is the newest, "four" to "two" fill indexes 0
  // to 2, and "one" has dropped out.
  const BackupFileManager manager = Manager(notes);
  EXPECT_THAT(Names(manager.GetPath()),
              ElementsAre("Notes.lrd", "Notes1.lrd", "Notes2.lrd", "Notes3.lrd"));
  EXPECT_EQ(Contents(manager.NewestPath()), "five");
  EXPECT_EQ(Contents(manager.Path(0)), "four");
  EXPECT_EQ(Contents(manager.Path(1)), "three");
  EXPECT_EQ(Contents(manager.Path(2)), "two");
}

TEST_F(BackupFileManagerTest, OnlyAChangeOfContentMakesACopy) {
  const fs::path notes = root_ / "docs/Notes.lrd";
  Write(notes, "abc");
  Manager(notes).Rotate();
  Manager(notes).Rotate();  // Unchanged: nothing moves.
  EXPECT_THAT(Names(Manager(notes).GetPath()), ElementsAre("Notes.lrd"));

  Write(notes, "xyz");  // The same length, another content.
  EXPECT_TRUE(Manager(notes).NeedsBackup());
  Manager(notes).Rotate();
  EXPECT_EQ(Contents(Manager(notes).NewestPath()), "xyz");
  EXPECT_EQ(Contents(Manager(notes).Path(0)), "abc");
}

TEST_F(BackupFileManagerTest, DocumentsOfTheSameNameInOtherFoldersKeepTheirOwnCopies) {
  const fs::path first = Write(root_ / "a/Notes.lrd", "first");
  const fs::path second = Write(root_ / "b/Notes.lrd", "second");
  Manager(first).Rotate();
  Manager(second).Rotate();
  // The first document has not changed, so this must do nothing; in a shared folder it would meet
  // "second" as the newest copy and rotate.
  Manager(first).Rotate();
  EXPECT_NE(Manager(first).GetPath(), Manager(second).GetPath());
  EXPECT_EQ(Contents(Manager(first).NewestPath()), "first");
  EXPECT_EQ(Contents(Manager(second).NewestPath()), "second");
  EXPECT_THAT(Names(Manager(first).GetPath()), ElementsAre("Notes.lrd"));
}

TEST_F(BackupFileManagerTest, NumbersRunOneToNineThenZeroAndTheCountIsKeptInRange) {
  struct Case {
    int count;
    int index;
    const char* name;
  };
  // The count is held to 1 to 10 and the index to 0 to count - 1; the digit is the last one of
  // index + 1. So count 25 with index 12 becomes 10 and 9, giving 10 and the name Notes0.lrd.
  for (const Case& each : {Case{3, 0, "Notes1.lrd"}, Case{3, 2, "Notes3.lrd"}, Case{3, 7, "Notes3.lrd"},
                           Case{3, -4, "Notes1.lrd"}, Case{0, 5, "Notes1.lrd"}, Case{-2, 1, "Notes1.lrd"},
                           Case{10, 9, "Notes0.lrd"}, Case{25, 12, "Notes0.lrd"}, Case{25, 8, "Notes9.lrd"}}) {
    SCOPED_TRACE(std::to_string(each.count) + " " + std::to_string(each.index));
    BackupFileManager manager(SFile::At(root_ / "Notes.lrd"), each.count, backups_);
    EXPECT_EQ(manager.FileName(each.index), each.name);
  }
}

TEST_F(BackupFileManagerTest, OtherFilesRotateUnderTheirOwnExtension) {
  const fs::path outline = root_ / "docs/Plan.opml";
  Write(outline, "<opml/>");
  Manager(outline).Rotate();
  Write(outline, "<opml />");
  Manager(outline).Rotate();
  EXPECT_THAT(Names(Manager(outline).GetPath()), ElementsAre("Plan.opml", "Plan1.opml"));
}

TEST_F(BackupFileManagerTest, AMissingFileOrBackupsFolderMakesNoCopy) {
  Manager(root_ / "docs/Missing.lrd").Rotate();
  EXPECT_THAT(Names(backups_), IsEmpty());

  const fs::path notes = Write(root_ / "docs/Notes.lrd", "text");
  const fs::path before = fs::current_path();
  // With an empty backups path, a copy written to a relative path would land in the current
  // folder, so that is moved to where the last check looks.
  fs::current_path(root_.Path());
  BackupFileManager nowhere(SFile::At(notes), 3, fs::path());
  nowhere.Rotate();
  fs::current_path(before);
  EXPECT_TRUE(nowhere.GetPath().empty());
  EXPECT_THAT(Names(root_.Path()), ElementsAre("docs"));
}

TEST_F(BackupFileManagerTest, TheUsersBackupsFolderIsMadeWhenMissing) {
  IsolatedUser user;
  const fs::path notes = Write(root_ / "docs/Notes.lrd", "text");
  BackupFileManager manager(SFile::At(notes), 3);
  manager.Rotate();
  EXPECT_EQ(manager.GetPath().parent_path(), user.UserData() / "backups");
  EXPECT_EQ(Contents(manager.NewestPath()), "text");
}

}  // namespace
