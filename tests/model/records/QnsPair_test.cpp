/*
 * Checks a pair of note identities, each an ID and a creator, both in memory and as a packed
 * record. For fills the pair from a note and its father, Set overwrites just the halves it is
 * given a note for, Write packs the two halves into bytes, and Read unpacks them or throws a
 * Failure. The tests on notes build them in a NoteWorld, while the record tests fill the fields by
 * hand.
 */
#include "model/records/QnsPair.h"

#include <gtest/gtest.h>

#include "foundation/core/Failure.h"
#include "model/records/ByteOrder.h"
#include "model/records/ByteRecord.h"
#include "support/NoteWorld.h"

TEST(QnsPairTest, PairsNameTheFatherThenTheNoteAndTheRootTwice) {
  NoteWorld world;
  Node& root = *world.Root();
  // A record keeps the low 32 bits of a number.
  const auto rootID = static_cast<std::uint32_t>(root.GetQuennscapeID());
  const std::string rootCreator = root.GetQuennscapeCreator();
  CNode& note = world.Make("note");
  note.SetID(2, "someone else");
  const QnsPair rootPair = QnsPair::For(&root);
  EXPECT_EQ(rootPair.firstID, rootID);
  EXPECT_EQ(rootPair.secondID, rootID);
  EXPECT_EQ(rootPair.firstCreator, rootCreator);
  EXPECT_EQ(rootPair.secondCreator, rootCreator);
  const QnsPair notePair = QnsPair::For(&note);
  EXPECT_EQ(notePair.firstID, rootID);
  EXPECT_EQ(notePair.secondID, 2u);
  // A half keeps at most seven bytes of the creator, so "someone else" ends after "someone".
  EXPECT_EQ(notePair.secondCreator, "someone");
}

TEST(QnsPairTest, AHalfWithoutANoteStays) {
  NoteWorld world;
  CNode& note = world.Make("note");
  note.SetID(7, "someone");
  QnsPair pair;
  EXPECT_EQ(pair, QnsPair());
  pair.Set(nullptr, &note);
  EXPECT_EQ(pair.firstID, 0u);
  EXPECT_EQ(pair.firstCreator, "");
  EXPECT_EQ(pair.secondID, 7u);
  pair.firstID = 5;
  pair.Set(nullptr, nullptr);
  EXPECT_EQ(pair.firstID, 5u);
}

TEST(QnsPairTest, RecordsAreTwentyFourLittleEndianBytes) {
  QnsPair pair;
  pair.firstID = 0x01020304;
  pair.firstCreator = "ab";
  pair.secondID = 0xA0B0C0D0;
  pair.secondCreator = "\xC3\xA9";
  // Each half takes 12 bytes: four for the ID, one for the creator's length and seven for its
  // text, padded with zeros. The two UTF-8 bytes of "é" become the single Mac Roman byte 0x8E,
  // hence length 1.
  const Bytes record = pair.Write();
  EXPECT_EQ(record, (Bytes{0x04, 0x03, 0x02, 0x01, 2, 'a',  'b', 0, 0, 0, 0, 0,
                           0xD0, 0xC0, 0xB0, 0xA0, 1, 0x8E, 0,   0, 0, 0, 0, 0}));
  EXPECT_EQ(QnsPair::Read(record.data(), record.size()), pair);
}

TEST(QnsPairTest, CorruptRecordsAreRefused) {
  QnsPair pair;
  pair.firstCreator = "abc";
  Bytes record = pair.Write();
  Bytes longCreator = record;
  // Byte 16 is the second half's length (12 + 4), and 8 is one more than its seven text bytes.
  longCreator[16] = 8;
  Bytes cut = record;
  cut.pop_back();
  for (const Bytes& bad : {longCreator, cut}) {
    try {
      QnsPair::Read(bad.data(), bad.size());
      ADD_FAILURE() << "a corrupt pair was read";
    } catch (const Failure& failure) {
      EXPECT_EQ(failure.GetCode(), kCorruptData);
    }
  }
}
