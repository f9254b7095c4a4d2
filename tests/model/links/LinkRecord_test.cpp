/*
 * Exercises LinkRecord, a plain copy of a link's data, and the text form it is written to and read
 * from. A record is filled by hand, from a live link or from a stream. Writing turns its ends into
 * a number and a creator; reading looks these up in a given document, so the notes need fixed
 * identities, which the fixture sets. The reading tests also pin what a reader must reject, and
 * that a failed read changes nothing.
 */
#include "model/links/LinkRecord.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "foundation/core/Failure.h"
#include "support/FakeLinks.h"
#include "support/NoteWorld.h"

using namespace std::string_literals;

namespace {

class LinkRecordTest : public testing::Test {
 protected:
  // Fixed identities make the written text predictable and let the reading tests name a note by
  // hand, as in "42mark".
  LinkRecordTest() {
    from.SetID(1234567890, "system");
    to.SetID(42, "mark");
  }

  std::string Written(const LinkRecord& record) {
    std::ostringstream stream;
    stream << record;
    return stream.str();
  }

  // Declared first because the document, the root and the notes are all taken from it, and the
  // constructor body then uses the notes.
  NoteWorld world;
  Tovra& document = world.model;
  Node& root = *world.Root();
  CNode &from = world.Make("from"), &to = world.Make("to");
};

}  // namespace

TEST_F(LinkRecordTest, NewRecordHasNoEndsAnchorsOrFrame) {
  const LinkRecord record;
  EXPECT_EQ(record.source, nullptr);
  EXPECT_EQ(record.dest, nullptr);
  // A start of -1 means no anchor, which leaves 0 free as a real position at the beginning of the
  // text.
  EXPECT_EQ(record.sourceStart, -1);
  EXPECT_EQ(record.sourceLength, 0);
  EXPECT_EQ(record.destStart, -1);
  EXPECT_EQ(record.destLength, 0);
  EXPECT_EQ(record.frame, SRect(-1, -1, -1, -1));
  EXPECT_EQ(
      record.name + record.guard + record.url + record.target + record.title + record.cssClass, "");
  EXPECT_EQ(record.style, LinkStyle(0));
  EXPECT_EQ(record.SourceNode(), nullptr);
  EXPECT_FALSE(record.IsWebLink());
}

TEST_F(LinkRecordTest, RecordOfALinkAboutToBeDrawn) {
  // This has to come before the record is made, since the constructor takes the name from the
  // source's document. With a null source there is no document to ask, and the name stays empty.
  document.SetDefaultPathname("untitled");
  const LinkRecord record(&from, 5, 3, SRect(1, 2, 3, 4));
  EXPECT_EQ(record.SourceNode(), &from);
  EXPECT_EQ(record.dest, nullptr);
  EXPECT_EQ(record.sourceStart, 5);
  EXPECT_EQ(record.sourceLength, 3);
  EXPECT_EQ(record.destStart, -1);
  EXPECT_EQ(record.frame, SRect(1, 2, 3, 4));
  EXPECT_EQ(record.name, "untitled");
  EXPECT_EQ(LinkRecord(nullptr, -1, 0, SRect()).name, "");
}

TEST_F(LinkRecordTest, SnapshotOfALink) {
  FakeLink link(&from, &to, "agree");
  link.SetGuard("$Checked");
  link.SetURL("https://example.org/");
  link.SetTarget("_blank");
  link.SetTitle("Title");
  link.cssClass = "quiet";
  // The value 5 is used because it is not one of the codes 1 to 4 that LinkStyle turns into other
  // bits, so it can be compared unchanged.
  link.style = LinkStyle(0x5);
  link.frame = SRect(10, 20, 30, 40);
  link.sourceStart = 3;
  link.sourceLength = 4;
  link.destStart = 7;
  link.destLength = 2;
  const LinkRecord record(&link);
  EXPECT_EQ(record.SourceNode(), &from);
  EXPECT_EQ(record.DestNode(), &to);
  EXPECT_EQ(record.name, "agree");
  EXPECT_EQ(record.guard, "$Checked");
  EXPECT_EQ(record.url, "https://example.org/");
  EXPECT_EQ(record.target, "_blank");
  EXPECT_EQ(record.title, "Title");
  EXPECT_EQ(record.cssClass, "quiet");
  EXPECT_EQ(record.style, LinkStyle(0x5));
  EXPECT_EQ(record.frame, SRect(10, 20, 30, 40));
  EXPECT_EQ(record.sourceStart, 3);
  EXPECT_EQ(record.sourceLength, 4);
  EXPECT_EQ(record.destStart, 7);
  EXPECT_EQ(record.destLength, 2);

  LinkRecord restyled(record);
  restyled.SetStyle(LinkStyle(9));
  EXPECT_EQ(restyled.style.Bits(), 9u);
}

TEST_F(LinkRecordTest, WebLinksEndAtTheRoot) {
  LinkRecord record;
  record.source = &from;
  record.dest = &root;
  // The URL was never set: the destination alone decides, and moving it to another note ends the
  // web link.
  EXPECT_TRUE(record.IsWebLink());
  record.dest = &to;
  EXPECT_FALSE(record.IsWebLink());
}

TEST_F(LinkRecordTest, TextFormRunsTheCreatorOnFromTheNumber) {
  FakeLink link(&from, &to, "agree");
  link.sourceStart = 3;
  link.sourceLength = 4;
  link.frame = SRect(-1, -1, -1, -1);
  // Two identities end in NUL, then come five NUL-ended strings starting with the name, then eight
  // numbers, each followed by a space: source anchor, destination anchor and frame. The s suffix
  // keeps the embedded NULs, and the literal is split after "system\0" because "\042" would be
  // read as a single octal escape.
  EXPECT_EQ(Written(LinkRecord(&link)),
            "1234567890system\0"
            "42mark\0"
            "agree\0\0\0\0\0"
            "3 4 -1 0 -1 -1 -1 -1 "s);
}

TEST_F(LinkRecordTest, CreatorsBeginningWithADigitOrASpaceStandApart) {
  // Without a space between them, 1234567890 and "4ever" would run together and read as the number
  // 12345678904. A creator that begins with a space gets the separator as well, hence two spaces,
  // and the reader must drop just one.
  from.SetID(1234567890, "4ever");
  to.SetID(42, " spaced");
  LinkRecord record;
  record.source = &from;
  record.dest = &to;
  const std::string text = Written(record);
  EXPECT_EQ(text.substr(0, 28),
            "1234567890 4ever\0"
            "42  spaced\0"s);

  std::istringstream stream(text);
  LinkRecord read;
  ASSERT_TRUE(read.FromStream(stream, &document));
  EXPECT_EQ(read.SourceNode(), &from);
  EXPECT_EQ(read.DestNode(), &to);
}

TEST_F(LinkRecordTest, RecordsReadBackOneAfterAnother) {
  FakeLink first(&from, &to, "agree");
  first.SetGuard("$Checked");
  first.SetURL("u");
  first.SetTarget("t");
  first.SetTitle("Caf\xC3\xA9");
  first.sourceStart = 3;
  first.sourceLength = 4;
  first.destStart = 0;
  first.destLength = 9;
  // The value 70000 does not fit in 16 bits, and -5 checks that the sign survives.
  first.frame = SRect(-5, 6, 70000, 8);
  FakeLink second(&to, &from, "");
  std::ostringstream written;
  written << LinkRecord(&first) << LinkRecord(&second);

  std::istringstream stream(written.str());
  LinkRecord one, two;
  // The text form has no field for this, so reading must leave it alone.
  one.cssClass = "kept";
  ASSERT_TRUE(one.FromStream(stream, &document));
  ASSERT_TRUE(two.FromStream(stream, &document));
  EXPECT_EQ(one.SourceNode(), &from);
  EXPECT_EQ(one.DestNode(), &to);
  EXPECT_EQ(one.name, "agree");
  EXPECT_EQ(one.guard, "$Checked");
  EXPECT_EQ(one.url, "u");
  EXPECT_EQ(one.target, "t");
  EXPECT_EQ(one.title, "Caf\xC3\xA9");
  EXPECT_EQ(one.sourceStart, 3);
  EXPECT_EQ(one.sourceLength, 4);
  EXPECT_EQ(one.destStart, 0);
  EXPECT_EQ(one.destLength, 9);
  EXPECT_EQ(one.frame, SRect(-5, 6, 70000, 8));
  EXPECT_EQ(one.cssClass, "kept");
  EXPECT_EQ(two.SourceNode(), &to);
  EXPECT_EQ(two.DestNode(), &from);
  // The second record ends with its last space, and the reader has to consume that too; a byte
  // left over would spoil the start of a following record.
  EXPECT_EQ(stream.peek(), std::char_traits<char>::eof());
}

TEST_F(LinkRecordTest, EndsTheDocumentDoesNotHoldAreNone) {
  std::istringstream stream(
      "99nobody\0"
      "42mark\0"
      "\0\0\0\0\0"
      "-1 0 -1 0 -1 -1 -1 -1 "s);
  LinkRecord read;
  // An unknown identity is not a read error: the record is accepted with that end empty, so
  // callers have to check the ends themselves.
  ASSERT_TRUE(read.FromStream(stream, &document));
  EXPECT_EQ(read.source, nullptr);
  EXPECT_EQ(read.DestNode(), &to);

  std::istringstream again(stream.str());
  // The record still holds an end from the first read, so this also shows that a successful read
  // overwrites it with none when there is no document to search.
  ASSERT_TRUE(read.FromStream(again, nullptr));
  EXPECT_EQ(read.dest, nullptr);
}

TEST_F(LinkRecordTest, BadTextLeavesTheRecordAsItWas) {
  const std::string ends =
      "42mark\0"
      "42mark\0"
      "n\0g\0u\0t\0x\0"s;
  // The rows fail for different reasons: a missing number or NUL, a number too large for 64 bits,
  // and too few fields. Eight numbers without the final space fail too. The rest break ranges: a
  // start below -1, a length without an anchor, a negative length, 2147483647 plus 1 passing the
  // 32-bit limit, a frame value beyond it, and a lone minus sign.
  const std::string cases[] = {
      "",
      "mark\0"s,
      "42mark",
      "99999999999999999999mark\0"s + "42mark\0"s,
      ends,
      ends + "1 2 3 4 5 6 7",
      ends + "1 2 3 4 5 6 7 8",
      ends + "-2 0 -1 0 0 0 0 0 ",
      ends + "-1 5 -1 0 0 0 0 0 ",
      ends + "1 -3 -1 0 0 0 0 0 ",
      ends + "2147483647 1 -1 0 0 0 0 0 ",
      ends + "0 0 -1 0 0 0 2147483648 0 ",
      ends + "0 0 -1 0 - 0 0 0 ",
  };
  for (const std::string& text : cases) {
    std::istringstream stream(text);
    LinkRecord record;
    record.name = "unchanged";
    EXPECT_FALSE(record.FromStream(stream, &document)) << text;
    EXPECT_TRUE(stream.fail());
    EXPECT_EQ(record.name, "unchanged");
    // Many rows begin with a valid identity, so an empty source shows that fields read before the
    // error were not stored.
    EXPECT_EQ(record.source, nullptr);
  }
}

TEST_F(LinkRecordTest, WritingNeedsBothEndsAndDropsNulBytes) {
  LinkRecord record;
  record.source = &from;
  try {
    Written(record);
    ADD_FAILURE() << "written without a destination";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  record.dest = &to;
  // NUL ends a string in the text form, so one inside the name would split it and shift the fields
  // behind it. The writer drops it, and "ab" comes back.
  record.name = "a\0b"s;
  std::istringstream stream(Written(record));
  LinkRecord read;
  ASSERT_TRUE(read.FromStream(stream, &document));
  EXPECT_EQ(read.name, "ab");
}
