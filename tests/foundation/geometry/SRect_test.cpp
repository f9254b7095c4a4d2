/*
 * Exercises the integer rectangle with small literal cases, from construction and text form
 * through hit tests and set operations to scaling and conversion. Each test builds its own
 * rectangles, and the shared pieces are the comparing helper and the two 32-bit limits. Two rules
 * recur: the right and bottom edges lie outside the rectangle, and an inset or intersection that
 * leaves no area gives all zeros. Overflow is handled in two ways, since moving an edge wraps
 * while scaling stops at the limit.
 */
#include "foundation/geometry/SRect.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Rectangles are written in the order left, top, right, bottom throughout.
void ExpectRect(const SRect& rect, std::int32_t left, std::int32_t top, std::int32_t right,
                std::int32_t bottom) {
  // A failure is reported at this line and not at the caller's, so the streamed edges are what
  // tell one case from another.
  EXPECT_EQ(rect, SRect(left, top, right, bottom)) << rect.ToString();
}

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

TEST(SRectTest, ConstructorsTakeLeftAndTopFirst) {
  SRect rect(10, 20, 110, 70);
  EXPECT_EQ(rect.Left(), 10);
  EXPECT_EQ(rect.Top(), 20);
  EXPECT_EQ(rect.Right(), 110);
  EXPECT_EQ(rect.Bottom(), 70);
  EXPECT_EQ(rect.Width(), 100);
  EXPECT_EQ(rect.Height(), 50);
  EXPECT_EQ(SRect(SPoint(10, 20), SPoint(110, 70)), rect);
  SRect set;
  set.Set(1, 2, 3, 4);
  ExpectRect(set, 1, 2, 3, 4);
  // Width and height are changed by moving the right and bottom edges while left and top stay: 1 +
  // 10 = 11 and 2 + 20 = 22.
  set.SetWidth(10);
  set.SetHeight(20);
  ExpectRect(set, 1, 2, 11, 22);
}

TEST(SRectTest, ToString) {
  EXPECT_EQ(SRect(10, 20, 110, 70).ToString(), "Rect[ 10 20 110 70]");
  EXPECT_EQ(SRect(-5, 0, 5, 3).ToString(), "Rect[ -5 0 5 3]");
  // Coordinates beyond 16 bits are written whole.
  EXPECT_EQ(SRect(0, 0, 40000, -70000).ToString(), "Rect[ 0 0 40000 -70000]");
}

TEST(SRectTest, FromString) {
  struct Case {
    std::string text;
    bool read;
    SRect expected;
  };
  // A value that no successful case produces, so a refused text that had already written some of
  // its edges would show up.
  const SRect untouched(9, 9, 9, 9);
  // Leading blanks, a tab between numbers, one plus sign and anything after the closing bracket
  // are accepted. A blank after "Rect[" is required, as are four numbers separated by blanks. A
  // number outside 32 bits refuses the whole text and is not clamped: 2147483647 is read,
  // 2147483648 is not.
  const Case cases[] = {
      {"Rect[ 10 20 110 70]", true, SRect(10, 20, 110, 70)},
      {"Rect[ 1 2 3 4 ] trailing", true, SRect(1, 2, 3, 4)},
      {"  Rect[\t-5 0 5 3]", true, SRect(-5, 0, 5, 3)},
      {"Rect[ +1 2 3 4]", true, SRect(1, 2, 3, 4)},
      {"Rect[ 0 0 40000 70000]", true, SRect(0, 0, 40000, 70000)},
      {"Rect[ -2147483648 0 2147483647 1]", true, SRect(kMin, 0, kMax, 1)},
      {"Rect[10 20 110 70]", false, untouched},
      {"rect[ 10 20 110 70]", false, untouched},
      {"Rect[ 10 20 110]", false, untouched},
      {"Rect[ 10,20,110,70]", false, untouched},
      {"Rect[ 1 2 3 2147483648]", false, untouched},
      {"Rect[ 1 2 3 -99999999999999999999]", false, untouched},
      {"Rect[ 1 2 3 +-4]", false, untouched},
      {"Rect[", false, untouched},
      {"", false, untouched},
  };
  for (const Case& c : cases) {
    SRect out = untouched;
    EXPECT_EQ(SRect::FromString(c.text, out), c.read) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }
}

TEST(SRectTest, HalfOpenHitTests) {
  const SRect rect(10, 20, 110, 70);
  EXPECT_TRUE(rect.PtInRect(SPoint(10, 20)));
  // (109, 69) is the last point inside, because 110 and 70 are already outside.
  EXPECT_TRUE(rect.PtInRect(SPoint(109, 69)));
  EXPECT_FALSE(rect.PtInRect(SPoint(110, 20)));
  EXPECT_FALSE(rect.PtInRect(SPoint(10, 70)));
  EXPECT_FALSE(rect.HitBy(SPoint(9, 30)));
  // Pin limits each coordinate separately and may land on the right or bottom edge: 500 becomes
  // 110 and -3 becomes 20. The pinned point (110, 20) is therefore one that PtInRect refuses.
  EXPECT_EQ(rect.Pin(SPoint(500, -3)), SPoint(110, 20));
  EXPECT_EQ(rect.Pin(SPoint(50, 30)), SPoint(50, 30));
  // Points far beyond 16 bits hit where they are.
  EXPECT_TRUE(SRect(40000, 40000, 40010, 40010).PtInRect(SPoint(40005, 40005)));
  // 40005 - 65536 is -25531, which has the same low 16 bits as 40005, so it would hit if
  // coordinates were cut to 16 bits.
  EXPECT_FALSE(SRect(40000, 40000, 40010, 40010).PtInRect(SPoint(40005 - 65536, 40005)));
}

TEST(SRectTest, EmptinessAndComparison) {
  // No width is enough to be empty, whatever the height. Below, a bottom of 9 above a top of 10
  // counts as empty too, although the width is 1.
  EXPECT_TRUE(SRect(5, 5, 5, 10).IsEmpty());
  EXPECT_TRUE(!SRect(5, 5, 5, 10));
  EXPECT_TRUE(SRect(5, 10, 6, 9).IsEmpty());
  EXPECT_FALSE(SRect(5, 5, 6, 6).IsEmpty());
  EXPECT_TRUE(SRect(1, 2, 3, 4).Equal(SRect(1, 2, 3, 4)));
  EXPECT_NE(SRect(1, 2, 3, 4), SRect(1, 2, 3, 5));
}

TEST(SRectTest, CentreAndMiddles) {
  // The mean is cut toward zero: (-3 + 0) / 2 gives -1, where rounding down would give -2.
  EXPECT_EQ(SRect(-3, 0, 0, 3).Center(), SPoint(-1, 1));
  // Odd sums on both axes: (10 + 111) / 2 gives 60 and (20 + 71) / 2 gives 45.
  const SRect rect(10, 20, 111, 71);
  EXPECT_EQ(rect.MidLeft(), SPoint(10, 45));
  EXPECT_EQ(rect.MidRight(), SPoint(111, 45));
  EXPECT_EQ(rect.MidTop(), SPoint(60, 20));
  EXPECT_EQ(rect.MidBottom(), SPoint(60, 71));
  EXPECT_EQ(rect.TopRight(), SPoint(111, 20));
  EXPECT_EQ(rect.BotLeft(), SPoint(10, 71));
  // The mean of two large edges does not overflow.
  EXPECT_EQ(SRect(kMax - 2, 0, kMax, 2).Center(), SPoint(kMax - 1, 1));
}

TEST(SRectTest, InsetInflateOffset) {
  SRect inset(0, 0, 100, 50);
  // Taking 60 from both sides of a width of 100 would cross the edges at 60 and 40, so the result
  // collapses to zeros.
  inset.Inset(60, 0);
  ExpectRect(inset, 0, 0, 0, 0);
  SRect thin(0, 0, 100, 50);
  thin.Inset(10, 24);
  ExpectRect(thin, 10, 24, 90, 26);
  // Top and bottom meet at 25, and a height of zero clears the whole rectangle even though it is
  // still 80 wide.
  thin.Inset(0, 1);
  ExpectRect(thin, 0, 0, 0, 0);
  SRect inflated(10, 20, 110, 70);
  inflated.Inflate(2, 3);
  ExpectRect(inflated, 8, 17, 112, 73);
  SRect moved(10, 20, 110, 70);
  moved.Offset(SPoint(-20, 40000));
  ExpectRect(moved, -10, 40020, 90, 40070);
  // Sums past 32 bits wrap instead of overflowing.
  SRect edge(0, 0, kMax, 1);
  edge.Offset(1, 0);
  ExpectRect(edge, 1, 0, kMin, 1);
  // The true width, 4294967295, does not fit in 32 bits and wraps to -1.
  EXPECT_EQ(SRect(kMin, 0, kMax, 1).Width(), -1);
}

TEST(SRectTest, UnionIntersectContainsOverlaps) {
  ExpectRect(SRect(0, 0, 10, 10).Intersect(SRect(20, 20, 30, 30)), 0, 0, 0, 0);
  ExpectRect(SRect(0, 0, 10, 10).Intersect(SRect(5, -5, 30, 8)), 5, 0, 10, 8);
  // Sharing the edge at 10 is no overlap, as column 10 belongs only to the second rectangle. In
  // the next case the single point (9, 9) is common to both, and that suffices.
  EXPECT_FALSE(SRect(0, 0, 10, 10).Overlaps(SRect(10, 0, 20, 10)));
  EXPECT_TRUE(SRect(0, 0, 10, 10).Overlaps(SRect(9, 9, 20, 10)));
  // A rectangle of zeros is not skipped in a union. It counts as the corner (0, 0) and pulls the
  // result there.
  ExpectRect(SRect(0, 0, 0, 0).Union(SRect(10, 10, 20, 20)), 0, 0, 20, 20);
  const SRect outer(0, 0, 100, 100);
  EXPECT_TRUE(outer.Contains(SRect(10, 10, 20, 20)));
  EXPECT_FALSE(outer.Contains(SRect(10, 10, 101, 20)));
  EXPECT_TRUE(outer.Contains(SRect()));
}

TEST(SRectTest, ScalingRoundsHalfAwayFromZero) {
  SRect rect(1, 3, 5, 7);
  // The edges become 0.5, 1.5, 2.5 and 3.5. Rounding halves to even would turn 2.5 into 2, not 3.
  rect.ScaleBy(0.5);
  ExpectRect(rect, 1, 2, 3, 4);
  SRect negative(-1, -3, -5, -7);
  negative.ScaleBy(0.5);
  ExpectRect(negative, -1, -2, -3, -4);
  SRect unscaled(1, 2, 3, 4);
  // Dividing by zero is defined to give zeros.
  unscaled.UnscaleBy(0);
  ExpectRect(unscaled, 0, 0, 0, 0);
  SRect halved(10, 20, 30, 40);
  halved.UnscaleBy(2);
  ExpectRect(halved, 5, 10, 15, 20);
  ExpectRect(SRect(1, 2, 3, 4) * 2, 2, 4, 6, 8);
  // A map larger than 32767 pixels scales without wrapping, and a product past 32
  // bits is held at the limit.
  ExpectRect(SRect(0, 0, 30000, 20000) * 4, 0, 0, 120000, 80000);
  // Each edge is limited on its own: the right edge stays at the maximum while the bottom still
  // becomes 4.
  ExpectRect(SRect(0, 0, kMax, 1) * 4, 0, 0, kMax, 4);
}

TEST(SRectTest, Fixup) {
  SRect crossed(10, 20, 0, 5);
  // Each pair of edges is put in order separately, so 10 and 0 swap, and so do 20 and 5.
  crossed.Fixup();
  ExpectRect(crossed, 0, 5, 10, 20);
}

TEST(SRectTest, AsCGRect) {
  EXPECT_EQ(SRect(10, 20, 110, 70).AsCGRect(), (FRect{10, 20, 100, 50}));
  // The width is worked out in a wider type than the edges: 2147483647 + 2147483648 = 4294967295,
  // where Width() gives -1.
  EXPECT_EQ(SRect(kMin, 0, kMax, 1).AsCGRect().width, 4294967295.0);
}
