/*
 * Checks reading, looking up and writing the resources of a classic Mac resource fork, alone or
 * wrapped in the AppleDouble companion file beside a document. Bytes from the apple_double helpers
 * go through FromForkData or FromAppleDouble, and the resources are then looked up by type with a
 * number or a name. Damaged input gives an empty fork, not an exception. WriteTo works the other
 * way: it puts the fork into the companion, keeps what else is there, and throws if the existing
 * companion can't be read.
 */
#include "model/records/ResourceFork.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "support/AppleDouble.h"
#include "support/Contents.h"
#include "support/TemporaryFolder.h"

namespace {

const FourCharCode kPref = MakeFourCharCode("pref");
const FourCharCode kStyl = MakeFourCharCode("styl");

Bytes AsBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// Two resources share a type and one has a negative number, so lookups have to use both parts of
// the key and read the number as signed.
apple_double::Resources Sample() {
  return {{{kPref, 0}, "TextSize 3\n"}, {{kPref, 1}, "other"}, {{kStyl, -128}, "runs"}};
}

TEST(ResourceForkTest, ReadsEveryResourceOfTheFork) {
  const ResourceFork fork = ResourceFork::FromForkData(apple_double::Fork(Sample()));
  EXPECT_EQ(fork.Get(kPref, 0), AsBytes("TextSize 3\n"));
  EXPECT_EQ(fork.Get(kPref, 1), AsBytes("other"));
  EXPECT_EQ(fork.Get(kStyl, -128), AsBytes("runs"));
  EXPECT_FALSE(fork.Has(kPref, 2));
  // Get answers a missing resource with empty bytes. Has is what tells it from a resource that
  // exists but is empty.
  EXPECT_TRUE(fork.Get(kStyl, 0).empty());
}

TEST(ResourceForkTest, FindsResourcesByTheirNames) {
  const FourCharCode kSnd = MakeFourCharCode("snd ");
  // Number 130 has no name, and "Bell" names a resource in two types, so a name lookup that
  // ignored the type could find the wrong one.
  const ResourceFork fork = ResourceFork::FromForkData(apple_double::Fork(
      {{{kSnd, 128}, "beep"}, {{kSnd, 129}, "chime"}, {{kSnd, 130}, "bare"}, {{kPref, 0}, "x"}},
      {{{kSnd, 128}, "5f3a dosa"}, {{kSnd, 129}, "Bell"}, {{kPref, 0}, "Bell"}}));
  ASSERT_NE(fork.FindNamed(kSnd, "Bell"), nullptr);
  EXPECT_EQ(*fork.FindNamed(kSnd, "Bell"), AsBytes("chime"));
  // Names match by exact case.
  EXPECT_EQ(fork.FindNamed(kSnd, "bell"), nullptr);
  EXPECT_EQ(fork.FindNamed(kStyl, "Bell"), nullptr);
  const auto named = fork.Named(kSnd);
  // Two of the three sounds have names. The nameless 130 is left out here but can still be read by
  // number.
  ASSERT_EQ(named.size(), 2u);
  EXPECT_EQ(named[0].first, "5f3a dosa");
  EXPECT_EQ(*named[0].second, AsBytes("beep"));
  EXPECT_EQ(named[1].first, "Bell");
  EXPECT_EQ(fork.Get(kSnd, 130), AsBytes("bare"));
  ASSERT_NE(fork.First(kSnd), nullptr);
  EXPECT_EQ(*fork.First(kSnd), AsBytes("beep"));
  EXPECT_EQ(fork.First(kStyl), nullptr);

  // A name that runs past the end of the fork damages it.
  Bytes cut = apple_double::Fork({{{kSnd, 128}, "beep"}}, {{{kSnd, 128}, "long name"}});
  // The names stand at the end of the fork, so the nine-letter name loses its last three letters
  // while its length still says nine.
  cut.resize(cut.size() - 3);
  EXPECT_TRUE(ResourceFork::FromForkData(cut).Empty());
}

TEST(ResourceForkTest, FindsTheForkInTheCompanionFile) {
  TemporaryFolder folder;
  const Bytes file = apple_double::File(apple_double::Fork(Sample()));
  folder.Write("._notes.lrd", std::string(file.begin(), file.end()));
  EXPECT_EQ(ResourceFork::CompanionOf(folder / "notes.lrd"), folder / "._notes.lrd");
  EXPECT_EQ(ResourceFork::Of(folder / "notes.lrd").Get(kPref, 0), AsBytes("TextSize 3\n"));
  EXPECT_TRUE(ResourceFork::Of(folder / "other.lrd").Empty());
}

TEST(ResourceForkTest, DamagedForksReadAsEmpty) {
  const Bytes fork = apple_double::Fork(Sample());
  const Bytes file = apple_double::File(fork);
  // Cuts at every seventh length from zero up, so the empty file, a broken header and a broken
  // fork are all tried. At least one byte is missing each time.
  for (std::size_t cut = 0; cut < file.size(); cut += 7) {
    const Bytes truncated(file.begin(), file.begin() + std::ptrdiff_t(cut));
    EXPECT_TRUE(ResourceFork::FromAppleDouble(truncated).Empty()) << cut;
  }
  Bytes wrongMagic = file;
  wrongMagic[0] = 1;
  EXPECT_TRUE(ResourceFork::FromAppleDouble(wrongMagic).Empty());

  Bytes longData = fork;
  // Byte 16 is the highest byte of a big-endian length, so the length becomes at least 0x7F000000,
  // far beyond the end of the fork.
  longData[16] = 0x7F;  // the first resource claims two gigabytes
  EXPECT_TRUE(ResourceFork::FromForkData(longData).Empty());

  // Every type claims 65536 resources whose references overlap.
  Bytes crowded = fork;
  // Bytes 4 to 7 of the fork hold the map's offset, big-endian.
  const std::size_t map = std::size_t(crowded[4]) << 24 | std::size_t(crowded[5]) << 16 |
                          std::size_t(crowded[6]) << 8 | crowded[7];
  // The type list starts 28 bytes into the map. Past its two-byte count and the first type's
  // four-byte code comes that type's number of resources less one, so 0xFFFF claims 65536.
  crowded[map + 28 + 2 + 4] = 0xFF;
  crowded[map + 28 + 2 + 5] = 0xFF;
  EXPECT_TRUE(ResourceFork::FromForkData(crowded).Empty());
}

TEST(ResourceForkTest, AWrittenForkReadsBackWhole) {
  ResourceFork fork = ResourceFork::FromForkData(apple_double::Fork(Sample()));
  fork.Set(kPref, 0, AsBytes("replaced"));
  // An empty resource must survive writing as an entry of its own, which is why it is checked with
  // Has below.
  fork.Set(kStyl, 7, AsBytes(""));
  const ResourceFork again = ResourceFork::FromForkData(fork.ToForkData());
  EXPECT_EQ(again.Get(kPref, 0), AsBytes("replaced"));
  EXPECT_EQ(again.Get(kPref, 1), AsBytes("other"));
  EXPECT_EQ(again.Get(kStyl, -128), AsBytes("runs"));
  EXPECT_TRUE(again.Has(kStyl, 7));

  EXPECT_TRUE(ResourceFork::FromForkData(ResourceFork().ToForkData()).Empty());
}

TEST(ResourceForkTest, WritingReplacesOnlyTheForkOfTheCompanion) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Write("notes.lrd", "<lorrimond/>");
  ResourceFork fork;
  fork.Set(kPref, 0, AsBytes("first"));
  fork.WriteTo(file);
  EXPECT_EQ(ResourceFork::Of(file).Get(kPref, 0), AsBytes("first"));

  // A companion made elsewhere: its Finder information (entry 9) stays.
  Bytes companion = AsBytes(Contents(ResourceFork::CompanionOf(file)));
  const Bytes finderInfo(32, 0x5A);
  Bytes made;
  apple_double::Put32(made, 0x00051607);
  apple_double::Put32(made, 0x00020000);
  // Sixteen filler bytes complete the fixed part of the header. The count of entries comes next.
  made.resize(made.size() + 16, 0);
  apple_double::Put16(made, 1);
  apple_double::Put32(made, 9);
  // The entry's data starts after the 26-byte header and this one 12-byte entry, at byte 38.
  apple_double::Put32(made, 24 + 2 + 12);
  apple_double::Put32(made, std::uint32_t(finderInfo.size()));
  made.insert(made.end(), finderInfo.begin(), finderInfo.end());
  folder.Write("._notes.lrd", std::string(made.begin(), made.end()));
  fork.Set(kPref, 0, AsBytes("second"));
  // This companion has no resource fork entry yet, so WriteTo has to add one and move or keep the
  // Finder information, not merely overwrite an old fork.
  fork.WriteTo(file);
  companion = AsBytes(Contents(ResourceFork::CompanionOf(file)));
  EXPECT_EQ(ResourceFork::FromAppleDouble(companion).Get(kPref, 0), AsBytes("second"));
  // Looks for the 32 bytes anywhere in the file, since their offset may change when the entry
  // table grows.
  const auto found = std::search(companion.begin(), companion.end(), finderInfo.begin(),
                                 finderInfo.end());
  EXPECT_NE(found, companion.end());
}

TEST(ResourceForkTest, ACompanionThatDoesNotReadIsNotReplaced) {
  TemporaryFolder folder;
  const std::filesystem::path file = folder.Write("notes.lrd", "<lorrimond/>");
  folder.Write("._notes.lrd", "not an AppleDouble file");
  ResourceFork fork;
  fork.Set(kPref, 0, AsBytes("text"));
  // Replacing an unreadable companion could destroy data the program doesn't understand, so
  // WriteTo throws and leaves the file as it was.
  EXPECT_THROW(fork.WriteTo(file), Failure);
  EXPECT_EQ(AsBytes(Contents(ResourceFork::CompanionOf(file))), AsBytes("not an AppleDouble file"));
}

}  // namespace
