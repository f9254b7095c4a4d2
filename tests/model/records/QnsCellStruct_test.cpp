/*
 * Fills the fixed-size cell record from a note, writes it to bytes and reads it back. The struct
 * carries a note's own values and, for text, styles, pictures and descriptors, an offset and a
 * length into a separate block, from which the From methods cut each stretch. Filling from a note
 * sets only the lengths; the offsets stay at kNone. Reading refuses malformed fields, and the
 * tests check byte positions directly so that a matching error in Write and Read cannot hide.
 */
#include "model/records/QnsCellStruct.h"

#include <gtest/gtest.h>

#include <functional>

#include "foundation/core/Failure.h"
#include "model/content/Content.h"
#include "model/records/ByteOrder.h"
#include "support/FailureCode.h"
#include "support/PictureBytes.h"
#include "support/StyleRuns.h"
#include "support/NoteWorld.h"

namespace pb = picture_bytes;
using style_runs::StyleRun;

namespace {

QnsCellStruct Reread(const Bytes& record) {
  return QnsCellStruct::Read(record.data(), record.size());
}

// A record as the earlier product wrote it, with room to spoil one field.
Bytes GoodRecord() {
  // The text is placed at 10 to 15, which the stretch test matches with its block; the other
  // stretches keep their defaults.
  QnsCellStruct cell;
  cell.id = 42;
  cell.creator = "quenn";
  cell.name = "Note";
  cell.textOffset = 10;
  cell.textLength = 5;
  return cell.Write();
}

}  // namespace

TEST(QnsCellStructTest, FilledFromTheNote) {
  NoteWorld world;
  CNode& note = world.Make(std::string(30, 'n'), nullptr, 2.5, -1);
  note.SetID(0x01020304, "mark");
  note.Set(Node::kEntryScript, "PL ff system");
  note.SetWindowPosition(SRect(50, 40, 350, 240));
  note.GetContent().SetText("caf\xC3\xA9");
  note.GetContent().SetStyle({StyleRun(0, 3, 12), StyleRun(2, 3, 12), StyleRun(3, 4, 12)});
  note.Set("Modified", STime(0xC0FFEE));

  const QnsCellStruct cell(&note);
  EXPECT_EQ(cell.id, 0x01020304u);
  EXPECT_EQ(cell.creator, "mark");
  EXPECT_EQ(cell.name, std::string(30, 'n'));
  EXPECT_EQ(cell.entryScript, "PL ff system");
  EXPECT_EQ(cell.exitScript, "");
  EXPECT_EQ(cell.modified, 0xC0FFEEu);
  // Lengths are measured in the record's encoding: "caf\xC3\xA9" is five bytes in UTF-8 and four
  // in Mac OS Roman.
  EXPECT_EQ(cell.textLength, 4);
  EXPECT_EQ(cell.styleLength, 42);
  EXPECT_EQ(cell.pictureLength, 0);
  EXPECT_EQ(cell.descriptorLength, 0);
  for (std::int32_t offset :
       {cell.textOffset, cell.styleOffset, cell.pictureOffset, cell.descriptorOffset})
    EXPECT_EQ(offset, QnsCellStruct::kNone);

  const Bytes record = cell.Write();
  ASSERT_EQ(record.size(), QnsCellStruct::kSize);
  const LittleEndianReader in(record, "");
  EXPECT_EQ(in.U32(0), 0x01020304u);
  // The struct keeps all 30 letters and the cut to 25 happens in Write. The length byte is at 12,
  // so the last letter lands on byte 37, just before the entry script at 38.
  EXPECT_EQ(in.U8(12), 25);
  EXPECT_EQ(in.U8(12 + 25), 'n');
  // Coordinates are fixed point with 16 fraction bits: 2.5 * 65536 = 163840 and -1 * 65536 =
  // -65536.
  EXPECT_EQ(in.I32(108), 163840);
  EXPECT_EQ(in.I32(112), -65536);
  // The record orders the window's sides differently from SRect's arguments: the second, 40, is at
  // 130 and the third, 350, at 136.
  EXPECT_EQ(in.I16(130), 40);
  EXPECT_EQ(in.I16(136), 350);
  EXPECT_EQ(in.I32(76), -1);
  EXPECT_EQ(Reread(record).name, std::string(25, 'n'));
}

TEST(QnsCellStructTest, JustificationBecomesTheAlignmentFlags) {
  const struct {
    int justification;
    std::uint32_t flags;
  } cases[] = {{1, 0x10}, {-1, 0x20}, {0, 0}, {2, 0}, {-7, 0}};
  NoteWorld world;
  for (const auto& c : cases) {
    CNode& note = world.Make("note");
    note.SetJustification(c.justification);
    const QnsCellStruct cell(&note);
    EXPECT_EQ(cell.flags, c.flags) << c.justification;
    const Bytes record = cell.Write();
    EXPECT_EQ(LittleEndianReader(record, "").U32(140), c.flags);
  }
  QnsCellStruct both;
  // With both bits set 0x10 wins, so the result is 1.
  both.flags = 0x30;
  EXPECT_EQ(both.Justification(), 1);
  both.flags = 0x20;
  EXPECT_EQ(both.Justification(), -1);
}

TEST(QnsCellStructTest, PicturesAreMeasuredInTheEarlierFormat) {
  NoteWorld world;
  CNode& note = world.Make("note");
  note.GetContent().AddPicture(1, SRect(), Picture(pb::Filled(100, 1)), false);
  note.GetContent().AddPicture(2, SRect(), Picture(pb::Filled(30, 2)), false);
  const QnsCellStruct cell(&note);
  // The picture bytes add up, 100 + 30, and the two descriptors take 18 bytes each. The style
  // length is 2 even though no styles were set.
  EXPECT_EQ(cell.pictureLength, 130);
  EXPECT_EQ(cell.descriptorLength, 36);
  EXPECT_EQ(cell.styleLength, 2);
}

TEST(QnsCellStructTest, TextsAreMacOSRomanInTheRecord) {
  NoteWorld world;
  CNode& note = world.Make("\xC3\xA9t\xC3\xA9");
  // Keeps the note's number and changes only the creator, to a dagger: three bytes in UTF-8, the
  // single byte 0xA0 in the record.
  note.SetID(note.GetID().GetID(), "\xE2\x80\xA0");
  const Bytes record = QnsCellStruct(&note).Write();
  EXPECT_EQ(record[12], 3);
  EXPECT_EQ(record[13], 0x8E);
  EXPECT_EQ(record[4], 1);
  EXPECT_EQ(record[5], 0xA0);
  const QnsCellStruct read = Reread(record);
  EXPECT_EQ(read.name, "\xC3\xA9t\xC3\xA9");
  EXPECT_EQ(read.creator, "\xE2\x80\xA0");
}

TEST(QnsCellStructTest, NumbersBeyondTheRecordArePinned) {
  NoteWorld world;
  CNode& note = world.Make("note", nullptr, 40000, -40000);
  note.SetWindowPosition(SRect(-70000, 0, 70000, 10));
  note.Set("Modified", STime(std::int64_t(1) << 40));
  const QnsCellStruct cell(&note);
  // 40000 * 65536 is 2621440000, beyond the signed 32-bit maximum of 2147483647, so the value
  // stops at the limit and does not wrap to a negative one.
  EXPECT_EQ(cell.x, 0x7FFFFFFF);
  EXPECT_EQ(cell.y, -0x7FFFFFFF - 1);
  EXPECT_EQ(cell.modified, 0xFFFFFFFFu);
  const QnsCellStruct read = Reread(cell.Write());
  // The window's sides are 16-bit in the record, so -70000 and 70000 come back as -32768 and
  // 32767.
  EXPECT_EQ(read.window, SRect(-32768, 0, 32767, 10));

  note.GetContent().AddPicture(40000, SRect(), Picture(pb::Filled(1, 1)), false);
  // A picture at 40000 is refused, not pinned. The braces matter: with parentheses the statement
  // would declare a reference called note.
  EXPECT_EQ(CodeOf([&] { QnsCellStruct{&note}; }), MakeFourCharCode("rang"));
}

TEST(QnsCellStructTest, WrittenRecordsReadBackTheSame) {
  QnsCellStruct cell;
  cell.id = 9;
  cell.creator = "seven77";
  cell.name = "A name";
  cell.entryScript = "PL 1 x";
  cell.exitScript = "exit";
  // Above the signed 32-bit maximum, so the date survives only if it is read back unsigned.
  cell.modified = 3000000000u;
  cell.textOffset = 0;
  cell.textLength = 12;
  cell.styleOffset = 12;
  cell.styleLength = 22;
  cell.pictureOffset = 34;
  cell.pictureLength = 100;
  cell.descriptorOffset = 134;
  cell.descriptorLength = 18;
  cell.x = -98304;
  cell.y = 65536;
  cell.window = SRect(1, 2, 3, 4);
  cell.flags = 0x10;
  EXPECT_EQ(Reread(cell.Write()), cell);
  EXPECT_EQ(Reread(cell.Write()).X(), -1.5);
  EXPECT_EQ(Reread(cell.Write()).Y(), 1.0);
  EXPECT_EQ(Reread(QnsCellStruct().Write()), QnsCellStruct());
}

TEST(QnsCellStructTest, CorruptRecordsAreRefused) {
  const struct {
    const char* name;
    std::size_t at;
    std::int32_t value;
  } spoiled[] = {
      {"creator longer than its field", 4, 8},
      {"name longer than its field", 12, 26},
      {"entry script longer than its field", 38, 200},
      {"exit script longer than its field", 60, 12},
      {"negative text length", 80, -5},
      {"offset below -1", 84, -2},
  };
  for (const auto& c : spoiled) {
    Bytes record = GoodRecord();
    Bytes value;
    // Four bytes are written even where the field begins with a one-byte length: little-endian
    // order puts the value in that byte and zeros over the three after it. 26 is one more than the
    // name's 25.
    LittleEndianWriter(value).U32(std::uint32_t(c.value));
    std::copy(value.begin(), value.end(), record.begin() + c.at);
    EXPECT_EQ(CodeOf([&] { Reread(record); }), kCorruptData) << c.name;
  }
  Bytes cut = GoodRecord();
  cut.pop_back();
  EXPECT_EQ(CodeOf([&] { Reread(cut); }), kCorruptData);
  EXPECT_EQ(CodeOf([&] { QnsCellStruct::Read(nullptr, 148); }), kCorruptData);
  Bytes lengthWithoutOffset = GoodRecord();
  // Byte 88 starts the style length. A length whose offset is -1 is accepted, since a record
  // filled from a note looks just like that.
  lengthWithoutOffset[88] = 2;
  EXPECT_EQ(Reread(lengthWithoutOffset).styleLength, 2);
  EXPECT_EQ(Reread(GoodRecord()).name, "Note");
}

TEST(QnsCellStructTest, StretchesAreTakenFromTheBlockOnlyWhenTheyFit) {
  QnsCellStruct cell = Reread(GoodRecord());
  Bytes block(10, 0);
  block.insert(block.end(), {'c', 'a', 'f', 0x8E, '!'});
  EXPECT_EQ(cell.TextFrom(block), "caf\xC3\xA9!");
  // An offset of kNone gives no value, which differs from the empty bytes of a stretch that is
  // there with length 0, as at the end.
  EXPECT_EQ(cell.StyleFrom(block), std::nullopt);

  // The block is now 14 bytes long and the text would end at 10 + 5 = 15.
  block.pop_back();
  EXPECT_EQ(CodeOf([&] { cell.TextFrom(block); }), kCorruptData);
  // The sum of offset and length does not fit a signed 32-bit number, so the bounds check must not
  // wrap.
  cell.pictureOffset = 0x7FFFFFFF;
  cell.pictureLength = 0x7FFFFFFF;
  EXPECT_EQ(CodeOf([&] { cell.PicturesFrom(block); }), kCorruptData);
  // Offset 14 is the very end of the block: a stretch of length 0 still fits there.
  cell.descriptorOffset = 14;
  cell.descriptorLength = 0;
  EXPECT_EQ(cell.DescriptorsFrom(block), Bytes());
}
