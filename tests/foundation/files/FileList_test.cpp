/*
 * Checks FileList, an ordered list of paths such as a menu of recent files. Additions go to the
 * front or the end, move a repeated path and drop items beyond the capacity from the opposite end.
 * Paths are checked for an existing file when added and again when a saved list is read, so stale
 * entries fall out. The tests go from ordering and naming to the XML form, saving, and the menu
 * built from the list.
 */
#include "foundation/files/FileList.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <stdexcept>

#include "foundation/RecordingMenu.h"
#include "support/Contents.h"
#include "support/IsolatedUser.h"

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

namespace {

class FileListTest : public testing::Test {
 protected:
  // Makes a document in the test's folder and answers its path.
  std::string File(const std::string& relative) {
    return user_.Root().Write("docs" / fs::path(relative), "text").string();
  }
  std::string Path(const std::string& relative) const {
    return (user_.Root() / "docs" / relative).string();
  }
  // Compares lists through Get, the paths as stored, so order and spelling both count.
  static std::vector<std::string> Items(const FileList& list) {
    std::vector<std::string> items;
    for (int i = 0; i < list.GetCount(); ++i) items.push_back(list.Get(i));
    return items;
  }

  IsolatedUser user_;
};

TEST_F(FileListTest, RecentFilesGoFirstAndARepeatMovesToTheFront) {
  const std::string a = File("a.lrd"), b = File("b.lrd"), c = File("c.lrd");
  FileList list;
  list.Insert(a);
  list.Insert(SFile(b));
  // The flag chooses the end: false puts the path first as Insert does, true puts it last.
  list.Add(c, false);
  EXPECT_THAT(Items(list), ElementsAre(c, b, a));
  list.Insert(a);
  EXPECT_THAT(Items(list), ElementsAre(a, c, b));
  // A repeat moves towards the end as well: a, c, b becomes c, b, a, with no second a.
  list.Add(a, true);
  EXPECT_THAT(Items(list), ElementsAre(c, b, a));
}

TEST_F(FileListTest, TheCapacityDropsItemsFromTheOtherEnd) {
  std::vector<std::string> paths;
  for (int i = 0; i < 13; ++i) paths.push_back(File("doc" + std::to_string(i) + ".lrd"));
  FileList front;
  EXPECT_EQ(front.GetCapacity(), FileList::kDefaultCapacity);
  for (const std::string& path : paths) front.Insert(path);
  // Of 13 paths only doc0, the oldest, is dropped: inserting at the front cuts the back, so doc1
  // is now last. Adding at the end cuts the front, and doc1 is then first.
  ASSERT_EQ(front.GetCount(), 12);
  EXPECT_EQ(front.Get(0), paths[12]);
  EXPECT_EQ(front.Get(11), paths[1]);

  FileList back;
  for (const std::string& path : paths) back.Add(path, true);
  ASSERT_EQ(back.GetCount(), 12);
  EXPECT_EQ(back.Get(0), paths[1]);
  EXPECT_EQ(back.Get(11), paths[12]);

  // A smaller capacity cuts the list only at the next add.
  back.SetCapacity(3);
  EXPECT_EQ(back.GetCount(), 12);
  // doc0 goes in front of doc1 to doc12, making 13 items, and the cut to 3 from the back leaves
  // doc0, doc1 and doc2.
  back.Insert(paths[0]);
  EXPECT_THAT(Items(back), ElementsAre(paths[0], paths[1], paths[2]));

  FileList unlimited;
  unlimited.SetCapacity(0);
  for (const std::string& path : paths) unlimited.Insert(path);
  EXPECT_EQ(unlimited.GetCount(), 13);
}

TEST_F(FileListTest, OnlyExistingFilesAreListed) {
  const std::string kept = File("kept.lrd");
  const std::string gone = File("gone.lrd");
  fs::create_directories(Path("folder"));
  FileList list;
  list.Insert(kept);
  list.Insert(gone);
  list.Insert(Path("missing.lrd"));
  // Folders, paths without a file and the empty string are passed over silently, without an error
  // to the caller.
  list.Insert(Path("folder"));
  list.Insert(std::string());
  EXPECT_THAT(Items(list), ElementsAre(gone, kept));

  // Listed again after its file went, a path leaves the list.
  fs::remove(gone);
  // The former entry is removed even though the path is then refused, so inserting a vanished file
  // cleans the list.
  list.Insert(gone);
  EXPECT_THAT(Items(list), ElementsAre(kept));
}

TEST_F(FileListTest, ItemsAreNamedByTheirLastComponent) {
  const std::string first = File("one/Notes.lrd");
  const std::string second = File("two/Plans.lrd");
  FileList list;
  list.Insert(first);
  list.Insert(second);
  EXPECT_EQ(list.FileName(0), "Plans.lrd");
  EXPECT_EQ(list.ShortName(1), "Notes.lrd");
  EXPECT_TRUE(list.Has("Notes.lrd"));
  // Text is compared with the whole last component and with its case; an SFile is compared by its
  // full path.
  EXPECT_FALSE(list.Has("notes.lrd"));
  EXPECT_FALSE(list.Has("one/Notes.lrd"));
  EXPECT_TRUE(list.Has(SFile(first)));
  EXPECT_FALSE(list.Has(SFile(Path("three/Notes.lrd"))));
  EXPECT_TRUE(list.GetFile(1).Exists());
  SFile spec;
  EXPECT_TRUE(list.GetSpec(0, spec));
  EXPECT_EQ(spec.UnixPath(), second);
  EXPECT_FALSE(list.GetSpec(2, spec));
  EXPECT_THROW(list.Get(2), std::out_of_range);
  EXPECT_THROW(list.Get(-1), std::out_of_range);

  // Entries added from a folder are not checked; their paths are plain.
  FileList entries;
  // The name is taken as a POSIX name, so its colon does not separate folders. Dots are still
  // resolved: "sub/../bare" becomes one/bare.
  entries.Add(SFile(Path("one")), "Colon:Name", true);
  entries.Add(SFile(Path("one")), "sub/../bare", true);
  EXPECT_EQ(entries.Get(0), Path("one/Colon:Name"));
  EXPECT_EQ(entries.Get(1), Path("one/bare"));
  EXPECT_EQ(entries.FileName(0), "Colon:Name");
  EXPECT_EQ(entries.ShortName(0), "Colon:Name");
}

TEST_F(FileListTest, APathWithoutSeparatorsIsItsOwnFileName) {
  // A bare name designates a file in the home folder and is listed as it came.
  std::ofstream(user_.Home() / "Notes") << "text";
  FileList list;
  list.Add("Notes", true);
  ASSERT_EQ(list.GetCount(), 1);
  EXPECT_EQ(list.Get(0), "Notes");
  EXPECT_EQ(list.FileName(0), "Notes");
  EXPECT_TRUE(list.Has("Notes"));
}

TEST_F(FileListTest, AnotherListsMissingFilesGoFirstInReverse) {
  const std::string a = File("a.lrd"), b = File("b.lrd"), c = File("c.lrd");
  FileList mine;
  mine.Insert(b);
  FileList other;
  other.Add(a, true);
  other.Add(b, true);
  other.Add(c, true);
  // The other list is walked from its start, each new path going to the front: b becomes a, b,
  // then c, a, b. The b already present keeps its place.
  mine.Add(other);
  EXPECT_THAT(Items(mine), ElementsAre(c, a, b));
  mine.Reverse();
  EXPECT_THAT(Items(mine), ElementsAre(b, a, c));
}

TEST_F(FileListTest, TheXMLFormHasOneElementPerPath) {
  FileList empty;
  EXPECT_EQ(empty.ToXML(), "<files >\n</files>\n");

  const std::string plain = File("Notes.lrd");
  const std::string marked = File("R&D <\"it's\"> é.lrd");
  FileList list;
  list.Add(plain, true);
  list.Add(marked, true);
  // The five characters special to XML are escaped, while é stays as it is. Path("") ends in a
  // slash, so the file name can follow directly.
  EXPECT_EQ(list.ToXML(), "<files >\n<file >" + plain + "</file>\n<file >" + Path("") +
                              "R&amp;D &lt;&quot;it&apos;s&quot;&gt; é.lrd</file>\n</files>\n");

  FileList back;
  // Paths are read in at the end, which keeps the order of the text.
  back.FromXML(list.ToXML());
  EXPECT_THAT(Items(back), ElementsAreArray(Items(list)));
}

TEST_F(FileListTest, ReadingKeepsWhatAddingWouldKeep) {
  const std::string a = File("a.lrd"), b = File("b.lrd");
  fs::create_directories(Path("folder"));
  FileList list;
  list.SetCapacity(2);
  list.Insert(File("old.lrd"));
  // The old list is replaced and the element name is not looked at, so b counts although it stands
  // in "other". The second a does not move: the list grows to a, b, c, and the capacity of 2 drops
  // a from the front.
  list.FromXML("<files><file>" + Path("missing.lrd") + "</file><file>" + a + "</file><file>" +
               Path("folder") + "</file><other>" + b + "</other><file>" + a + "</file><file>" +
               File("c.lrd") + "</file></files>");
  // a is read once; the capacity keeps the last two read.
  EXPECT_THAT(Items(list), ElementsAre(b, Path("c.lrd")));

  list.FromXML("<files/>");
  EXPECT_THAT(Items(list), IsEmpty());

  list.Insert(a);
  list.FromXML("no elements at all");
  EXPECT_THAT(Items(list), IsEmpty());

  // A broken text is no list: never a part of one.
  list.Insert(a);
  // The text breaks off inside the second element. Even the complete first one is not taken, and
  // the former list is gone as well.
  list.FromXML("<files><file>" + a + "</file><file>" + b);
  EXPECT_THAT(Items(list), IsEmpty());
}

TEST_F(FileListTest, ListsAreSavedSafelyAndReadBackWithoutStaleEntries) {
  const std::string a = File("a.lrd"), b = File("b.lrd"), c = File("Ünïcode & more.lrd");
  FileList list;
  list.Insert(a);
  list.Insert(b);
  list.Insert(c);
  const fs::path saved = user_.Root() / "prefs/recent.xml";
  fs::create_directories(saved.parent_path());
  // A former file makes the write a replacement, not just a creation.
  user_.Root().Write("prefs/recent.xml", "the former list");

  ASSERT_EQ(list.Write(SFile::At(saved)), SFile::kNoError);
  const std::string text = Contents(saved);
  EXPECT_TRUE(text.starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\" ?>\n<files >\n"));
  // Nothing but the list itself is left in its folder.
  EXPECT_EQ(Names(saved.parent_path()).size(), 1u);

  // Removed after saving, so b is in the saved text but is dropped on reading.
  fs::remove(b);
  FileList read;
  ASSERT_TRUE(read.Read(SFile::At(saved)));
  EXPECT_THAT(Items(read), ElementsAre(c, a));

  EXPECT_FALSE(read.Read(SFile::At(user_.Root() / "prefs/missing.xml")));
  // A file that cannot be read leaves the list as it was, unlike a broken text given to FromXML.
  EXPECT_THAT(Items(read), ElementsAre(c, a));
  // Write does not make the folder it is to write in.
  EXPECT_NE(list.Write(SFile::At(user_.Root() / "nowhere/recent.xml")), SFile::kNoError);
  EXPECT_FALSE(fs::exists(user_.Root() / "nowhere"));
}

TEST_F(FileListTest, MenuTitlesLoseTheDocumentEndings) {
  FileList list;
  list.SetCapacity(0);
  for (const char* name : {"Notes.lrd", "Plans.vemo.lrd.bak", "a.lrd.vemo.lrd", "Plain.txt",
                           "-dash.lrd", "Notes.LRD"}) {
    list.Add(File(name), true);
  }
  RecordingMenu menu;
  // Endings are cut once and with regard to case: "a.lrd.vemo.lrd" keeps its inner .lrd,
  // "Plans.vemo.lrd.bak" loses everything after Plans, and "Notes.LRD" is untouched. Passing the
  // shortened title "Notes" makes no item current.
  list.BuildMenu(menu, "Notes");
  EXPECT_THAT(menu.Texts(),
              ElementsAre("Notes", "Plans", "a.lrd", "Plain.txt", "-dash", "Notes.LRD"));
  for (const RecordingMenu::Item& item : menu.items) {
    EXPECT_EQ(item.command, SMenu::kUseMenuItem);
    EXPECT_TRUE(item.enabled);
  }
  EXPECT_EQ(menu.current, 0);
}

}  // namespace
