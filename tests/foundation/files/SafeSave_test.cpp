#include "foundation/files/SafeSave.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <ostream>
#include <string>
#include <thread>

#include "foundation/core/Failure.h"
#include "support/Contents.h"
#include "support/FullDisk.h"
#include "support/TemporaryFolder.h"

namespace {

mode_t ModeOf(const std::filesystem::path& file) {
  struct stat info {};
  stat(file.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(SafeSaveTest, ReplacesTheWholeFileWithTheMode) {
  TemporaryFolder folder;
  const auto file = folder.Write("prefs", "old content that is longer");
  SafeSave::Write(file, "new");
  EXPECT_EQ(Contents(file), "new");
  EXPECT_EQ(ModeOf(file), 0600u);
  SafeSave::Write(folder / "shared", "text", 0644);
  EXPECT_EQ(ModeOf(folder / "shared"), 0644u);
  EXPECT_EQ(Names(folder.Path()).size(), 2u);
}

TEST(SafeSaveTest, TheReplacedFileStaysReadableThroughAnOpenHandleAndAPipeIsReplacedToo) {
  TemporaryFolder folder;
  const auto file = folder.Write("notes", "the old text");
  std::ifstream reader(file);
  SafeSave::Write(file, "the new text");
  EXPECT_EQ(Contents(file), "the new text");
  std::string old;
  std::getline(reader, old);
  EXPECT_EQ(old, "the old text");
  // Nothing reads from the pipe: the save must not wait for a reader.
  const auto pipe = folder / "pipe";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  SafeSave::Write(pipe, "now a file");
  EXPECT_EQ(Contents(pipe), "now a file");
}

TEST(SafeSaveTest, ANewFileTakesTheUmaskAndAnOldFileKeepsItsMode) {
  TemporaryFolder folder;
  const auto old = folder.Write("old", "text");
  chmod(old.c_str(), 0604);
  struct Case {
    mode_t umask;
    mode_t newFile;
  };
  const Case cases[] = {{022, 0644}, {027, 0640}, {077, 0600}, {0, 0666}};
  const mode_t before = umask(022);
  for (const Case& c : cases) {
    umask(c.umask);
    EXPECT_EQ(SafeSave::CurrentUmask(), c.umask);
    EXPECT_EQ(SafeSave::ModeFor(folder / "new", 0666), c.newFile) << std::oct << c.umask;
    EXPECT_EQ(SafeSave::ModeFor(old, 0666), 0604u) << std::oct << c.umask;
  }
  umask(before);
}

TEST(SafeSaveTest, FailuresLeaveTheOldFileAndNoTemporaryFile) {
  TemporaryFolder folder;
  EXPECT_THROW(SafeSave::Write(folder / "missing/prefs", "text"), Failure);
  EXPECT_EQ(Names(folder.Path()).size(), 0u);

  if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const auto file = folder.Write("locked/prefs", "old");
  chmod(file.parent_path().c_str(), 0500);
  EXPECT_THROW(SafeSave::Write(file, "new"), Failure);
  chmod(file.parent_path().c_str(), 0700);
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(Names(file.parent_path()).size(), 1u);
}

// A save through a symbolic link, written directly or through a buffer, changes
// the file the link names, wherever it is, and the link stays a link.
TEST(SafeSaveTest, ASaveThroughASymbolicLinkChangesItsTargetAndKeepsTheLink) {
  struct Case {
    const char* what;
    bool buffered;
    bool relative;
  };
  const Case cases[] = {
      {"written, absolute link", false, false},
      {"written, relative link", false, true},
      {"buffered, absolute link", true, false},
      {"buffered, relative link", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemporaryFolder folder;
    const auto real = folder.Write("real/notes.lrd", "old");
    chmod(real.c_str(), 0640);
    std::filesystem::create_directories(folder / "desk");
    const auto link = folder / "desk/link.lrd";
    std::filesystem::create_symlink(c.relative ? "../real/notes.lrd" : real.string(), link);
    if (c.buffered) {
      SafeSave::Buffer buffer(link, SafeSave::ModeFor(link, 0666));
      buffer.Text() = "new";
      buffer.Commit();
    } else {
      SafeSave::Write(link, "new", SafeSave::ModeFor(link, 0666));
    }
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(Contents(real), "new");
    EXPECT_EQ(ModeOf(real), 0640u);
    EXPECT_THAT(Names(folder / "desk"), testing::ElementsAre("link.lrd"));
    EXPECT_THAT(Names(folder / "real"), testing::ElementsAre("notes.lrd"));
  }
}

// Saves killed before their new file was put in place leave it behind: the next
// save of the same file removes those, and nothing that merely looks like one.
// Only names bearing the save's own mark go: a person's hidden files named after
// the document, of any other shape, stay.
TEST(SafeSaveTest, ASaveRemovesTheNewFilesThatKilledSavesOfTheSameFileLeft) {
  TemporaryFolder folder;
  const auto file = folder.Write("notes.lrd", "old");
  const std::vector<std::string> left{".notes.lrd.lorrimond-save-Ab3xYz",
                                      ".notes.lrd.lorrimond-save-000000"};
  const timespec earlier[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  for (const std::string& name : left) {
    folder.Write(name, "half a save");
    ASSERT_EQ(utimensat(AT_FDCWD, (folder / name).c_str(), earlier, 0), 0);
  }
  // Named almost the same, another document's, not a plain file, locked by a
  // save still running, or newer than this save (the last four named as ours).
  const std::string mark = ".notes.lrd.lorrimond-save-";
  const std::vector<std::string> kept{".notes.lrd.Ab3xYz",
                                      ".notes.lrd.backup",
                                      ".notes.lrd.000000",
                                      mark + "Ab3xY",
                                      mark + "Ab3xYzz",
                                      mark + "Ab-xYz",
                                      "notes.lrd.lorrimond-save-Ab3xYz",
                                      ".notes.lrd~",
                                      ".other.lrd.lorrimond-save-Ab3xYz",
                                      mark + "folder",
                                      mark + "linked",
                                      mark + "locked",
                                      mark + "future"};
  for (const std::string& name : kept) {
    if (name == mark + "folder") {
      std::filesystem::create_directory(folder / name);
    } else if (name == mark + "linked") {
      std::filesystem::create_symlink(folder / ".other.lrd.lorrimond-save-Ab3xYz", folder / name);
    } else {
      folder.Write(name, "not ours to remove");
      const bool future = name == mark + "future";
      const timespec when[2] = {{time(nullptr) + (future ? 3600 : -3600), 0},
                                {time(nullptr) + (future ? 3600 : -3600), 0}};
      ASSERT_EQ(utimensat(AT_FDCWD, (folder / name).c_str(), when, 0), 0);
    }
  }
  const int locked = open((folder / (mark + "locked")).c_str(), O_RDONLY | O_CLOEXEC);
  ASSERT_EQ(flock(locked, LOCK_EX), 0);

  SafeSave::Write(file, "new");
  close(locked);
  EXPECT_EQ(Contents(file), "new");
  std::vector<std::string> expected = kept;
  expected.push_back("notes.lrd");
  EXPECT_THAT(Names(folder.Path()), testing::UnorderedElementsAreArray(expected));
}

// The name a save of the file gives its new file: seen while a save runs.
std::string NewFileName(const std::filesystem::path& file) {
  const SafeSave::Buffer saving(file, 0600);
  for (const std::string& name : Names(file.parent_path())) {
    if (name != file.filename().string()) return name;
  }
  return {};
}

// Makes a file as a save killed before it finished leaves it: half written,
// an hour old.
void LeaveBehind(const std::filesystem::path& file) {
  std::ofstream(file) << "half a save";
  const timespec earlier[2] = {{time(nullptr) - 3600, 0}, {time(nullptr) - 3600, 0}};
  utimensat(AT_FDCWD, file.c_str(), earlier, 0);
}

// Documents whose long names begin alike each remove only what their own
// killed saves left; a file an older save of a long name left, whose name
// does not say whose it is, is kept by both.
TEST(SafeSaveTest, DocumentsWhoseLongNamesBeginAlikeRemoveOnlyTheirOwnLeftovers) {
  TemporaryFolder folder;
  const std::string common(236, 'n');
  const auto mine = folder.Write(common + " draft.lrd", "mine");
  const auto other = folder.Write(common + " final.lrd", "other");
  const std::string othersLeftover = NewFileName(other);
  ASSERT_FALSE(othersLeftover.empty());
  EXPECT_LE(othersLeftover.size(), 255u);
  LeaveBehind(folder / othersLeftover);
  const std::string olderCut = "." + common.substr(0, 200) + ".lorrimond-save-Ab3xYz";
  LeaveBehind(folder / olderCut);

  SafeSave::RemoveLeftovers(mine);
  SafeSave::Write(mine, "mine again");
  EXPECT_THAT(Names(folder.Path()), testing::UnorderedElementsAre(mine.filename(), other.filename(),
                                                                 othersLeftover, olderCut));
  SafeSave::RemoveLeftovers(other);
  EXPECT_THAT(Names(folder.Path()),
              testing::UnorderedElementsAre(mine.filename(), other.filename(), olderCut));
}

// A save's new file stays locked until it is in place: a document opened
// meanwhile, which removes what killed saves left, never takes it away from
// under the save.
TEST(SafeSaveTest, ANewFileIsNeverRemovedBeforeItIsInPlace) {
  TemporaryFolder folder;
  const auto file = folder.Write("notes.lrd", "old");
  std::atomic<bool> saving = true;
  std::thread opening([&] {
    while (saving) SafeSave::RemoveLeftovers(file);
  });
  int failed = 0;
  for (int save = 0; save < 600 && failed == 0; ++save) {
    try {
      SafeSave::Write(file, "save " + std::to_string(save));
    } catch (const Failure&) {
      ++failed;
    }
  }
  saving = false;
  opening.join();
  EXPECT_EQ(failed, 0);
  EXPECT_THAT(Names(folder.Path()), testing::ElementsAre("notes.lrd"));
}

// A stream through the buffer makes the whole file, over several blocks, only
// once committed; a failing write or a buffer dropped uncommitted leaves the old
// file as it was and no new one.
TEST(SafeSaveTest, ABufferMakesTheWholeFileOnlyWhenCommitted) {
  TemporaryFolder folder;
  const auto file = folder.Write("doc", "old");
  const std::string text = std::string(SafeSave::Buffer::kBlockSize * 2 + 5, 'x') + "end";
  {
    SafeSave::Buffer dropped(file, 0640);
    std::ostream out(&dropped);
    out << text;
  }
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(Names(folder.Path()).size(), 1u);
  {
    FullDisk full;
    SafeSave::Buffer failing(file, 0640);
    std::ostream out(&failing);
    out << text;
    EXPECT_THROW(failing.Commit(), Failure);
  }
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(Names(folder.Path()).size(), 1u);

  SafeSave::Buffer saving(file, 0640);
  std::ostream out(&saving);
  out << text << '!';
  saving.Commit();
  EXPECT_EQ(Contents(file), text + '!');
  EXPECT_EQ(ModeOf(file), 0640u);
  EXPECT_EQ(Names(folder.Path()).size(), 1u);
  EXPECT_THROW(SafeSave::Buffer(folder / "missing/doc", 0600), Failure);
}

// Saves reuse the blocks of the saves before them: a shorter file after a
// longer one holds nothing of the longer one's bytes.
TEST(SafeSaveTest, ABufferAfterAnotherWritesOnlyItsOwnText) {
  TemporaryFolder folder;
  const auto file = folder.Path() / "doc";
  const std::string longer(SafeSave::Buffer::kBlockSize + 100, 'x');
  for (const std::string& text : {longer, std::string("short"), std::string(), longer + "y"}) {
    SafeSave::Buffer saving(file, 0600);
    std::ostream out(&saving);
    out << text;
    saving.Commit();
    EXPECT_EQ(Contents(file), text);
  }
}

// The room a buffer is given is only room: texts shorter and longer than it,
// and one with none given, are written whole and alone.
TEST(SafeSaveTest, ABufferWritesItsTextWhateverRoomItWasGiven) {
  TemporaryFolder folder;
  const auto file = folder.Path() / "doc";
  const std::string longer(SafeSave::Buffer::kBlockSize * 3 + 7, 'y');
  struct Case {
    std::size_t room;
    std::string text;
  };
  const Case cases[] = {{0, "short"}, {5, longer}, {longer.size() * 2, "tiny"}, {1, ""}};
  for (const Case& c : cases) {
    SafeSave::Buffer saving(file, 0600, c.room);
    std::ostream out(&saving);
    out << c.text;
    saving.Commit();
    EXPECT_EQ(Contents(file), c.text) << c.room;
  }
}

// Text drained to the file block by block as it is made ends up whole and in
// order, whatever pieces it came in; the old file stays as it was until the
// commit, through a buffer dropped after draining and through a write that
// fails while draining.
TEST(SafeSaveTest, ABufferDrainedAsItGoesMakesTheWholeFileOnlyWhenCommitted) {
  TemporaryFolder folder;
  const auto file = folder.Write("doc", "old");
  const std::size_t block = SafeSave::Buffer::kBlockSize;
  struct Case {
    std::size_t piece;
    std::size_t pieces;
  };
  const Case cases[] = {{1000, 0}, {1000, 3}, {block - 1, 4}, {block, 3}, {block * 2 + 17, 2}};
  for (const Case& c : cases) {
    std::string expected;
    auto fill = [&](SafeSave::Buffer& saving) {
      for (std::size_t i = 0; i < c.pieces; ++i) {
        const std::string piece(c.piece, char('a' + i % 26));
        saving.Text() += piece;
        expected += piece;
        saving.Drain();
      }
    };
    {
      SafeSave::Buffer dropped(file, 0640);
      expected.clear();
      fill(dropped);
    }
    EXPECT_EQ(Contents(file), "old") << c.piece;
    EXPECT_EQ(Names(folder.Path()).size(), 1u) << c.piece;

    SafeSave::Buffer saving(file, 0640);
    expected.clear();
    fill(saving);
    saving.Text() += "end";
    saving.Commit();
    EXPECT_EQ(Contents(file), expected + "end") << c.piece << " x " << c.pieces;
    EXPECT_EQ(Names(folder.Path()).size(), 1u) << c.piece;
    SafeSave::Write(file, "old");
  }

  {
    FullDisk full;
    SafeSave::Buffer failing(file, 0640);
    failing.Text().assign(block, 'z');
    EXPECT_THROW(failing.Drain(), Failure);
  }
  EXPECT_EQ(Contents(file), "old");
  EXPECT_EQ(Names(folder.Path()).size(), 1u);
}

}  // namespace
