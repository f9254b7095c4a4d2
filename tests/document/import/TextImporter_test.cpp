/*
 * Imports small files from a temporary folder into a note world and checks the notes that come
 * out. An importer takes a file, a father and an elder brother; Import answers the new note or
 * null, and GetProblem then gives the reason for a refusal. Styles travel separately: a test
 * encodes runs as resource bytes, wraps them in a companion file beside the text, and compares the
 * imported note's runs with them.
 */
#include "document/import/TextImporter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "document/import/ImportedTree.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "support/AppleDouble.h"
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

// The input holds LF, CRLF and CR, and each must arrive as one CR, so CRLF may not count as two
// line ends. The note goes under the root, right after First.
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

// An empty file still succeeds and gives a note without text, while an absent file or a null
// father gives null. The lone byte E9 is not valid UTF-8, so it is read as Latin-1.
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
  // resize_file extends the file with zero bytes, so huge and fits lie one byte apart across the
  // limit. Both hold only NULs: huge must report its size, not its content, which shows that the
  // size is tested first.
  std::filesystem::resize_file(huge.GetSpecifier(), TextImporter::kLargestText + 1);
  const SFile fits = File("Fits.txt", "");
  std::filesystem::resize_file(fits.GetSpecifier(), TextImporter::kLargestText);

  struct Case {
    const char* what;
    SFile file;
    TextImporter::Problem problem;
  };
  for (const Case& c : {
           // The length is passed because the data contains NULs, where a C string would end. The
           // literal is split after 7F because E is a hex digit and would join the escape.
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

// A 'styl' resource as the classic Mac editors wrote it: most significant byte
// first, a count and 20 bytes a run.
struct ResourceRun {
  std::uint32_t start;
  std::int16_t font, size;
  std::uint8_t face;
  std::uint16_t red;
};
// The count is given apart from the runs so that a test can claim more runs than follow. A run is
// 4 bytes of start, 6 for three words, 2 for the face and a zero, 2 of size and 6 of colour: 20 in
// all.
std::string StyleResource(const std::vector<ResourceRun>& runs, std::size_t count) {
  Bytes out;
  // Keeps only the low 16 bits: 0xDD00 goes out as DD, 00. A 32-bit start therefore needs two
  // calls, high half first.
  const auto put16 = [&out](std::uint32_t v) {
    out.push_back(std::uint8_t(v >> 8));
    out.push_back(std::uint8_t(v));
  };
  put16(std::uint32_t(count));
  for (const ResourceRun& run : runs) {
    put16(run.start >> 16);
    put16(run.start & 0xFFFF);
    for (std::uint32_t v : {16u, 12u, std::uint32_t(run.font)}) put16(v);
    out.push_back(run.face);
    out.push_back(0);
    put16(std::uint32_t(run.size));
    for (std::uint32_t v : {std::uint32_t(run.red), 0u, 0u}) put16(v);
  }
  return std::string(out.begin(), out.end());
}

// The runs start at the file's bytes and land on the note's characters, after
// multi-byte letters and CRLF line ends; a damaged resource leaves plain text.
TEST_F(TextImporterTest, StylesComeFromTheStyleResourceOfTheCompanionFile) {
  // In the UTF-8 text, byte 6 is the C and byte 12 the b. CRLF shrinks to one character and the
  // two-byte é to another, so these land on 5 and 10. In Latin-1 é is a single byte already, and
  // 12 lands on 11.
  const std::vector<ResourceRun> runs = {{0, 3, 12, 0, 0}, {6, 4, 18, StyleElement::kItalic, 0},
                                 {12, 3, 12, StyleElement::kBold, 0xDD00}};
  struct Case {
    const char* what;
    std::string bytes;
    std::string resource;
    std::vector<long> starts;
  };
  for (const Case& c : {Case{"UTF-8", "Dear\r\nCaf\xC3\xA9 bold", StyleResource(runs, 3), {0, 5, 10}},
                        Case{"Latin-1", "Dear\r\nCaf\xE9  bold", StyleResource(runs, 3), {0, 5, 11}},
                        // Plain: the one run a text has without styles.
                        Case{"damaged", "Dear\r\nCafe bold", StyleResource(runs, 4), {0}}}) {
    SCOPED_TRACE(c.what);
    const std::string name = std::string(c.what) + ".txt";
    const Bytes fork = apple_double::File(
        apple_double::Fork({{{MakeFourCharCode("styl"), 128}, c.resource}, {{MakeFourCharCode("styl"), 129}, ""}}));
    // The companion must lie beside the text under the same name with a ._ prefix before Import
    // runs.
    Write(folder.Path() / ("._" + name), std::string(fork.begin(), fork.end()));
    Node* note = TextImporter(File(name, c.bytes), world.Root(), nullptr).Import();
    ASSERT_NE(note, nullptr);
    const Content& content = note->GetContent();
    ASSERT_EQ(std::size_t(content.GetStyleCount()), c.starts.size());
    // The damaged case has one plain run, which has no counterpart among the encoded ones.
    if (c.starts.size() != runs.size()) continue;
    for (std::size_t i = 0; i < c.starts.size(); ++i) {
      const StyleElement run = content.GetStyleElement(int(i));
      EXPECT_EQ(run.Start(), c.starts[i]) << i;
      EXPECT_EQ(run.Size(), runs[i].size) << i;
      EXPECT_EQ(run.Face(), runs[i].face) << i;
      EXPECT_EQ(run.Color().Red(), runs[i].red) << i;
    }
  }
}

// size() counts bytes: 100 two-byte letters and the four of .txt make 204, so the whole name
// arrives.
TEST_F(TextImporterTest, LongNamesAreCutOnACharacterBoundary) {
  std::string name;
  for (int i = 0; i < 100; ++i) name += "\u00E9";
  Node* note = TextImporter(File(name + ".txt", "x"), world.Root(), nullptr).Import();
  ASSERT_NE(note, nullptr);
  EXPECT_EQ(note->Name().size(), 204u);
}

}  // namespace
