#include "foundation/core/Platform.h"

#include <gtest/gtest.h>

TEST(PlatformTest, TestMainInstallsThePlatform) {
  EXPECT_TRUE(Platform::IsInstalled());
}
