/*
 * Checks how DirectoryList turns a folder into a FileList and what can be done with the result.
 * The fixture builds a small tree in an isolated user's folder; tests list it, filter it, copy it
 * and show it in a menu. Filters change the list in place and add up, whereas the setting for
 * hidden names counts only at the next Scan. Links are judged by where they lead, unless the
 * caller asks for them to be followed.
 */
#include "foundation/files/DirectoryList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/RecordingMenu.h"
#include "foundation/files/WellKnownFolders.h"
#include "support/Contents.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class DirectoryListTest : public testing::Test {
 protected:
  DirectoryListTest() {
    for (const char* name : {"b.txt", "a.lrd", ".hidden", "c.html.bak", "d.lrc", "sub/inner.txt",
                             "sub/deeper/deepest.txt"}) {
      // Each file holds its own relative name, so a copied file reveals which one it came from.
      Write("listed/" + std::string(name), name);
    }
  }

  fs::path Write(const std::string& relative, const std::string& content) {
    return user_.Root().Write(relative, content);
  }
  fs::path Path(const std::string& relative) const { return user_.Root() / relative; }
  static std::vector<std::string> Names(const FileList& list) {
    std::vector<std::string> names;
    for (int i = 0; i < list.GetCount(); ++i) names.push_back(list.FileName(i));
    return names;
  }

  IsolatedUser user_;
};

TEST_F(DirectoryListTest, AFolderListsItsEntriesInNameOrderWithoutHiddenNames) {
  DirectoryList list(SFile::At(Path("listed")));
  EXPECT_THAT(Names(list), ElementsAre("a.lrd", "b.txt", "c.html.bak", "d.lrc", "sub"));
  EXPECT_EQ(list.Get(0), Path("listed/a.lrd").string());
  // Capacity 0 means no limit, so a large folder is not cut to the default length of a FileList.
  EXPECT_EQ(list.GetCapacity(), 0);
  EXPECT_TRUE(list.SkipHiddenNames());

  list.SetSkipHiddenNames(false);
  // Changing the setting leaves the list alone: it still has 5 items, and .hidden joins them only
  // after Scan.
  EXPECT_EQ(list.GetCount(), 5);
  list.Scan();
  EXPECT_THAT(Names(list), ElementsAre(".hidden", "a.lrd", "b.txt", "c.html.bak", "d.lrc", "sub"));

  // A file stands for the folder that holds it.
  EXPECT_THAT(Names(DirectoryList(SFile::At(Path("listed/sub/inner.txt")))),
              ElementsAre("deeper", "inner.txt"));
  EXPECT_THAT(Names(DirectoryList(SFile::At(Path("missing")))), IsEmpty());
  // Names are taken in the program's data folder.
  EXPECT_TRUE(DirectoryList("config").Has("README.md"));
}

TEST_F(DirectoryListTest, LinksLeadingOutOfAFolderAreListedOnlyWhenTheUserChoseIt) {
  Write("elsewhere/secret.txt", "secret");
  fs::create_directory_symlink(Path("elsewhere"), Path("listed/out-folder"));
  fs::create_symlink(Path("elsewhere/secret.txt"), Path("listed/out-file"));
  fs::create_symlink(Path("listed/b.txt"), Path("listed/in-file"));
  fs::create_symlink(Path("listed/nothing"), Path("listed/dangling"));
  fs::create_symlink("../elsewhere/secret.txt", Path("listed/sub/relative-out"));

  // By default in-file stays because its target lies in the listed folder. The dangling link is
  // left out although it points into that folder, as are the two links to elsewhere.
  DirectoryList kept(SFile::At(Path("listed")));
  EXPECT_THAT(Names(kept), ElementsAre("a.lrd", "b.txt", "c.html.bak", "d.lrc", "in-file", "sub"));
  EXPECT_THAT(Names(DirectoryList(SFile::At(Path("listed/sub")))),
              ElementsAre("deeper", "inner.txt"));

  DirectoryList chosen(SFile::At(Path("listed")), DirectoryList::Links::kFollow);
  EXPECT_THAT(Names(chosen), ElementsAre("a.lrd", "b.txt", "c.html.bak", "d.lrc", "dangling",
                                         "in-file", "out-file", "out-folder", "sub"));

  // A linked folder lists what lies in it.
  fs::create_directory_symlink(Path("listed/sub"), Path("link-to-sub"));
  // The listed folder may itself be reached by a link; what lies in it is then judged against the
  // folder the link leads to.
  EXPECT_THAT(Names(DirectoryList(SFile::At(Path("link-to-sub")))),
              ElementsAre("deeper", "inner.txt"));
}

TEST_F(DirectoryListTest, FiltersKeepOrLeaveOutItems) {
  DirectoryList endings(SFile::At(Path("listed")));
  // The text may stand anywhere in the name: "c.html.bak" is kept although it ends in .bak.
  endings.OnlyWith(".html");
  EXPECT_THAT(Names(endings), ElementsAre("c.html.bak"));

  DirectoryList files(SFile::At(Path("listed")));
  files.ExcludeFolders();
  EXPECT_THAT(Names(files), ElementsAre("a.lrd", "b.txt", "c.html.bak", "d.lrc"));
  // Works on what ExcludeFolders left, and takes out both a.lrd and d.lrc.
  files.ExcludeMyDocuments();
  EXPECT_THAT(Names(files), ElementsAre("b.txt", "c.html.bak"));
}

TEST_F(DirectoryListTest, FilesAreDesignatedForOpeningAndCopying) {
  DirectoryList list(SFile::At(Path("listed")));
  EXPECT_EQ(list.GetSpec(1).UnixPath(), Path("listed/b.txt").string());
  SFile spec;
  // Indices outside 0 to GetCount() - 1 give false here, and a reference that does not exist from
  // the form with one argument.
  EXPECT_FALSE(list.GetSpec(-1, spec));
  EXPECT_FALSE(list.GetSpec(list.GetCount(), spec));
  EXPECT_FALSE(list.GetSpec(list.GetCount()).Exists());

  fs::create_directories(Path("shallow/sub"));
  Write("shallow/sub/kept.txt", "kept");
  // The second argument is the number of folder levels to descend. With 0 only the listed files
  // are copied, and a sub already at the destination keeps its contents.
  EXPECT_EQ(list.CopyFiles(SFile::At(Path("shallow")), 0), SFile::kNoError);
  EXPECT_EQ(Contents(Path("shallow/b.txt")), "b.txt");
  EXPECT_EQ(Contents(Path("shallow/sub/kept.txt")), "kept");
  EXPECT_FALSE(fs::exists(Path("shallow/sub/inner.txt")));
  EXPECT_FALSE(fs::exists(Path("shallow/.hidden")));

  fs::create_directories(Path("deep"));
  // One level copies sub/inner.txt and makes sub/deeper, but leaves that folder empty.
  EXPECT_EQ(list.CopyFiles(SFile::At(Path("deep")), 1), SFile::kNoError);
  EXPECT_EQ(Contents(Path("deep/sub/inner.txt")), "sub/inner.txt");
  EXPECT_TRUE(fs::is_directory(Path("deep/sub/deeper")));
  EXPECT_FALSE(fs::exists(Path("deep/sub/deeper/deepest.txt")));

  // The destination has to exist beforehand.
  EXPECT_NE(list.CopyFiles(SFile::At(Path("missing")), 1), SFile::kNoError);
}

TEST_F(DirectoryListTest, MenusShowNamesWithDuplicatesDisabled) {
  DirectoryList list(SFile::At(Path("listed")));
  list.ExcludeFolders();
  RecordingMenu menu;
  menu.Add("b.txt", 7);
  // Menu items count from 1. The second b.txt, item 3, is disabled because the menu already had
  // that name, and c.html.bak becomes current as item 4.
  list.BuildMenu(menu, "c.html.bak");
  EXPECT_THAT(menu.Texts(), ElementsAre("b.txt", "a.lrd", "b.txt", "c.html.bak", "d.lrc"));
  EXPECT_TRUE(menu.IsEnabled(2));
  EXPECT_FALSE(menu.IsEnabled(3));
  EXPECT_EQ(menu.current, 4);

  RecordingMenu duplicate;
  duplicate.Add("a.lrd");
  // The wanted name is itself a duplicate here: its item is disabled and does not become current.
  list.BuildMenu(duplicate, "a.lrd");
  EXPECT_FALSE(duplicate.IsEnabled(2));
  EXPECT_EQ(duplicate.current, 0);
}

}  // namespace
