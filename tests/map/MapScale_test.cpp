// The zoom's curve from setting to pixels per map unit.
#include <gtest/gtest.h>

#include "map/MapScale.h"
#include "map/TovraMapLayoutPolicy.h"

namespace {

// Checks how a zoom setting becomes pixels per map unit with two sets of bounds, with none, and
// under a temporary scale. These bounds share the map policy's minimum of 6 but have a standard of
// 16 instead of 36, so one curve is tested over two ranges.
class OutlineBounds : public Scalable {
 public:
  double MinScale() const override { return 6; }
  double StandardScale() const override { return 16; }
};

TEST(MapScaleTest, SettingsFollowTheCurveBetweenMinimumAndStandard) {
  TovraMapLayoutPolicy map(3);
  OutlineBounds outline;
  // The figures fit minimum + (standard - minimum) × (setting / 5)^1.5. Setting 9 gives 6 + 30 ×
  // 2.415 = 78.449 here and 6 + 10 × 2.415 = 30.15 for the outline.
  const double mapScales[] = {8.683, 13.589, 19.943, 27.466, 36, 45.436, 55.695, 66.716, 78.449};
  const double outlineScales[] = {6.894, 8.53, 10.648, 13.155, 16, 19.145, 22.565, 26.239, 30.15};
  for (int setting = 1; setting <= 9; ++setting) {
    EXPECT_NEAR(MapScale(setting, &map).Scale(), mapScales[setting - 1], 0.001) << setting;
    EXPECT_NEAR(MapScale(setting, &outline).Scale(), outlineScales[setting - 1], 0.001) << setting;
  }
  EXPECT_EQ(MapScale(5, &map).Scale(), 36);
  EXPECT_EQ(MapScale(0, &map).Scale(), 6);
  EXPECT_DOUBLE_EQ(MapScale(5, &map).RelativeScale(), 1);
}

TEST(MapScaleTest, WithoutBoundsTheStandardIsOne) {
  MapScale scale(5, nullptr);
  EXPECT_DOUBLE_EQ(scale.Scale(), 1);
  EXPECT_DOUBLE_EQ(scale.RelativeScale(), 1);
  EXPECT_EQ(scale.MinimumScale(), 0);
}

TEST(MapScaleTest, ATemporaryScaleHoldsUntilEnded) {
  TovraMapLayoutPolicy map(3);
  MapScale scale(5, nullptr);
  scale.SetPolicy(&map);
  scale.SetTemporaryScale(20);
  EXPECT_EQ(scale.Scale(), 20);
  EXPECT_EQ(scale.Scale(SPoint(2, 3)), SPoint(40, 60));
  EXPECT_EQ(scale.Scale(SRect(1, 1, 2, 2)), SRect(20, 20, 40, 40));
  scale.EndTemporaryScale();
  // Back to setting 5 under the map's bounds: the temporary scale replaced neither.
  EXPECT_EQ(scale.Scale(), 36);
  scale.Set(9);
  EXPECT_EQ(scale.Setting(), 9);
  EXPECT_NEAR(scale.Scale(1.0), 78.449, 0.001);
}

}  // namespace
