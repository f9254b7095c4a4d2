#include "document/import/TextImporter.h"

#include <gtest/gtest.h>

#include <string>

#include "document/import/ImportedTree.h"
#include "support/NoteWorld.h"
#include "support/TemporaryFolder.h"

using imported_tree::Write;

namespace {

class TextImporterTest : public testing::Test {
 protected:
  SFile File(const std::string& name, const std::string& bytes) {
    return SFile::At(Write(folder.Path() / name, bytes));
  }

  TemporaryFolder folder;
  NoteWorld world;
};

TEST_F(TextImporterTest, AFileBecomesANoteNamedAfterItWithItsText) {
  Node& first = world.Make("First");
  Node* note = TextImporter(File("Plain.txt", "one\ntwo\r\nthree\rfour"), world.Root(), &first)
                   .Import();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Name(), "Plain.txt");
  EXPECT_EQ(note->GetText(), "one\rtwo\rthree\rfour");
  EXPECT_EQ(note->Father(), world.Root());
  EXPECT_EQ(note->ElderBrother(), &first);
}

TEST_F(TextImporterTest, EmptyLatin1AndUnreadableFiles) {
  Node* empty = TextImporter(File("Empty.txt", ""), world.Root(), nullptr).Import();
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->HasText());
  EXPECT_EQ(TextImporter::TextFromFile(File("Old.txt", "Caf\xE9")), "Caf\u00E9");
  EXPECT_EQ(TextImporter(SFile::At(folder.Path() / "missing.txt"), world.Root(), nullptr).Import(),
            nullptr);
  EXPECT_EQ(TextImporter(File("Orphan.txt", "x"), nullptr, nullptr).Import(), nullptr);
}

TEST_F(TextImporterTest, LongNamesAreCutOnACharacterBoundary) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "\u00E9";
  Node* note = TextImporter(File(name + ".txt", "x"), world.Root(), nullptr).Import();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Name().size(), 204u);
}

}  // namespace
