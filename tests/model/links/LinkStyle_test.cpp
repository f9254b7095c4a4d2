/*
 * Checks how LinkStyle stores a style as bits: the small codes 1 to 4 are translated on
 * construction, other tested values are kept, and the setters then change single bits.
 */
#include "model/links/LinkStyle.h"

#include <gtest/gtest.h>

namespace {

TEST(LinkStyleTest, StyleCodesBecomeBitsAndOtherValuesStayBits) {
  const struct {
    std::uint32_t made;
    // Code 3 becomes 192, which is 128 + 64, and code 4 becomes 160, which is 128 + 32. Feeding
    // 192 back in leaves it alone, so stored bits can be read again without change.
    std::uint32_t bits;
  } cases[] = {{0, 0}, {1, 64}, {2, 32}, {3, 192}, {4, 160}, {5, 5}, {192, 192}, {8, 8}};
  for (const auto& c : cases) EXPECT_EQ(LinkStyle(c.made).AsInt(), c.bits) << c.made;
}

TEST(LinkStyleTest, TheCodeAndItsBitsAreTheSameStyle) {
  const LinkStyle boldStraight(3);
  EXPECT_TRUE(boldStraight.IsBold());
  EXPECT_TRUE(boldStraight.IsLinear());
  EXPECT_FALSE(boldStraight.IsCurved());
  EXPECT_EQ(boldStraight, LinkStyle(192));
  EXPECT_TRUE(boldStraight == 192u);
  EXPECT_FALSE(boldStraight.IsNormal());
  EXPECT_TRUE(LinkStyle(0).IsNormal());
  EXPECT_TRUE(LinkStyle(4).IsCurved());
}

TEST(LinkStyleTest, SettersTurnTheirBitOnAndOffAlone) {
  LinkStyle style(LinkStyle::kCurved);
  style.SetDotted(true);
  style.SetDashed(true);
  style.SetBold(true);
  // Turning on linear does not clear curved: the sum holds both 32 and 64.
  style.SetLinear(true);
  EXPECT_EQ(style.AsInt(), 8u + 16 + 32 + 64 + 128);
  style.SetDashed(false);
  style.SetLinear(false);
  EXPECT_EQ(style.AsInt(), 8u + 32 + 128);
  EXPECT_TRUE(style.IsDotted());
  EXPECT_FALSE(style.IsDashed());
  // Set takes a mask, so dotted (8) and bold (128) go in one call and curved remains.
  style.Set(false, 8 | 128);
  EXPECT_EQ(style, LinkStyle(LinkStyle::kCurved));
}

}  // namespace
