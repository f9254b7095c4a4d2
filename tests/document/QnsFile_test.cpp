// The earlier product's documents: hand-built files read into the expected
// notes, written back byte for byte, and damaged files refused with a message.
#include "document/QnsFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <string>

#include "document/PlacardRecord.h"
#include "document/QnsBuilder.h"
#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/attributes/AttributeBundle.h"
#include "model/content/Content.h"
#include "model/content/StyleElement.h"
#include "model/document/Hypertext.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/notes/Node.h"
#include "model/records/ByteRecord.h"
#include "model/content/SoundPolicy.h"
#include "model/records/ResourceFork.h"
#include "model/records/QnsHeader.h"
#include "model/records/QuennscapeColor.h"
#include "model/values/Value.h"
#include "support/AppleDouble.h"
#include "support/FakeDocumentServices.h"

namespace {

// Root "Plans" with two children ("Alpha", odd text, at x 10; "Beta", even
// text with a Mac OS Roman letter, at x 20) and a grandchild under Alpha.
QnsBuilder Sample() {
  QnsBuilder file;
  // Each number is the index plus one, so index 1 in the tree, links and keywords below is note 2,
  // Alpha. The escape in Beta's text ends at the r, which is no hexadecimal digit.
  file.notes = {{1, "dosa", "Plans", ""},
                {2, "dosa", "Alpha", "Hello"},
                {3, "dosa", "Beta", "W\x9Arld!"},
                {4, "kin", "Gamma", "deep"}};
  file.notes[1].x = 10;
  // Shows up in the dump as justification 1, against 0 for the notes without flags.
  file.notes[1].flags = 0x10;
  file.notes[2].x = 20;
  file.notes[2].y = 2.5;
  // The first pair makes Plans the root by naming it as its own father.
  file.tree = {{0, 0}, {0, 1}, {0, 2}, {1, 3}};
  file.links = {{1, 2, "see", "true", 0, 5}};
  file.keywords = {{"red", {1}}, {"blue", {2, 3}}};
  file.windows = QnsBuilder::Window(50, 60, 400, 300, 1, true, file.notes[1], 1);
  return file;
}

// The services are declared before the model that is handed their address, so they are built first
// and destroyed last.
struct Read {
  Read() : model(SFile::At("/tmp/Sample.qns"), &services) {}
  FakeDocumentServices services;
  Hypertext model;
};

// One line a note in the order of Next, indented by the number of its ancestors, then one line a
// link. Two models can thus be compared as strings, and a mismatch shows which note or field
// differs.
std::string Dump(Hypertext& model) {
  std::ostringstream out;
  for (Node* note = model.Root(); note != nullptr; note = note->Next()) {
    int depth = 0;
    for (Node* up = note->Father(); up != nullptr; up = up->Father()) ++depth;
    // GetPosition fills these in through references.
    double x = 0, y = 0;
    note->GetPosition(x, y);
    const SRect window = note->GetWindowPosition();
    out << std::string(depth, ' ') << note->GetQuennscapeID() << note->Creator() << " " << note->Name()
        << " [" << note->GetText() << "] " << x << "," << y << " " << note->GetString("Color") << " w"
        << window.Top() << "," << window.Left() << "," << window.Bottom() << "," << window.Right()
        << " j" << note->GetContent().Justification() << " s" << note->GetContent().GetStyleCount()
        << "\n";
  }
  // A link reads name/guard source>dest start+length, with notes given by number.
  for (const Link* link : model.Links()->All()) {
    out << "link " << link->Name() << "/" << link->Guard() << " " << link->Source()->GetQuennscapeID()
        << ">" << link->Dest()->GetQuennscapeID() << " " << link->GetSourceStart() << "+"
        << link->GetSourceLength() << "\n";
  }
  return out.str();
}

// The bytes without the modification stamps of the cells, which come from the clock.
Bytes WithoutStamps(Bytes bytes) {
  // The start and length come from the header, so this works for files of the builder and of the
  // writer alike.
  const std::uint32_t cells = QnsBuilder::Get32(bytes, QnsBuilder::kCells);
  const std::uint32_t length = QnsBuilder::Get32(bytes, QnsBuilder::kCells + 4);
  // The stamp sits 72 bytes into a cell of 148. The condition takes whole cells, so a section
  // ending inside one is not written past.
  for (std::uint32_t at = cells; at + 148 <= cells + length; at += 148) QnsBuilder::Put32(bytes, at + 72, 0);
  return bytes;
}

// Gives the failure's detail, or "no failure" when the action returns, so that tests can compare
// one string in both cases. Another kind of exception is not caught and fails the test.
std::string FailureOf(const std::function<void()>& action) {
  try {
    action();
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kCorruptData) << failure.what();
    return failure.Detail();
  }
  return "no failure";
}

TEST(QnsFileTest, AFileReadsIntoItsTreeTextsLinksColoursAndWindows) {
  Read read;
  QnsFile::Read(&read.model, Sample().Build());
  // The colours come from the keywords: "red" gives Alpha #dd0806, "blue" gives Beta and Gamma
  // #0000d4, and Plans, which has none, is black. Byte 9A of Beta's text arrives as ö in UTF-8.
  EXPECT_EQ(Dump(read.model),
            "1dosa Plans [] 0,0 #000000 w40,30,340,430 j0 s0\n"
            " 2dosa Alpha [Hello] 10,0 #dd0806 w40,30,340,430 j1 s0\n"
            "  4kin Gamma [deep] 0,0 #0000d4 w40,30,340,430 j0 s0\n"
            " 3dosa Beta [Wörld!] 20,2.5 #0000d4 w40,30,340,430 j0 s0\n"
            "link see/true 2>3 0+5\n");
  WindowData& windows = read.model.GetWindowRecords();
  ASSERT_EQ(windows.Count(), 1u);
  EXPECT_EQ(windows.WindowKind(0), 1);
  EXPECT_TRUE(windows.IsActive(0));
  // The record holds top 50, left 60, width 400 and height 300, while SRect takes left, top, right
  // and bottom: 60 + 400 = 460 and 50 + 300 = 350.
  EXPECT_EQ(windows.Frame(0), SRect(60, 50, 460, 350));
  EXPECT_EQ(windows.ForNode(0, &read.model), read.model.FindNode(2, "dosa"));
  SPoint scroll;
  windows.ScrollPosition(0, scroll);
  // Window writes 7 at offset 52 and 9 at offset 58; they come back as the second and first
  // coordinate.
  EXPECT_EQ(scroll, SPoint(9, 7));
}

TEST(QnsFileTest, ReadingOrdersSiblingsByPositionAndDropsLinksToMissingNotes) {
  QnsBuilder file = Sample();
  file.notes[1].x = 30;  // Alpha now stands right of Beta, yet is stored first
  // Puts both notes at the same height, so that x alone decides their order.
  file.notes[2].y = 0;
  // The first link's destination is written as number 99, which no cell has; the second runs
  // between two notes that exist.
  file.links = {{1, 2, "lost", "", -1, 0, 99}, {2, 1, "kept", ""}};
  Read read;
  QnsFile::Read(&read.model, file.Build());
  EXPECT_EQ(read.model.FirstNode()->Name(), "Beta");
  EXPECT_EQ(read.model.FirstNode()->Brother()->Name(), "Alpha");
  ASSERT_EQ(read.model.Links()->All().size(), 1u);
  EXPECT_EQ(read.model.Links()->All()[0]->Name(), "kept");
}

// The resource fork that copies carry in the companion file gives notes their
// sounds and scripts: an entry script that plays a sound the fork lacks goes,
// and a script's name says its note (hexadecimal number, blanks, creator).
TEST(QnsFileTest, SoundsAndScriptsComeFromTheResourceFork) {
  const FourCharCode snd = MakeFourCharCode("snd ");
  const FourCharCode osas = MakeFourCharCode("osas");
  QnsBuilder file = Sample();
  // Names the sound resource "5f3a dosa" after the PL, which the fork below holds with the bytes
  // "beep".
  file.notes[1].entryScript = "PL 5f3a dosa";
  file.notes[2].entryScript = "PL lost";
  file.notes[3].entryScript = "GO Beta";
  // The fork holds three scripts. "3  dosa" is note 3, Beta; "63 dosa" is hexadecimal for 99,
  // which no note has; and "x" is not of the form at all, so the last two must reach no note.
  const ResourceFork fork = ResourceFork::FromForkData(apple_double::Fork(
      {{{snd, 128}, "beep"}, {{osas, 128}, "compiled"}, {{osas, 129}, "stray"}, {{osas, 130}, "odd"}},
      {{{snd, 128}, "5f3a dosa"}, {{osas, 128}, "3  dosa"}, {{osas, 129}, "63 dosa"}, {{osas, 130}, "x"}}));
  Read read;
  QnsFile::Read(&read.model, file.Build(), fork);
  // A null sound or script means that the note should have none.
  struct Case {
    std::uint32_t id;
    const char* creator;
    const char* sound;
    bool entryScript;
    const char* script;
  };
  for (const Case& c : {Case{1, "dosa", nullptr, false, nullptr}, Case{2, "dosa", "beep", true, nullptr},
                        Case{3, "dosa", nullptr, false, "compiled"}, Case{4, "kin", nullptr, true, nullptr}}) {
    SCOPED_TRACE(c.id);
    const Node* note = read.model.FindNode(c.id, c.creator);
    ASSERT_NE(note, nullptr);
    const Bytes* sound = note->GetSoundPolicy()->GetSound();
    // A missing sound and an empty one both compare as the empty string here, which also keeps a
    // null pointer out of std::string.
    EXPECT_EQ(sound != nullptr ? std::string(sound->begin(), sound->end()) : "", c.sound ? c.sound : "");
    EXPECT_EQ(!note->GetString(Node::kEntryScript).empty(), c.entryScript);
    const Bytes* script = note->KeptScript();
    EXPECT_EQ(script != nullptr ? std::string(script->begin(), script->end()) : "", c.script ? c.script : "");
  }
  // The table checks just that an entry script is left; this one, which plays no sound, must also
  // keep its wording.
  EXPECT_EQ(read.model.FindNode(4, "kin")->GetString(Node::kEntryScript), "GO Beta");
}

// A long file shows its reading, a step for each part read.
TEST(QnsFileTest, ALongFileShowsItsReading) {
  // Has to exist before the first read, since it records the placards made while it is installed.
  PlacardRecord placards;
  Read small;
  QnsFile::Read(&small.model, Sample().Build());
  // Checks All and not Titles, because Titles leaves out a placard that was made but given no
  // title.
  EXPECT_TRUE(placards.All().empty());
  QnsBuilder file = Sample();
  // The text alone reaches the threshold, so the whole file is longer than it.
  file.notes[1].text = std::string(QnsFile::kPlacardBytes, 'a');
  Read large;
  QnsFile::Read(&large.model, file.Build());
  ASSERT_EQ(placards.All().size(), 1u);
  EXPECT_EQ(placards.All()[0]->title, "Reading...");
  EXPECT_EQ(placards.All()[0]->high, 7);
  // The bumps add up to the range, so the bar ends full.
  EXPECT_EQ(placards.All()[0]->bumped, 7);
}

TEST(QnsFileTest, AWrittenDocumentReadsBackToTheSameNotesAndBytes) {
  Read first;
  QnsFile::Read(&first.model, Sample().Build());
  Node* alpha = first.model.FindNode(2, "dosa");
  // Adds a style run, which the sample lacks, so that the round trip covers the style block too.
  alpha->GetContent().SetStyle({StyleElement()}, 1.0, PColor::Black());
  const Bytes written = QnsFile::Write(&first.model);
  Read second;
  QnsFile::Read(&second.model, written);
  EXPECT_EQ(Dump(second.model), Dump(first.model));
  EXPECT_EQ(second.model.GetWindowData(), first.model.GetWindowData());
  // Two outputs of the writer are compared, not the builder's bytes with the writer's. The stamps
  // are cleared on both sides because the two writes happen at different times.
  EXPECT_EQ(WithoutStamps(QnsFile::Write(&second.model)), WithoutStamps(written));
}

// Picture bytes without a descriptor are no picture: the record says none, so
// that the file reads back and writes again byte for byte.
TEST(QnsFileTest, PictureBytesWithoutPicturesWriteAsNone) {
  Read first;
  QnsFile::Read(&first.model, Sample().Build());
  // Three bytes of picture data with an empty list of descriptors, so nothing says where a picture
  // begins or ends.
  const Bytes bytes{1, 2, 3};
  const Bytes none;
  first.model.FindNode(2, "dosa")->GetContent().SetQuennscapePictureData(&bytes, &none);
  const Bytes written = QnsFile::Write(&first.model);
  Read second;
  QnsFile::Read(&second.model, written);
  EXPECT_EQ(second.model.FindNode(2, "dosa")->GetContent().CountPictures(), 0);
  EXPECT_EQ(WithoutStamps(QnsFile::Write(&second.model)), WithoutStamps(written));
}

// The earlier product's text is one byte a character, and every one of its
// characters is one UTF-16 unit: a run after an accented letter keeps its place.
TEST(QnsFileTest, StyleRunsAfterAccentedLettersKeepTheirPlace) {
  Read first;
  QnsFile::Read(&first.model, Sample().Build());
  Node* beta = first.model.FindNode(3, "dosa");
  ASSERT_EQ(beta->GetText(), "Wörld!");
  StyleElement plain, bold;
  // The bold run begins after "Wö", which is 2 bytes in Mac OS Roman and 2 units in UTF-16 but 3
  // bytes in UTF-8. Counting UTF-8 bytes on the way out or in would move the run.
  bold.SetStart(2);
  bold.SetBold(true);
  beta->GetContent().SetStyle({plain, bold}, 1.0, PColor::Black());
  Read second;
  QnsFile::Read(&second.model, QnsFile::Write(&first.model));
  const Content& read = second.model.FindNode(3, "dosa")->GetContent();
  EXPECT_EQ(second.model.FindNode(3, "dosa")->GetText(), "Wörld!");
  // Fatal on a mismatch, because the next line reads the element at index 1.
  ASSERT_EQ(read.GetStyleCount(), 2);
  EXPECT_EQ(read.GetStyleElement(1).Start(), 2);
}

TEST(QnsFileTest, TheWriterLaysOutBlocksRecordsAndLimits) {
  Read read;
  QnsBuilder file;
  file.notes = {{1, "dosa", "Only", ""}, {2, "dosa", "Odd", "abcde"}, {3, "dosa", "Even", "abcdef"}};
  // Left is 30, so the window's right edge is 80 and it is 50 wide, below the width the writer
  // allows.
  file.notes[1].right = file.notes[1].left + 50;
  file.tree = {{0, 0}, {0, 1}, {0, 2}};
  file.links = {{1, 2, "n", "g"}};
  QnsFile::Read(&read.model, file.Build());
  // The name is lengthened in the model after reading, because the reader refuses a file whose
  // link name exceeds 64 characters.
  read.model.Links()->All()[0]->SetName(std::string(70, 'n'));
  // Blocks keep the earlier product's padding: 5 bytes take 6, 6 take 8.
  const Bytes out = QnsFile::Write(&read.model);
  const std::uint32_t text = QnsBuilder::Get32(out, QnsBuilder::kText);
  EXPECT_EQ(text, 200u);
  // The root has no text, so the section holds 6 + 8 = 14 bytes, padded to a multiple of 4.
  EXPECT_EQ(QnsBuilder::Get32(out, QnsBuilder::kText + 4), 16u);
  EXPECT_EQ(QnsBuilder::Get32(out, QnsBuilder::kCells + 4), 3u * 148);
  // Three records for three notes, as the root's record naming itself counts as well.
  EXPECT_EQ(QnsBuilder::Get32(out, QnsBuilder::kStructure + 4), 3u * 24);
  // Reading coloured the notes black, which the base model keeps as the
  // keyword "black": one record naming the two notes below the root.
  EXPECT_EQ(QnsBuilder::Get32(out, QnsBuilder::kKeywords + 4), 30u + 2 * 12);
  EXPECT_EQ(out[QnsBuilder::kKeywordCount], 1);
  // The writer fills the field at 56 with the same 54 as the keywords length.
  EXPECT_EQ(QnsBuilder::Get32(out, 56), 54u);
  // The root names itself as its father.
  const std::uint32_t structure = QnsBuilder::Get32(out, QnsBuilder::kStructure);
  EXPECT_EQ(Bytes(out.begin() + structure, out.begin() + structure + 12),
            Bytes(out.begin() + structure + 12, out.begin() + structure + 24));
  // A 70-character name keeps its first 64.
  const std::uint32_t links = QnsBuilder::Get32(out, QnsBuilder::kLinks);
  // The record starts with the name's length byte.
  EXPECT_EQ(out[links], 64);
  Read again;
  QnsFile::Read(&again.model, out);
  EXPECT_EQ(again.model.Links()->All()[0]->Name(), std::string(64, 'n'));
  // A window 50 wide is written 100 wide, and the note keeps it.
  EXPECT_EQ(read.model.FindNode(2, "dosa")->GetWindowPosition().Right(), 130);
}

TEST(QnsFileTest, TheHeaderCheckRefusesWhatCannotBeADocument) {
  struct Case {
    const char* what;
    // Field 0 stands for the 16-bit version; the other fields are 32-bit section starts.
    std::size_t field;
    std::uint32_t value;
    bool valid;
  };
  // The sample is 1154 bytes long with its structure at 812, so keywords at 150 come too early and
  // a window section at 100000 lies outside. 0xFFFFFFF0 is -16 as a signed number, and 0x4600 is
  // 70 with its bytes swapped.
  for (const Case& each : {
           Case{"version 70", 0, 70, true},
           Case{"version 80", 0, 80, true},
           Case{"version 81", 0, 81, false},
           Case{"big-endian 70", 0, 0x4600, false},
           Case{"text at 107", QnsBuilder::kText, 107, false},
           Case{"text at 108", QnsBuilder::kText, 108, true},
           Case{"negative text offset", QnsBuilder::kText, 0xFFFFFFF0, false},
           Case{"keywords before structure", QnsBuilder::kKeywords, 150, false},
           Case{"window past the end", QnsBuilder::kWindows, 100000, false},
       }) {
    SCOPED_TRACE(each.what);
    Bytes bytes = Sample().Build();
    if (each.field == 0) {
      // A 32-bit write here would also overwrite the two bytes after the version.
      QnsBuilder::Put16(bytes, 0, std::uint16_t(each.value));
    } else {
      QnsBuilder::Put32(bytes, each.field, each.value);
    }
    QnsHeader header;
    for (std::size_t i = 0; i < QnsHeader::kSize; ++i) header.SetU8(i, bytes[i]);
    // The header is checked by itself with the file's length beside it, so no section is read.
    const std::string failure = FailureOf([&] { QnsFile::CheckHeader(header, std::int64_t(bytes.size())); });
    EXPECT_EQ(failure == "no failure", each.valid) << failure;
  }
}

TEST(QnsFileTest, ADamagedFileIsRefusedWithWhatIsWrong) {
  using Damage = std::function<void(Bytes&)>;
  // The three helpers return a change to apply later. They capture by value, since their
  // parameters are gone by the time the change runs.
  const auto field = [](std::size_t at, std::uint32_t value) {
    return Damage([=](Bytes& b) { QnsBuilder::Put32(b, at, value); });
  };
  const auto count = [](std::size_t at, std::uint16_t value) {
    return Damage([=](Bytes& b) { QnsBuilder::Put16(b, at, value); });
  };
  // Finds the section through the header, so the offsets in the cases count from the section's
  // start. It changes a single byte, the lowest one where at points to the start of a number.
  const auto inSection = [](std::size_t section, std::size_t at, std::uint8_t value) {
    return Damage([=](Bytes& b) { b[QnsBuilder::Get32(b, section) + at] = value; });
  };
  struct Case {
    const char* what;
    Damage damage;
    const char* message;
  };
  // The offsets follow from the sample's layout. Alpha's cell starts at 148 and its text offset at
  // 148 + 76, so 79 is that number's top byte, and 0xF0 there makes it negative. In the structure,
  // 36 is the child of the second record, 24 + 12. The keywords take 42 + 54 = 96 bytes and the
  // single link 70, so one more of either is looked for exactly at the section's end.
  for (const Case& each : {
           Case{"cut inside the header", [](Bytes& b) { b.resize(100); },
                "The Quennscape document is shorter than its header"},
           Case{"cut inside the window section", [](Bytes& b) { b.resize(b.size() - 1); },
                "The window section runs past the end of the file"},
           Case{"text length too large", field(QnsBuilder::kText + 4, 1u << 30),
                "The text section runs past the end of the file"},
           Case{"negative cells length", field(QnsBuilder::kCells + 4, 0xFFFFFFFF),
                "The cells section has a negative length"},
           Case{"cell count too large", count(QnsBuilder::kCellCount, 5),
                "The cells section holds fewer than 5 cells"},
           Case{"cell text past its section", inSection(QnsBuilder::kCells, 148 + 76, 200),
                "The note's text is cut short: 5 bytes needed at offset 200 of 20 bytes"},
           Case{"cell text offset below -1", inSection(QnsBuilder::kCells, 148 + 79, 0xF0),
                "The cell record has a negative text offset"},
           Case{"structure ends inside a record", field(QnsBuilder::kStructure + 4, 95),
                "The structure section ends inside a record"},
           Case{"structure names a note without a cell", inSection(QnsBuilder::kStructure, 36, 77),
                "The structure section names a note that has no cell"},
           Case{"keyword count too large", count(QnsBuilder::kKeywordCount, 3),
                "The keywords section is cut short: 26 bytes needed at offset 96 of 96 bytes"},
           Case{"keyword note count too large", inSection(QnsBuilder::kKeywords, 26, 200),
                "The keywords section lists more notes for \"red\" than it holds"},
           Case{"link count too large", count(QnsBuilder::kLinkCount, 2),
                "The links section is cut short: 1 bytes needed at offset 70 of 70 bytes"},
           Case{"link name too long", inSection(QnsBuilder::kLinks, 0, 65),
                "The links section holds a link name longer than 64 characters"},
           Case{"window length too large", field(QnsBuilder::kWindows + 4, 81),
                "The window section runs past the end of the file"},
       }) {
    SCOPED_TRACE(each.what);
    Bytes bytes = Sample().Build();
    each.damage(bytes);
    // A new model for each case, so that whatever a refused read left behind cannot affect the
    // next.
    Read read;
    EXPECT_EQ(FailureOf([&] { QnsFile::Read(&read.model, bytes); }), each.message);
  }
}

TEST(QnsFileTest, ATreeThatLoopsOrPlacesANoteTwiceIsRefused) {
  // In the first tree Alpha and Beta are each other's father, in the second Alpha stands under
  // both Plans and Beta, and in the third the root is placed under Alpha.
  for (const std::vector<QnsBuilder::Pair>& tree : std::vector<std::vector<QnsBuilder::Pair>>{
           {{0, 0}, {0, 1}, {1, 2}, {2, 1}},
           {{0, 0}, {0, 1}, {0, 2}, {2, 1}},
           {{0, 0}, {1, 0}},
       }) {
    QnsBuilder file = Sample();
    file.tree = tree;
    Read read;
    // Looks for part of the message; "no failure" does not contain it, so a tree that is accepted
    // fails the test.
    EXPECT_NE(FailureOf([&] { QnsFile::Read(&read.model, file.Build()); }).find("where it cannot be"),
              std::string::npos);
  }
}

TEST(QnsFileTest, RandomSectionsBehindAValidHeaderAreReadOrRefused) {
  // A fixed seed gives the same 300 files on each run, so a round that fails can be repeated.
  std::mt19937 random(7);
  const Bytes sample = Sample().Build();
  for (int round = 0; round < 300; ++round) {
    Bytes bytes = sample;
    // Starts behind the 200-byte header, which stays valid, so the damage reaches the code that
    // reads the sections.
    for (std::size_t i = 200; i < bytes.size(); ++i) {
      // Changes about one byte in four, leaving enough intact for some records to be read before
      // the damage is met.
      if (random() % 4 == 0) bytes[i] = std::uint8_t(random());
    }
    Read read;
    try {
      // Reading and refusing both pass; a crash or an exception other than Failure does not.
      QnsFile::Read(&read.model, bytes);
    } catch (const Failure&) {
    }
  }
}

// A file named as one, or starting as one does, is read as one, so that a damaged
// file is told of by the reader and never taken for another kind of file.
TEST(QnsFileTest, FilesNamedOrShapedLikeDocumentsAreTakenForThem) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "qns_file_test";
  std::filesystem::create_directories(folder);
  const Bytes good = Sample().Build();
  struct Case {
    const char* name;
    Bytes bytes;
    bool taken;
  };
  // Shorter than the header, but it still begins with the version.
  const Bytes cut(good.begin(), good.begin() + 50);
  // Text.qns is taken by its name alone and Short by its first bytes alone. One byte holds just
  // the lower half of the version, which is not enough.
  for (const Case& each : {Case{"Plans.qns", good, true}, Case{"Plans.QNS.bak", good, true},
                           Case{"Plans.lrd", good, true}, Case{"Short.qns", cut, true}, Case{"Short", cut, true},
                           Case{"Text.qns", Bytes(300, 'x'), true}, Case{"Text", Bytes(300, 'x'), false},
                           Case{"One byte", Bytes(1, good[0]), false}, Case{"Empty", Bytes(), false}}) {
    SCOPED_TRACE(each.name);
    const std::filesystem::path path = folder / each.name;
    // The stream is a temporary, closed at the end of this statement, so the bytes are on disk
    // before the file is examined.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(each.bytes.data()), std::streamsize(each.bytes.size()));
    EXPECT_EQ(QnsFile::CouldBeQuennscape(SFile::At(path)), each.taken);
  }
  // A file that does not exist gives false and not an exception.
  EXPECT_FALSE(QnsFile::IsQuennscapeFile(folder / "missing.qns"));
  // Reached even when a check above fails, since EXPECT does not leave the test.
  std::filesystem::remove_all(folder);
}

}  // namespace
