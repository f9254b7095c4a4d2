#include "model/records/ResourceFork.h"

#include <gtest/gtest.h>

#include <fstream>

#include "model/AppleDouble.h"
#include "support/TemporaryFolder.h"

namespace {

const FourCharCode kPref = MakeFourCharCode("pref");
const FourCharCode kStyl = MakeFourCharCode("styl");

Bytes AsBytes(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

apple_double::Resources Sample() {
  return {{{kPref, 0}, "TextSize 3\n"}, {{kPref, 1}, "other"}, {{kStyl, -128}, "runs"}};
}

TEST(ResourceForkTest, ReadsEveryResourceOfTheFork) {
  const ResourceFork fork = ResourceFork::FromForkData(apple_double::Fork(Sample()));
  EXPECT_EQ(fork.Get(kPref, 0), AsBytes("TextSize 3\n"));
  EXPECT_EQ(fork.Get(kPref, 1), AsBytes("other"));
  EXPECT_EQ(fork.Get(kStyl, -128), AsBytes("runs"));
  EXPECT_FALSE(fork.Has(kPref, 2));
  EXPECT_TRUE(fork.Get(kStyl, 0).empty());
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
  for (std::size_t cut = 0; cut < file.size(); cut += 7) {
    const Bytes truncated(file.begin(), file.begin() + std::ptrdiff_t(cut));
    EXPECT_TRUE(ResourceFork::FromAppleDouble(truncated).Empty()) << cut;
  }
  Bytes wrongMagic = file;
  wrongMagic[0] = 1;
  EXPECT_TRUE(ResourceFork::FromAppleDouble(wrongMagic).Empty());

  Bytes longData = fork;
  longData[16] = 0x7F;  // the first resource claims two gigabytes
  EXPECT_TRUE(ResourceFork::FromForkData(longData).Empty());

  // Every type claims 65536 resources whose references overlap.
  Bytes crowded = fork;
  const std::size_t map = std::size_t(crowded[4]) << 24 | std::size_t(crowded[5]) << 16 |
                          std::size_t(crowded[6]) << 8 | crowded[7];
  crowded[map + 28 + 2 + 4] = 0xFF;
  crowded[map + 28 + 2 + 5] = 0xFF;
  EXPECT_TRUE(ResourceFork::FromForkData(crowded).Empty());
}

}  // namespace
