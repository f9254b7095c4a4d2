#include "document/import/TextImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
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

// Only text becomes a note: the data of other files is refused, and so is a
// file past the size the user is told, which is never read.
TEST_F(TextImporterTest, FilesThatAreNotTextOrTooLargeAreRefusedAndSayWhy) {
  const std::string tooLarge = "it is larger than " +
                               std::to_string(TextImporter::kLargestText / TextImporter::kBytesPerMegabyte) +
                               " MB, the most Lorrimond reads as text";
  EXPECT_EQ(tooLarge, "it is larger than 64 MB, the most Lorrimond reads as text");
  const SFile huge = File("Huge.txt", "");
  std::filesystem::resize_file(huge.GetSpecifier(), TextImporter::kLargestText + 1);
  const SFile fits = File("Fits.txt", "");
  std::filesystem::resize_file(fits.GetSpecifier(), TextImporter::kLargestText);

  struct Case {
    const char* what;
    SFile file;
    TextImporter::Problem problem;
  };
  for (const Case& c : {
           Case{"a program", File("tool", std::string("\x7F" "ELF\x02\x01\x01\0\0\0", 10)),
                TextImporter::Problem::kNotText},
           Case{"text in UTF-16", File("Wide.txt", std::string("\xFF\xFEH\0i\0", 6)),
                TextImporter::Problem::kNotText},
           Case{"control characters without a NUL", File("Packed.dat", std::string(50, '\x01') + "abc"),
                TextImporter::Problem::kNotText},
           Case{"past the size", huge, TextImporter::Problem::kTooLarge},
           Case{"text with tabs, form feeds and colours", File("Log.txt", "a\tb\fc\x1B[31md\n"),
                TextImporter::Problem::kNone},
       }) {
    SCOPED_TRACE(c.what);
    TextImporter importer(c.file, world.Root(), nullptr);
    EXPECT_EQ(importer.Import() != nullptr, c.problem == TextImporter::Problem::kNone);
    EXPECT_EQ(importer.GetProblem(), c.problem);
    EXPECT_EQ(TextImporter::TextFromFile(c.file).has_value(), c.problem == TextImporter::Problem::kNone);
  }
  EXPECT_EQ(TextImporter::Explain(TextImporter::Problem::kTooLarge), tooLarge);
  EXPECT_EQ(TextImporter::Explain(TextImporter::Problem::kNotText), "it is not a text file");
  // A file of exactly the size is read (a sparse file of NULs, so it is no text).
  std::string text;
  EXPECT_EQ(TextImporter::ReadText(fits, text), TextImporter::Problem::kNotText);
}

TEST_F(TextImporterTest, LongNamesAreCutOnACharacterBoundary) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "\u00E9";
  Node* note = TextImporter(File(name + ".txt", "x"), world.Root(), nullptr).Import();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Name().size(), 204u);
}

}  // namespace
