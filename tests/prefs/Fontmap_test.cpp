/*
 * Checks that a map without entries writes a zero line.
 */
#include "prefs/Fontmap.h"

#include <gtest/gtest.h>

TEST(FontmapTest, EmptyMapIsZero) {
  EXPECT_EQ(Fontmap().ToString(), "0\n");
}
