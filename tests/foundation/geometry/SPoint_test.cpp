/*
 * Checks integer point arithmetic at ordinary and extreme values, then the conversion of points
 * between local, port and global coordinates. The conversions go through a small fake view with
 * fixed offsets, so each expected point can be worked out by adding or subtracting them.
 */
#include "foundation/geometry/SPoint.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "foundation/core/Failure.h"
#include "foundation/geometry/SPortPoint.h"

TEST(SPointTest, Arithmetic) {
  // Fractions are cut towards zero, not rounded down: -7 / 2.0 is -3.5 and gives -3.
  EXPECT_EQ(SPoint(7, -7) / 2.0, SPoint(3, -3));
  EXPECT_EQ(SPoint(3, 4) * 1.5, SPoint(4, 6));
  EXPECT_EQ(SPoint(1, 2) + SPoint(10, 20), SPoint(11, 22));
  EXPECT_EQ(SPoint(1, 2) - SPoint(10, 20), SPoint(-9, -18));
  EXPECT_EQ(-SPoint(5, -6), SPoint(-5, 6));
  EXPECT_EQ(SPoint(40000, 0) * 2, SPoint(80000, 0));
  EXPECT_EQ(SPoint(3, 4).AsCGPoint(), (FPoint{3, 4}));
}

TEST(SPointTest, ExtremesWrapOrClampWithoutOverflow) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
  // Sums and negation wrap around, while scaling by a real number clamps to the range. Division by
  // zero follows from that: 5 / 0.0 is infinite and clamps to kMax, but 0 / 0.0 is not a number
  // and becomes 0.
  EXPECT_EQ(SPoint(kMax, 0) + SPoint(1, 0), SPoint(kMin, 0));
  EXPECT_EQ(-SPoint(kMin, 0), SPoint(kMin, 0));
  EXPECT_EQ(SPoint(kMax, kMin) * 2, SPoint(kMax, kMin));
  EXPECT_EQ(SPoint(5, -5) / 0.0, SPoint(kMax, kMin));
  EXPECT_EQ(SPoint(0, 1) / 0.0, SPoint(0, kMax));
  EXPECT_EQ(SPoint(5, 5) * NAN, SPoint(0, 0));
}

namespace {

// A view scrolled by (100, 50) inside a window whose port begins at (10, 20) on the
// screen.
class ScrolledView : public AbstractView {
 public:
  SPoint LocalToPortPoint(const SPoint& local) const override { return local - kScroll; }
  SPoint PortToLocalPoint(const SPoint& port) const override { return port + kScroll; }
  SPoint GlobalToPortPoint(const SPoint& global) const override { return global - kWindow; }

 private:
  static inline const SPoint kScroll{100, 50};
  static inline const SPoint kWindow{10, 20};
};

}  // namespace

TEST(SPortPointTest, ConvertsThroughTheView) {
  ScrolledView view;
  // The constructor takes a local point and converts it, (150, 60) - (100, 50) = (50, 10);
  // FromPort below keeps its point as given.
  SPortPoint port(&view, SPoint(150, 60));
  EXPECT_EQ(port.Point(), SPoint(50, 10));
  EXPECT_EQ(port.View(), &view);
  SLocalPoint local = port.GetLocal();
  EXPECT_EQ(local.Point(), SPoint(150, 60));
  EXPECT_EQ(local.View(), &view);
  EXPECT_EQ(SPortPoint::FromPort(&view, SPoint(7, 8)).Point(), SPoint(7, 8));
  EXPECT_EQ(SPortPoint::FromGlobal(&view, SPoint(110, 120)).Point(), SPoint(100, 100));
  // Global goes to local by way of the port: less (10, 20) is (100, 100), plus the scroll is (200,
  // 150).
  EXPECT_EQ(SLocalPoint::FromGlobal(&view, SPoint(110, 120)).Point(), SPoint(200, 150));
}

TEST(SPortPointTest, EqualityIgnoresTheView) {
  ScrolledView one, other;
  EXPECT_EQ(SPortPoint::FromPort(&one, SPoint(1, 2)), SPortPoint::FromPort(&other, SPoint(1, 2)));
  EXPECT_FALSE(SPortPoint::FromPort(&one, SPoint(1, 2)) ==
               SPortPoint::FromPort(&one, SPoint(2, 1)));
}

TEST(SPortPointTest, NullViewIsABrokenAssumption) {
  // A try block rather than EXPECT_THROW, because the failure's code is checked too.
  try {
    SPortPoint::FromPort(nullptr, SPoint());
    FAIL() << "no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_THROW(SLocalPoint(nullptr, SPoint()), Failure);
  EXPECT_THROW(SPortPoint(nullptr, SPoint()), Failure);
}
