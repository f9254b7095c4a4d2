/*
 * Exercises SFile, a reference to a file or folder that carries a path, a validity, a last error
 * and possibly an open descriptor, against real files below the root of an isolated user. The
 * tests put files in place through the fixture, build references with SFile::At or from slash and
 * colon texts, act on them, and then compare the reference's own answers with what is on disk.
 * Results are either SFile's own codes or plain errno values such as ENOTEMPTY, and the tests pin
 * down which one a caller gets. NotAFile, the null reference, and FileExchange, the swap by links,
 * are covered here too.
 */
#include "foundation/files/SFile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "foundation/files/ColonPath.h"
#include "foundation/files/FileExchange.h"
#include "support/Contents.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;

// Write puts a file in place, making folders on the way, and returns its full path. Path merely
// names a place and creates nothing, so the tests use it for files that must be missing.
class SFileTest : public testing::Test {
 protected:
  fs::path Write(const fs::path& relative, const std::string& content) {
    return user_.Root().Write(relative, content);
  }
  fs::path Path(const fs::path& relative) const { return user_.Root() / relative; }
  static std::string Content(const fs::path& file) { return Contents(file); }

  IsolatedUser user_;
};

TEST_F(SFileTest, ValidityFollowsTheFoldersOnTheWay) {
  const fs::path existing = Write("docs/a.txt", "a");
  SFile present = SFile::At(existing);
  EXPECT_TRUE(present.IsValid());
  EXPECT_TRUE(present.Exists());
  EXPECT_EQ(present.UnixPath(), existing.string());

  // A missing last name leaves the reference valid, with kFileNotFound as its error, so that the
  // file can still be created there. A missing folder on the way, as in "nowhere" below, makes it
  // invalid. The path is kept in both cases.
  SFile missing = SFile::At(Path("docs/missing.txt"));
  EXPECT_TRUE(missing.IsValid());
  EXPECT_EQ(missing.Error(), SFile::kFileNotFound);
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.UnixPath(), Path("docs/missing.txt").string());

  SFile lost = SFile::At(Path("nowhere/missing.txt"));
  EXPECT_FALSE(lost.IsValid());
  EXPECT_EQ(lost.Error(), SFile::kFolderNotFound);
  EXPECT_FALSE(lost.Exists());

  // The text constructor keeps a path it cannot reach, so an invalid reference can still report
  // what was asked for.
  const std::string text = Path("nowhere/missing.txt").string();
  EXPECT_EQ(SFile(text).UnixPath(), text);
  EXPECT_FALSE(SFile(text).IsValid());
}

TEST_F(SFileTest, EmptyTextAndParentGiveTheHoldingFolder) {
  const fs::path file = Write("docs/a.txt", "a");
  SFile reference = SFile::At(file);
  // Parent returns a new reference and leaves this one as it was, whereas Set with an empty text
  // moves the reference itself to the folder that holds it.
  const SFile parent = reference.Parent();
  EXPECT_EQ(parent.UnixPath(), Path("docs").string());
  EXPECT_TRUE(parent.IsDirectory());
  EXPECT_EQ(reference.UnixPath(), file.string());
  EXPECT_EQ(reference.Set(""), SFile::kNoError);
  EXPECT_EQ(reference, parent);
  EXPECT_EQ(reference.Name(), "docs");
}

TEST_F(SFileTest, SetTakesTextsInTheHoldingFolder) {
  Write("docs/sub/b.txt", "b");
  SFile reference = SFile::At(Write("docs/a.txt", "a"));
  // The text is resolved in the folder that holds the current file: from docs/a.txt, ":sub:b.txt"
  // gives docs/sub/b.txt.
  EXPECT_EQ(reference.Set(":sub:b.txt"), SFile::kNoError);
  EXPECT_EQ(reference.UnixPath(), Path("docs/sub/b.txt").string());
  // The holding folder is now docs/sub, so the double colon climbs one level, back to docs.
  reference.Set("::a.txt");
  EXPECT_EQ(reference.UnixPath(), Path("docs/a.txt").string());
  EXPECT_EQ(reference.Set("new.txt"), SFile::kFileNotFound);
  EXPECT_TRUE(reference.IsValid());
  EXPECT_EQ(reference.UnixPath(), Path("docs/new.txt").string());
  // The reference becomes invalid, but its path is still worked out from the old holding folder.
  EXPECT_EQ(reference.Set(":gone:x.txt"), SFile::kFolderNotFound);
  EXPECT_FALSE(reference.IsValid());
  EXPECT_EQ(reference.UnixPath(), Path("docs/gone/x.txt").string());
  // ".." is not accepted as a name in a colon path. Nothing is resolved then, and the raw text
  // becomes the path.
  EXPECT_EQ(reference.Set(":..:x"), SFile::kParameterError);
  EXPECT_EQ(reference.UnixPath(), ":..:x");
}

TEST_F(SFileTest, SetKeepsAReferenceThatWasNotValidSo) {
  // A default reference starts out invalid, and Set does not change that even when it finds the
  // file. The returned code reports the success here; IsValid and Exists stay false.
  SFile reference;
  EXPECT_EQ(reference.Set(Write("a.txt", "a").string()), SFile::kNoError);
  EXPECT_FALSE(reference.IsValid());
  EXPECT_FALSE(reference.Exists());
}

TEST_F(SFileTest, ColonFullPathReadsBackToTheSameFile) {
  const fs::path file = Write("docs/a b.txt", "a");
  const SFile reference = SFile::At(file);
  EXPECT_EQ(reference.FullPath(), ColonPath::FromPosix(file, false));
  // The colon path of a folder ends in a colon.
  EXPECT_TRUE(reference.Parent().FullPath().ends_with(":docs:"));
  // Reading the path back has to lead to the same file, blank in the name included.
  const SFile back(reference.FullPath());
  EXPECT_TRUE(back.Exists());
  EXPECT_EQ(back, reference);
}

TEST_F(SFileTest, PathConstructorLooksInTheHomeFolder) {
  // A text that does not start at a root is looked up in the home folder, in colon and in slash
  // spelling alike. A full path is taken as it stands.
  const fs::path notes = Write("home/Documents/Notes.lrd", "n");
  EXPECT_EQ(SFile(":Documents:Notes.lrd").UnixPath(), notes.string());
  EXPECT_EQ(SFile("Documents/Notes.lrd").UnixPath(), notes.string());
  EXPECT_TRUE(SFile(notes.string()).Exists());
}

TEST_F(SFileTest, PathsBelowAnotherUsersHomeAreFoundInTheCurrentOne) {
  const fs::path notes = Write("home/Documents/Notes.lrd", "n");
  // The three spellings name a home that is not the current user's. What follows the user name,
  // Documents/Notes.lrd, is looked up in the current home instead.
  for (const char* text :
       {"Macintosh HD:Users:olduser:Documents:Notes.lrd", "/Users/olduser/Documents/Notes.lrd",
        "/home/no-such-user-here/Documents/Notes.lrd"}) {
    const SFile found(text);
    EXPECT_TRUE(found.Exists()) << text;
    EXPECT_EQ(found.UnixPath(), notes.string()) << text;
  }
  // Without the file the lookup in the current home finds nothing, and the result is invalid, not
  // a valid reference to a missing name there.
  fs::remove(notes);
  EXPECT_FALSE(SFile("Macintosh HD:Users:olduser:Documents:Notes.lrd").IsValid());
}

TEST_F(SFileTest, SetRelativeTakesThePathInsideTheFolder) {
  fs::create_directories(Path("badges"));
  const fs::path star = Write("badges/Star.png", "png");
  // SetRelative takes the name inside the referenced folder itself, while Set above takes it in
  // the folder that holds the file.
  SFile folder = SFile::At(Path("badges"));
  EXPECT_EQ(folder.SetRelative("Star.png"), SFile::kNoError);
  EXPECT_EQ(folder.UnixPath(), star.string());

  // An empty reference offers no folder to look in, so a name is refused. An empty text asks for
  // nothing and succeeds without changing the path.
  SFile nothing;
  EXPECT_EQ(nothing.SetRelative("Star.png"), SFile::kParameterError);
  EXPECT_FALSE(nothing.Exists());
  EXPECT_EQ(nothing.SetRelative(""), SFile::kNoError);
  EXPECT_EQ(nothing.UnixPath(), "");
}

TEST_F(SFileTest, RenamedReferenceActsOnTheNewName) {
  SFile reference = SFile::At(Write("old.txt", "content"));
  // The reference follows its file to the new name, so the Delete below removes new.txt.
  EXPECT_EQ(reference.Rename("new.txt"), SFile::kNoError);
  EXPECT_TRUE(reference.Exists());
  EXPECT_EQ(reference.Name(), "new.txt");
  EXPECT_EQ(reference.UnixPath(), Path("new.txt").string());
  EXPECT_FALSE(fs::exists(Path("old.txt")));
  EXPECT_EQ(reference.Delete(), SFile::kNoError);
  EXPECT_FALSE(fs::exists(Path("new.txt")));
}

TEST_F(SFileTest, RenameNeverReplacesAnotherFile) {
  SFile reference = SFile::At(Write("a.txt", "a"));
  Write("b.txt", "b");
  // POSIX rename would silently replace an existing b.txt, so the taken name has to be refused;
  // both contents are checked to show that nothing moved.
  EXPECT_EQ(reference.Rename("b.txt"), SFile::kDuplicateName);
  EXPECT_EQ(Content(Path("a.txt")), "a");
  EXPECT_EQ(Content(Path("b.txt")), "b");
  for (const char* bad : {"", ".", "..", "x/y", "../escape"}) {
    EXPECT_EQ(reference.Rename(bad), SFile::kParameterError) << bad;
  }
  // The length is given because a string built from the bare literal would end at the NUL and test
  // just "a". After all these refusals the reference must still name a.txt.
  EXPECT_EQ(reference.Rename(std::string("a\0b", 3)), SFile::kParameterError);
  EXPECT_EQ(reference.UnixPath(), Path("a.txt").string());
}

TEST_F(SFileTest, TextFilesByKindAndName) {
  // The content alone does not decide: data.tsv holds readable text and still counts as no text
  // file, while README counts without an extension and notes.txt.bak counts in spite of its last
  // one.
  struct Case {
    const char* name;
    const char* content;
    bool text;
  } const cases[] = {
      {"data.tsv", "a\tb", false},       {"README", "read me", true},
      {"page.html", "<html>", true},     {"notes.txt.bak", "n", true},
      {"picture.png", "\x89PNG", false}, {"scheme.lrc", "<colors/>", true},
      {"notes.text", "n", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SFile::At(Write(c.name, c.content)).IsTextFile(), c.text) << c.name;
  }
  // A name ending in .txt is not enough when the file is missing, and a folder does not count
  // either.
  EXPECT_FALSE(SFile::At(Path("missing.txt")).IsTextFile());
  fs::create_directories(Path("folder"));
  EXPECT_FALSE(SFile::At(Path("folder")).IsTextFile());
}

TEST_F(SFileTest, ExtensionIsThePartAfterTheLastDot) {
  // None of these files exists, so the answers come from the names alone. The last dot decides:
  // archive.tar.gz gives "gz", and scheme.lrc.bak is no colors file. Case is ignored, as OPML
  // shows.
  EXPECT_EQ(SFile::At(Path("archive.tar.gz")).Extension(), "gz");
  EXPECT_EQ(SFile::At(Path("README")).Extension(), "");
  EXPECT_TRUE(SFile::At(Path("outline.OPML")).IsOPMLFile());
  EXPECT_TRUE(SFile::At(Path("map.mm")).IsFreemindFile());
  EXPECT_TRUE(SFile::At(Path("scheme.lrc")).IsColorsFile());
  EXPECT_FALSE(SFile::At(Path("scheme.lrc.bak")).IsColorsFile());
}

TEST_F(SFileTest, KindCodesComeFromExtensionAndContent) {
  const SFile document = SFile::At(Write("Notes.lrd", "<?xml"));
  EXPECT_TRUE(document.IsMyDocument());
  EXPECT_EQ(document.GetType(), MakeFourCharCode("Tovr"));
  // This file has no extension and is recognized by its content. Blanks before the first word and
  // inside the parentheses do not matter, but the word has to match whole: "WebFarmer(" below is
  // refused.
  const SFile bookmarks = SFile::At(Write("links", "  WebFarm( 1 )\nAcorn[ ]"));
  EXPECT_TRUE(bookmarks.IsWebTambletFile());
  EXPECT_FALSE(bookmarks.IsMyDocument());
  EXPECT_FALSE(SFile::At(Write("other", "WebFarmer( ")).IsWebTambletFile());
  // For a missing file the extension does not help: the creator is unknown, the reference notes
  // kFileNotFound, and it is not taken for a document.
  const SFile missing = SFile::At(Path("missing.lrd"));
  EXPECT_EQ(missing.GetCreator(), MakeFourCharCode("????"));
  EXPECT_EQ(missing.Error(), SFile::kFileNotFound);
  EXPECT_FALSE(missing.IsMyDocument());
  EXPECT_FALSE(document.IsStationeryFile());
}

TEST_F(SFileTest, OpenFileOperations) {
  SFile file = SFile::At(Path("data.bin"));
  // Without an open file these three calls fail with kNotPossible; none of them opens the file by
  // itself.
  EXPECT_EQ(file.Write("x"), SFile::kNotPossible);
  EXPECT_EQ(file.Truncate(), SFile::kNotPossible);
  EXPECT_EQ(file.Close(), SFile::kNotPossible);
  // Opening for writing does not create the file, so CreateFile has to come first.
  EXPECT_EQ(file.Open(SFile::kWritePermission), SFile::kFileNotFound);
  ASSERT_EQ(file.CreateFile(0, 0), SFile::kNoError);
  ASSERT_EQ(file.Open(SFile::kWritePermission), SFile::kNoError);
  EXPECT_GE(file.get_fref(), 0);
  EXPECT_EQ(file.Write("hello world"), SFile::kNoError);
  EXPECT_EQ(file.Close(), SFile::kNoError);
  EXPECT_EQ(file.get_fref(), -1);
  EXPECT_EQ(file.GetLength(), 11);

  ASSERT_EQ(file.Open(SFile::kReadPermission), SFile::kNoError);
  char buffer[32] = {};
  // The count works in both directions: the bytes wanted on entry, the bytes read on return.
  std::int64_t count = 5;
  EXPECT_EQ(file.ReadBuffer(count, buffer), SFile::kNoError);
  EXPECT_EQ(std::string(buffer, 5), "hello");
  count = sizeof buffer;
  // 32 bytes are asked for, but 5 of the 11 have been read, so 6 remain. The end of file is
  // reported, yet the buffer and the count are still valid for those 6.
  EXPECT_EQ(file.ReadBuffer(count, buffer), SFile::kEndOfFile);
  EXPECT_EQ(count, 6);
  EXPECT_EQ(std::string(buffer, 6), " world");
  // The descriptor was opened for reading, so the system refuses the write and its EBADF is passed
  // on unchanged.
  EXPECT_EQ(file.Write("x"), EBADF);

  // The file is still open for reading here; opening it again needs no Close before.
  ASSERT_EQ(file.Open(SFile::kReadWritePermission), SFile::kNoError);
  // Without the truncation, "new" would overwrite the first three bytes and leave "newlo world".
  EXPECT_EQ(file.Truncate(), SFile::kNoError);
  EXPECT_EQ(file.Write("new"), SFile::kNoError);
  EXPECT_EQ(file.Close(), SFile::kNoError);
  EXPECT_EQ(Content(Path("data.bin")), "new");

  fs::create_directories(Path("folder"));
  SFile folder = SFile::At(Path("folder"));
  // A folder is refused with EISDIR, and no descriptor stays behind.
  EXPECT_EQ(folder.Open(SFile::kReadPermission), EISDIR);
  EXPECT_EQ(folder.get_fref(), -1);
  EXPECT_EQ(file.Open(7), SFile::kParameterError);
}

TEST_F(SFileTest, CopiesAndAssignmentLeaveTheOpenFileAlone) {
  SFile file = SFile::At(Write("a.txt", "a"));
  ASSERT_EQ(file.Open(SFile::kReadPermission), SFile::kNoError);
  // A copy takes over the path but not the descriptor, so the two references do not share an open
  // file.
  SFile copy(file);
  EXPECT_EQ(copy.get_fref(), -1);
  EXPECT_EQ(copy.Error(), SFile::kNoError);
  EXPECT_EQ(copy, file);
  // Assignment gives the reference a new path and leaves it without an open file.
  file = SFile::At(Path("b.txt"));
  EXPECT_EQ(file.get_fref(), -1);
  EXPECT_EQ(file.UnixPath(), Path("b.txt").string());
}

TEST_F(SFileTest, ReadGivesTheWholeFile) {
  // The NUL near the start would expose a read that treats the content as a C string, and the
  // different last byte one that loses the end of a large file.
  std::string content(200000, 'x');
  content[7] = '\0';
  content.back() = 'z';
  EXPECT_EQ(SFile::At(Write("big.bin", content)).Read(), content);
  EXPECT_EQ(SFile::At(Write("empty", "")).Read(), "");
  // Read returns the content and has no code to report a failure with, so a missing file has to
  // throw.
  try {
    SFile::At(Path("missing")).Read();
    FAIL() << "reading a missing file must throw";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

TEST_F(SFileTest, ReferencesToTheSameFileAreEqual) {
  const fs::path file = Write("docs/a.txt", "a");
  EXPECT_EQ(SFile::At(file), SFile(file.string()));
  EXPECT_EQ(SFile::At(file), SFile(ColonPath::FromPosix(file, false)));
  // Dot segments are resolved before the comparison. The last check shows that equality also works
  // for a file that does not exist.
  EXPECT_EQ(SFile::At(file), SFile::At(Path("docs/../docs/./a.txt")));
  EXPECT_NE(SFile::At(file), SFile::At(Path("docs/b.txt")));
  EXPECT_EQ(SFile::At(Path("docs/m.txt")), SFile(Path("docs/m.txt").string()));
}

TEST_F(SFileTest, CreateDirectoryOnAnExistingFolderSucceeds) {
  SFile folder = SFile::At(Path("made"));
  std::int64_t id = 0, again = 0;
  EXPECT_EQ(folder.CreateDirectory(&id), SFile::kNoError);
  EXPECT_NE(id, 0);
  // Creating a folder that exists counts as success and reports the id of the same folder. A plain
  // file under that name is an error.
  EXPECT_EQ(folder.CreateDirectory(&again), SFile::kNoError);
  EXPECT_EQ(again, id);
  SFile file = SFile::At(Write("plain", "p"));
  EXPECT_EQ(file.CreateDirectory(), SFile::kDuplicateName);
  // Just the last folder of a path is made; missing folders above it are not.
  EXPECT_EQ(SFile::At(Path("no/such/folder")).CreateDirectory(), SFile::kFolderNotFound);
}

TEST_F(SFileTest, CreateAndDelete) {
  SFile file = SFile::At(Path("new.txt"));
  EXPECT_EQ(file.CreateFile(0, 0), SFile::kNoError);
  EXPECT_TRUE(file.Exists());
  EXPECT_EQ(file.CreateFile(0, 0), SFile::kDuplicateName);
  EXPECT_EQ(file.Delete(), SFile::kNoError);
  EXPECT_EQ(file.Delete(), SFile::kFileNotFound);
  EXPECT_EQ(SFile::At(Path("none/x.txt")).CreateFile(0, 0), SFile::kFolderNotFound);

  Write("full/inside.txt", "i");
  // Delete does not empty a folder: one with content is kept and ENOTEMPTY comes back, an empty
  // one is removed.
  EXPECT_EQ(SFile::At(Path("full")).Delete(), ENOTEMPTY);
  fs::create_directories(Path("empty"));
  EXPECT_EQ(SFile::At(Path("empty")).Delete(), SFile::kNoError);

  // The static CreateFile differs from the method above, which refuses an existing name. It
  // accepts inside.txt and empties it, from one byte to length 0.
  const SFile made = SFile::CreateFile(SFile::At(Path("full")), "inside.txt");
  EXPECT_TRUE(made.Exists());
  EXPECT_EQ(made.GetLength(), 0);
  EXPECT_FALSE(SFile::CreateFile(SFile::At(Path("full")), "../escape.txt").IsValid());
  EXPECT_FALSE(fs::exists(Path("escape.txt")));
}

TEST_F(SFileTest, NullReference) {
  const fs::path file = Write("keep.txt", "keep");
  NotAFile none;
  EXPECT_EQ(none.Name(), "not a file");
  EXPECT_EQ(none.FullPath(), "not a file");
  EXPECT_FALSE(none.Exists());
  EXPECT_FALSE(none.IsValid());
  EXPECT_FALSE(none.IsDirectory());
  EXPECT_EQ(none.GetLength(), 0);
  EXPECT_EQ(none.Delete(), SFile::kNotPossible);
  // Assigning a real file to a NotAFile does not turn it into one: it keeps its name and
  // designates nothing.
  none = SFile::At(file);
  EXPECT_FALSE(none.Exists());
  EXPECT_EQ(none.Name(), "not a file");
  EXPECT_FALSE(none.Parent().IsValid());

  NotAFile fromFile(SFile::At(file));
  EXPECT_FALSE(fromFile.Exists());
  // The null reference was built from a file that exists, so Delete has to refuse without touching
  // it. The check on the disk below confirms that.
  EXPECT_EQ(fromFile.Delete(), SFile::kNotPossible);
  EXPECT_EQ(fromFile.Open(SFile::kReadPermission), SFile::kParameterError);
  EXPECT_TRUE(fs::exists(file));

  // The object is sliced to a plain SFile here, which has to stay invalid and without a path.
  const SFile copy = NotAFile();
  EXPECT_FALSE(copy.IsValid());
  EXPECT_FALSE(copy.Exists());
  EXPECT_EQ(copy.UnixPath(), "");
}

TEST_F(SFileTest, TheNullReferenceSurvivesCopying) {
  const fs::path file = Write("keep.txt", "keep");
  // Five ways to end up with the null reference. The pairs hold plain SFile objects, so the null
  // state has to live in SFile itself and not in the type NotAFile.
  const std::vector<std::pair<std::string, SFile>> results = {
      {"a copy", SFile(NotAFile())},
      {"a missing path", SFile::FromPath(Path("missing.txt").string())},
      {"an empty path", SFile::FromPath("")},
      {"no name inside a folder", SFile::Inside(SFile::At(Path("docs")), "/")},
      {"a file in no folder", SFile::CreateFile(SFile(), "new.txt")},
  };
  for (const auto& [what, result] : results) {
    // One more copy is made, since the state has to survive each copy and not just the first.
    SFile copy = result;
    EXPECT_EQ(copy.Name(), "not a file") << what;
    EXPECT_EQ(copy.FullPath(), "not a file") << what;
    EXPECT_FALSE(copy.Exists()) << what;
    EXPECT_EQ(copy.Delete(), SFile::kNotPossible) << what;
    EXPECT_FALSE(copy.Parent().IsValid()) << what;
  }

  // In a plain SFile the null state is not permanent. Assignment or SetLocation gives it a real
  // file, unlike an object declared as NotAFile.
  SFile reused = SFile::FromPath("");
  reused = SFile::At(file);
  EXPECT_TRUE(reused.Exists());
  EXPECT_EQ(reused.Name(), "keep.txt");
  SFile relocated = SFile::FromPath("");
  EXPECT_EQ(relocated.SetLocation(file), SFile::kNoError);
  EXPECT_EQ(relocated.Name(), "keep.txt");
  EXPECT_TRUE(fs::exists(file));
}

TEST_F(SFileTest, ExchangeSwapsContentsAndReferences) {
  SFile target = SFile::At(Write("Notes.lrd", "old"));
  SFile temporary = SFile::At(Write("Lorrimond temp.lrd", "new"));
  // The references swap along with the contents: temporary now names Notes.lrd with the new
  // content, and target names the file with the old one. That is why deleting target below removes
  // the old version and keeps the new.
  ASSERT_EQ(temporary.ExchangeFiles(target), SFile::kNoError);
  EXPECT_EQ(Content(Path("Notes.lrd")), "new");
  EXPECT_EQ(Content(Path("Lorrimond temp.lrd")), "old");
  EXPECT_EQ(temporary.UnixPath(), Path("Notes.lrd").string());
  EXPECT_EQ(target.UnixPath(), Path("Lorrimond temp.lrd").string());
  EXPECT_EQ(target.Delete(), SFile::kNoError);
  EXPECT_EQ(fs::directory_entry(Path("Notes.lrd")).exists(), true);
  EXPECT_FALSE(fs::exists(Path("Lorrimond temp.lrd")));
}

TEST_F(SFileTest, ExchangeWithAMissingFileGivesItTheName) {
  SFile target = SFile::At(Path("Notes.lrd"));
  SFile temporary = SFile::At(Write("temp.lrd", "new"));
  // With no file to swap with, the temporary file simply takes the name, and target is left
  // designating nothing that exists.
  ASSERT_EQ(temporary.ExchangeFiles(target), SFile::kNoError);
  EXPECT_EQ(Content(Path("Notes.lrd")), "new");
  EXPECT_EQ(temporary.UnixPath(), Path("Notes.lrd").string());
  EXPECT_FALSE(target.Exists());

  SFile gone = SFile::At(Path("gone.lrd"));
  // The file that is to give its content must exist; if not, the other one stays unchanged. An
  // exchange with itself is refused.
  EXPECT_EQ(gone.ExchangeFiles(temporary), SFile::kFileNotFound);
  EXPECT_EQ(Content(Path("Notes.lrd")), "new");
  EXPECT_EQ(temporary.ExchangeFiles(temporary), SFile::kParameterError);
}

TEST_F(SFileTest, ExchangeFallbackKeepsBothContents) {
  const fs::path a = Write("a.txt", "A");
  const fs::path b = Write("b.txt", "B");
  // ByLinks returns 0 or an errno value, not one of SFile's codes.
  EXPECT_EQ(FileExchange::ByLinks(a, b), 0);
  EXPECT_EQ(Content(a), "B");
  EXPECT_EQ(Content(b), "A");
  // A leftover intermediate name from the swap would raise this count.
  EXPECT_EQ(std::distance(fs::directory_iterator(user_.Root().Path()), fs::directory_iterator()),
            10);  // the eight folders of the isolated user and the two files
  // Whichever side is missing, the file that does exist must keep its name and content.
  EXPECT_EQ(FileExchange::ByLinks(Path("missing"), b), ENOENT);
  EXPECT_EQ(Content(b), "A");
  EXPECT_EQ(FileExchange::ByLinks(a, Path("missing")), ENOENT);
  EXPECT_EQ(Content(a), "B");
}

TEST_F(SFileTest, CopyToReplacesOnlyWithAFinishedCopy) {
  const fs::path source = Write("a.txt", "fresh");
  Write("out/a.txt", "stale");
  SFile file = SFile::At(source);
  EXPECT_EQ(file.CopyTo(SFile::At(Path("out"))), SFile::kNoError);
  EXPECT_EQ(Content(Path("out/a.txt")), "fresh");
  // One entry means that the old file was replaced and no intermediate copy stayed beside it.
  EXPECT_EQ(Names(Path("out")).size(), 1u);
  EXPECT_EQ(file.CopyTo(SFile::At(Path("missing"))), SFile::kFolderNotFound);
  // The destination has to be a folder; an existing file there is reported like a missing folder.
  EXPECT_EQ(file.CopyTo(SFile::At(Path("out/a.txt"))), SFile::kFolderNotFound);
  EXPECT_EQ(SFile::At(Path("missing.txt")).CopyTo(SFile::At(Path("out"))), SFile::kFileNotFound);
}

TEST_F(SFileTest, CopyToCopiesFoldersWhole) {
  Write("tree/one.txt", "1");
  Write("tree/deep/two.txt", "2");
  // This file lies in an older folder of the same name. It has to be gone afterwards, because the
  // copy replaces that folder and does not merge with it.
  Write("out/tree/stale.txt", "s");
  SFile tree = SFile::At(Path("tree"));
  EXPECT_EQ(tree.CopyTo(SFile::At(Path("out"))), SFile::kNoError);
  EXPECT_EQ(Content(Path("out/tree/deep/two.txt")), "2");
  EXPECT_FALSE(fs::exists(Path("out/tree/stale.txt")));
  EXPECT_EQ(Names(Path("out")).size(), 1u);
  // A folder copied into its own subfolder would have to contain itself, so this is refused.
  EXPECT_EQ(tree.CopyTo(SFile::At(Path("tree/deep"))), SFile::kParameterError);
}

TEST_F(SFileTest, CopyFilesFollowsTheDepth) {
  Write("src/one.txt", "1");
  Write("src/.hidden", "h");
  Write("src/sub/two.txt", "2");
  Write("src/sub/subsub/three.txt", "3");
  fs::create_directories(Path("shallow"));
  fs::create_directories(Path("deep"));
  SFile source = SFile::At(Path("src"));
  // CopyFiles copies what the folder holds, not the folder itself, and skips hidden names. Depth 0
  // takes the files at the top and makes the subfolders empty; depth 1 goes one level further, so
  // two.txt is copied and subsub stays empty.
  EXPECT_EQ(source.CopyFiles(SFile::At(Path("shallow")), 0), SFile::kNoError);
  EXPECT_TRUE(fs::exists(Path("shallow/one.txt")));
  EXPECT_FALSE(fs::exists(Path("shallow/.hidden")));
  EXPECT_TRUE(fs::is_directory(Path("shallow/sub")));
  EXPECT_TRUE(fs::is_empty(Path("shallow/sub")));
  EXPECT_EQ(source.CopyFiles(SFile::At(Path("deep")), 1), SFile::kNoError);
  EXPECT_TRUE(fs::exists(Path("deep/sub/two.txt")));
  EXPECT_TRUE(fs::is_empty(Path("deep/sub/subsub")));
  EXPECT_EQ(source.CopyFiles(SFile::At(Path("nowhere")), 1), SFile::kFolderNotFound);
}

TEST_F(SFileTest, LockedMeansNotWritable) {
  const fs::path file = Write("a.txt", "a");
  SFile reference = SFile::At(file);
  EXPECT_FALSE(reference.IsLocked());
  // Taking away the write permission is what locks the file. A missing file cannot be written
  // either, but does not count as locked.
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(reference.IsLocked());
  EXPECT_TRUE(reference.IsReadOnly());
  EXPECT_FALSE(SFile::At(Path("missing")).IsLocked());
}

TEST_F(SFileTest, AccessRightsArePermissionBits) {
  SFile file = SFile::At(Write("a.txt", "a"));
  // The process sets its own user and group, which needs no special privilege.
  EXPECT_EQ(file.SetAccessRights(long(getuid()), long(getgid()), 0640), SFile::kNoError);
  long owner = -1, group = -1, rights = -1;
  EXPECT_EQ(file.GetAccessRights(owner, group, rights), SFile::kNoError);
  EXPECT_EQ(owner, long(getuid()));
  // The rights are the permission bits alone, without the file type that st_mode also holds. A
  // missing file gives the plain ENOENT below, not kFileNotFound.
  EXPECT_EQ(rights, 0640);
  EXPECT_EQ(SFile::At(Path("missing")).GetAccessRights(owner, group, rights), ENOENT);
}

TEST_F(SFileTest, SymbolicLinksResolveToTheirLastTarget) {
  const fs::path file = Write("target.txt", "t");
  fs::create_symlink(file, Path("link1"));
  fs::create_symlink(Path("link1"), Path("link2"));
  fs::create_symlink(Path("gone"), Path("dangling"));
  // The chain is followed to its end: link2 leads to link1, which leads to target.txt. A plain
  // file resolves to itself, and a link whose target is missing stays the link.
  EXPECT_EQ(SFile::At(Path("link2")).ResolveAliasFile().UnixPath(), file.string());
  EXPECT_EQ(SFile::At(file).ResolveAliasFile().UnixPath(), file.string());
  EXPECT_EQ(SFile::At(Path("dangling")).ResolveAliasFile().UnixPath(), Path("dangling").string());
}

TEST_F(SFileTest, ModificationDateIsLocalWallClockTime) {
  const fs::path file = Write("a.txt", "a");
  // 2021-07-04 16:30:00 GMT is 12:30 in New York, in summer time.
  const timespec times[2] = {{1625416200, 0}, {1625416200, 0}};
  // utimensat sets the access time and the modification time; the second entry is the one read
  // back here.
  ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
  const DateTimeRec date = SFile::At(file).LastModified().GetDateTimeRec();
  EXPECT_EQ(date.year, 2021);
  EXPECT_EQ(date.month, 7);
  EXPECT_EQ(date.day, 4);
  // Summer time is four hours behind GMT, so 16:30 becomes 12:30; the winter offset of five hours
  // would give 11. The check needs the New York zone to be in force.
  EXPECT_EQ(date.hour, 12);
  EXPECT_EQ(date.minute, 30);
  // A missing file has no date, which is reported as "never" and not as some early date.
  EXPECT_TRUE(SFile::At(Path("missing")).LastModified().IsNever());
  EXPECT_TRUE(NotAFile().LastModified().IsNever());
}

TEST_F(SFileTest, LengthOfWhatCannotBeRead) {
  SFile missing = SFile::At(Path("missing"));
  // A length of 0 also fits an empty file, so the error is what tells the two apart.
  EXPECT_EQ(missing.GetLength(), 0);
  EXPECT_EQ(missing.Error(), SFile::kFileNotFound);
  EXPECT_EQ(missing.SetCreator(MakeFourCharCode("Tovr")), SFile::kFileNotFound);
  EXPECT_EQ(SFile::At(Write("a", "abc")).SetType(MakeFourCharCode("TEXT")), SFile::kNoError);
}
