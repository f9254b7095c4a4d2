// Companions made to look small and hold much: references that share one
// resource, or resources that overlap, must not make the program hold more
// than a small multiple of the companion's bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/records/ResourceFork.h"
#include "support/AppleDouble.h"

namespace {

const FourCharCode kSnd = MakeFourCharCode("snd ");

// A fork of one type whose references point where given into `data`, each
// named "sound" and its number.
Bytes ForkOfReferences(const Bytes& data, const std::vector<std::uint32_t>& offsets) {
  using apple_double::Put16;
  using apple_double::Put32;
  Bytes fork(16, 0);
  fork.insert(fork.end(), data.begin(), data.end());
  const std::uint32_t map = std::uint32_t(fork.size());
  fork.resize(fork.size() + 24, 0);
  const std::size_t referencesEnd = 2 + 8 + offsets.size() * 12;
  Put16(fork, 28);
  Put16(fork, std::uint32_t(28 + referencesEnd));
  Put16(fork, 0);  // one type
  Put32(fork, kSnd);
  Put16(fork, std::uint32_t(offsets.size() - 1));
  Put16(fork, 10);
  Bytes names;
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    Put16(fork, std::uint32_t(i));
    Put16(fork, std::uint32_t(names.size()));
    const std::string name = "sound" + std::to_string(i);
    names.push_back(std::uint8_t(name.size()));
    names.insert(names.end(), name.begin(), name.end());
    Put32(fork, offsets[i]);
    Put32(fork, 0);
  }
  fork.insert(fork.end(), names.begin(), names.end());
  apple_double::Set32(fork, 0, 16);
  apple_double::Set32(fork, 4, map);
  return fork;
}

// One resource of `size` bytes, with its length before it.
Bytes OneResource(std::uint32_t size) {
  Bytes data;
  apple_double::Put32(data, size);
  data.resize(4 + size, 0x5A);
  return data;
}

// Every reference names the one large sound: it is held once and shared.
TEST(ResourceForkBudgetTest, ReferencesToOneResourceShareItsBytes) {
  const std::vector<std::uint32_t> offsets(4000, 0);
  const Bytes fork = ForkOfReferences(OneResource(200'000), offsets);
  const ResourceFork read = ResourceFork::FromAppleDouble(apple_double::File(fork));
  ASSERT_FALSE(read.Empty());
  EXPECT_TRUE(read.Refusal().empty());
  EXPECT_LE(read.HeldBytes(), fork.size()) << "the one resource and the names";
  const std::shared_ptr<const Bytes> first = read.FindNamed(kSnd, "sound0");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->size(), 200'000u);
  EXPECT_EQ(read.FindNamed(kSnd, "sound3999"), first) << "the same bytes";
  EXPECT_EQ(read.Get(kSnd, 3999), *first);
}

// Resources that start four bytes apart overlap, each reading its neighbours'
// bytes: read whole they would come to hundreds of times the fork. The fork
// is refused, saying why.
TEST(ResourceForkBudgetTest, OverlappingResourcesAreRefusedWithAReason) {
  constexpr std::uint32_t kLength = 0x8000;
  Bytes data;
  for (std::uint32_t i = 0; i < 2 * kLength / 4; ++i) apple_double::Put32(data, kLength);
  std::vector<std::uint32_t> offsets;
  for (std::uint32_t at = 0; at + 4 + kLength <= data.size(); at += 4) offsets.push_back(at);
  const Bytes fork = ForkOfReferences(data, offsets);
  const ResourceFork read = ResourceFork::FromForkData(fork);
  EXPECT_TRUE(read.Empty());
  EXPECT_NE(read.Refusal().find("more memory than the " + std::to_string(fork.size()) + " bytes of the fork allow"),
            std::string::npos)
      << read.Refusal();
  // A fork that is merely damaged (cut before its map) is no refusal.
  Bytes cut = fork;
  cut.resize(16 + data.size());
  EXPECT_TRUE(ResourceFork::FromForkData(cut).Refusal().empty());
}

}  // namespace
