/*
 * Pins down how note identities, each a number with a creator, are handed out, read from files and
 * compared. New numbers come from a floor shared by the whole class, which rises with the clock
 * and with numbers read in. As that floor outlasts each test, expectations are worked out from
 * NextFreeNumber or an earlier identity, and a fake clock fixes the time.
 */
#include "model/notes/NodeID.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>

#include "foundation/core/Failure.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"

namespace {

// A clock well below every identity number the tests hand out, so that only the
// class-wide floor decides.
constexpr std::int64_t kEarly = 1000;

}  // namespace

TEST(NodeIDTest, NewIdentitiesInOneSecondAreConsecutive) {
  FakeClockScope clock{STime(kEarly)};
  const NodeID first(nullptr);
  const NodeID second(nullptr);
  EXPECT_EQ(second.GetID(), first.GetID() + 1);
  EXPECT_EQ(NodeID::NextFreeNumber(), second.GetID() + 1);
}

TEST(NodeIDTest, NewNumberIsAboveThePresentSecondCount) {
  // Puts the clock above the floor so that time decides: if 2000 were next, the clock would stand
  // at 7000 and the new number would be 7001.
  const std::int64_t now = static_cast<std::int64_t>(NodeID::NextFreeNumber()) + 5000;
  FakeClockScope clock{STime(now)};
  EXPECT_EQ(NodeID(nullptr).GetID(), static_cast<std::uint64_t>(now) + 1);
}

TEST(NodeIDTest, NumbersReadFromFilesRaiseTheFloor) {
  FakeClockScope clock{STime(kEarly)};
  const std::uint64_t fromFile = NodeID::NextFreeNumber() + 70000;
  const NodeID read(fromFile, "mark");
  EXPECT_EQ(read.GetID(), fromFile);
  EXPECT_EQ(NodeID(nullptr).GetID(), fromFile + 1);

  // A number below the floor leaves it alone.
  const NodeID older(3, "mark");
  // The check above already used fromFile + 1, so the next is fromFile + 2; the 3 had no effect.
  EXPECT_EQ(NodeID(nullptr).GetID(), fromFile + 2);
}

TEST(NodeIDTest, NumbersNeverDecreaseWhenTheClockGoesBack) {
  FakeClockScope clock{STime(static_cast<std::int64_t>(NodeID::NextFreeNumber()) + 90000)};
  const NodeID ahead(nullptr);
  clock.Clock().SetNow(STime(kEarly));
  const NodeID after(nullptr);
  EXPECT_GT(after.GetID(), ahead.GetID());
}

TEST(NodeIDTest, MakeUniqueGivesAFreshNumberAndKeepsTheCreator) {
  FakeClockScope clock{STime(kEarly)};
  NodeID id(5, "mark");
  // A fresh identity without a document would be created by "system"; keeping "mark" shows that
  // only the number is replaced.
  id.MakeUnique(nullptr);
  EXPECT_GT(id.GetID(), 5u);
  EXPECT_EQ(id.GetCreator(), "mark");
}

TEST(NodeIDTest, CreatorComesFromTheDocumentsPreferences) {
  NoteWorld world;
  world.services.prefs.values["Creator"] = "mark";
  EXPECT_EQ(NodeID(&world.model).GetCreator(), "mark");
  EXPECT_EQ(NodeID(nullptr).GetCreator(), "system");
}

// The exit code carries the result out of the child process: 0 for the expected assertion, 1 for
// another failure code, 2 if a number was handed out after the largest one.
TEST(NodeIDTest, NoNumberIsHandedOutTwiceAtTheTopOfTheRange) {
  // The floor cannot come back down, so this runs in a process of its own.
  EXPECT_EXIT(
      {
        const NodeID last(std::numeric_limits<std::uint64_t>::max(), "x");
        try {
          NodeID next(nullptr);
        } catch (const Failure& failure) {
          std::exit(failure.GetCode() == kAssertionFailed ? 0 : 1);
        }
        std::exit(2);
      },
      testing::ExitedWithCode(0), "");
}

TEST(NodeIDTest, EqualityAndOrder) {
  const NodeID x7(7, "x"), y7(7, "y"), x8(8, "x"), again(7, "x");
  EXPECT_TRUE(x7.Equal(again));
  EXPECT_TRUE(x7.Equal(7, "x"));
  EXPECT_FALSE(x7.Equal(y7));
  EXPECT_FALSE(x7.Equal(x8));
  EXPECT_FALSE(x7.Equal(7, "X"));

  // The number decides first and the creator only breaks ties, so 8 with "x" comes after 7 with
  // "y".
  EXPECT_EQ(x7.Compare(y7), -1);
  EXPECT_EQ(y7.Compare(x7), 1);
  EXPECT_EQ(x7.Compare(again), 0);
  EXPECT_EQ(x8.Compare(y7), 1);
  // Identities sort newest first under operator<.
  EXPECT_FALSE(x7 < y7);
  EXPECT_TRUE(y7 < x7);
  EXPECT_TRUE(x8 < x7);
  EXPECT_FALSE(x7 < again);
}

TEST(NodeIDTest, NumbersCompareAsUnsigned64BitValues) {
  const NodeID big(std::uint64_t{1} << 40, "a"), small(1, "a");
  // Cut to 32 bits, 2^40 would become 0 and 0x100000001 would become 1, giving -1 and 0 in place
  // of 1.
  EXPECT_EQ(big.Compare(small), 1);
  EXPECT_EQ(NodeID(0x1'0000'0001, "a").Compare(NodeID(1, "a")), 1);
  // Creators compare byte-wise: a byte above 127 orders after ASCII.
  EXPECT_EQ(NodeID(1, "\xC3\xA9").Compare(NodeID(1, "z")), 1);
}

TEST(NodeIDTest, LengthPrefixedCreatorsOfTheEarlierProduct) {
  // The first byte is the length. A zero byte ends the name early, so the last array, of length 3,
  // yields just "a".
  const unsigned char system[] = {6, 's', 'y', 's', 't', 'e', 'm'};
  const unsigned char roman[] = {4, 'R', 'e', 'n', 0x8E};  // Mac OS Roman e acute
  const unsigned char cut[] = {3, 'a', 0, 'b'};
  EXPECT_EQ(NodeID(9, system).GetCreator(), "system");
  EXPECT_EQ(NodeID(9, roman).GetCreator(), "Ren\xC3\xA9");
  EXPECT_EQ(NodeID(9, cut).GetCreator(), "a");

  const NodeID id(9, "Ren\xC3\xA9");
  // The old bytes are converted before comparing, so the single byte 0x8E matches the two UTF-8
  // bytes. A null creator compares unequal and does not fail.
  EXPECT_TRUE(id.Equal(9, roman));
  EXPECT_FALSE(id.Equal(10, roman));
  EXPECT_FALSE(id.Equal(9, system));
  EXPECT_FALSE(id.Equal(9, static_cast<const unsigned char*>(nullptr)));
  EXPECT_TRUE(NodeID(9, "a").Equal(9, cut));
}
