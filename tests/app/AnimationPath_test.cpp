#include <gtest/gtest.h>

#include "app/tutorials/AnimationPath.h"

// With acceleration 200 (a = 3) the path starts at half the average speed and
// ends at one and a half times it; the last point is the end point exactly.
TEST(AnimationPath, AnAcceleratedPathSpeedsUpAndEndsOnTheEndPoint) {
  AnimationPath path(0, 0, 1000, -500, 20);
  path.Accelerate(200);
  EXPECT_NEAR(path.X(0), 26.25, 1e-9);
  EXPECT_NEAR(path.X(19) - path.X(18), 73.75, 1e-9);
  EXPECT_DOUBLE_EQ(path.X(19), 1000);
  EXPECT_DOUBLE_EQ(path.Y(19), -500);
  for (int i = 1; i < 20; ++i) EXPECT_GT(path.X(i) - path.X(i - 1), path.X(0) - 0.001) << i;
}

TEST(AnimationPath, EvenSpeedStepsAndTheDefaultNumberOfSteps) {
  AnimationPath even(0, 0, 100, 0, 4);
  even.Accelerate(0);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(even.X(i), 25.0 * (i + 1)) << i;

  AnimationPath unset(0, 0, 10, 10, 0);
  EXPECT_EQ(unset.Steps(), 0);
  EXPECT_DOUBLE_EQ(unset.X(9), 10);
  EXPECT_EQ(unset.Steps(), AnimationPath::kDefaultSteps);
}

// The points start from whole numbers cut toward zero; below -190 the speed
// stays at its least, and below -100 the path overshoots before it ends.
TEST(AnimationPath, CutStartAndEndAndTheLeastAcceleration) {
  AnimationPath cut(-2.9, 3.9, 10.7, -0.5, 2);
  EXPECT_DOUBLE_EQ(cut.X(1), 10);
  EXPECT_DOUBLE_EQ(cut.Y(1), 0);

  AnimationPath least(0, 0, 100, 0, 10);
  least.Accelerate(-190);
  AnimationPath beyond(0, 0, 100, 0, 10);
  beyond.Accelerate(-500);
  double furthest = 0;
  for (int i = 0; i < 10; ++i) {
    EXPECT_DOUBLE_EQ(beyond.X(i), least.X(i)) << i;
    furthest = std::max(furthest, least.X(i));
  }
  EXPECT_GT(furthest, 100);
  EXPECT_DOUBLE_EQ(least.X(9), 100);
}
