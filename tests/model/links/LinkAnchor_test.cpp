/*
 * Checks that an anchor, made of a start and a length, keeps its length between 0 and the largest
 * signed 32-bit value, and that changing one half leaves the other alone.
 */
#include "model/links/LinkAnchor.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

TEST(LinkAnchorTest, LengthsAreClampedBothWays) {
  struct Case {
    std::int64_t length;
    std::int32_t read;
  };
  // Too long a length is cut to the limit, not to its low 32 bits, which for 1 << 40 would give 0.
  const Case cases[] = {
      {4, 4}, {0, 0}, {-2, 0}, {kLargest, kLargest},
      {std::int64_t{kLargest} + 1, kLargest},
      {std::numeric_limits<std::uint32_t>::max(), kLargest},
      {std::int64_t{1} << 40, kLargest},
  };
  for (const Case& c : cases) {
    const LinkAnchor anchor(3, c.length);
    EXPECT_EQ(anchor.Start(), 3) << c.length;
    EXPECT_EQ(anchor.Length(), c.read) << c.length;
    EXPECT_EQ(anchor.IsEmpty(), c.read == 0) << c.length;
  }
}

TEST(LinkAnchorTest, SettersKeepTheOtherHalf) {
  LinkAnchor anchor;
  EXPECT_EQ(anchor.Start(), -1);
  EXPECT_TRUE(anchor.IsEmpty());
  anchor.SetStart(5);
  anchor.SetLength(-1);
  EXPECT_EQ(anchor.Length(), 0);
  anchor.SetLength(7);
  anchor.SetStart(2);
  EXPECT_EQ(anchor.Length(), 7);
  // The end sets the length: 10 - 2 = 8. An end of 1 lies before the start and gives 0, not -1.
  anchor.SetEnd(10);
  EXPECT_EQ(anchor.Start(), 2);
  EXPECT_EQ(anchor.Length(), 8);
  anchor.SetEnd(1);
  EXPECT_EQ(anchor.Length(), 0);
}

}  // namespace
