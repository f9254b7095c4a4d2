// Dropped files told apart by what they hold: text and pictures whatever
// their names, and a folder's text files by the same test.
#include "views/map/DroppedFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/PictureBytes.h"
#include "support/TemporaryFolder.h"

namespace {

using Kind = DroppedFile::Kind;

std::string AsText(const Bytes& bytes) {
  return std::string(bytes.begin(), bytes.end());
}

TEST(DroppedFileTest, TextAndPicturesAreToldByTheirContentWhateverTheirNames) {
  TemporaryFolder folder;
  // A long UTF-8 text whose sniffed head ends inside a character.
  std::string longText(16 * 1024 - 1, 'a');
  longText += "\xC3\xA9 and on";
  struct Case {
    const char* name;
    std::string content;
    Kind kind;
    bool acceptable;
  };
  const Case cases[] = {
      {"notes.txt", "plain words", Kind::kText, true},
      {"README.md", "# Title\n\n* caf\xC3\xA9\n", Kind::kText, true},
      {"table.csv", "a,b\n1,2\n", Kind::kText, true},
      {"plan.org", "* TODO write\n", Kind::kText, true},
      {"main.cpp", "int main() { return 0; }\n", Kind::kText, true},
      {"tabs.tsv", "a\tb\n", Kind::kText, true},
      {"long.log", longText, Kind::kText, true},
      // Mac Roman text that its name says is text, as the earlier product wrote it.
      {"old.txt", "caf\x8E", Kind::kText, true},
      {"old.dat", "caf\x8E", Kind::kOther, false},
      {"Makefile", "all:\n", Kind::kText, true},
      {"empty.txt", "", Kind::kText, true},
      {"empty.png", "", Kind::kOther, true},
      {"picture.bin", AsText(picture_bytes::PNG()), Kind::kPicture, true},
      {"picture.txt", AsText(picture_bytes::GIF()), Kind::kPicture, true},
      {"broken.png", std::string("\x01\x02\0\x03", 4), Kind::kOther, true},
      {"program.o", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10), Kind::kOther, false},
      {"utf16.txt", std::string("h\0i\0", 4), Kind::kOther, false},
  };
  for (const Case& c : cases) {
    folder.Write(c.name, c.content);
    const DroppedFile file((folder / c.name).string());
    EXPECT_EQ(file.GetKind(), c.kind) << c.name;
    EXPECT_EQ(file.IsAcceptable(), c.acceptable) << c.name;
  }
}

TEST(DroppedFileTest, AFoldersTextFilesAreThoseWhoseContentIsText) {
  TemporaryFolder folder;
  folder.Write("Box/b.md", "# notes");
  folder.Write("Box/a.txt", "words");
  folder.Write("Box/c.csv", "1,2");
  folder.Write("Box/d.png", AsText(picture_bytes::PNG()));
  folder.Write("Box/e.bin", std::string("\0\1", 2));
  folder.Write("Box/f.opml", "<opml version=\"2.0\"><body/></opml>");
  std::vector<std::string> names;
  for (const SFile& file : DroppedFile::TextFilesIn(SFile::At((folder / "Box").string()))) {
    names.push_back(file.Name());
  }
  EXPECT_EQ(names, (std::vector<std::string>{"a.txt", "b.md", "c.csv"}));
}

}  // namespace
