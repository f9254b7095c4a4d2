/*
 * Writes mixed pieces through a std::ostream into one buffer and takes the text out, showing that
 * taking empties the buffer and writing can go on.
 */
#include "foundation/text/StringOutBuffer.h"

#include <gtest/gtest.h>

#include <ostream>

TEST(StringOutBufferTest, CollectsEverythingAStreamWritesAndHandsItOver) {
  StringOutBuffer buffer(4);
  std::ostream out(&buffer);
  out << "<a " << 42 << ' ' << std::string(100, 'x');
  out.write("\0z", 2);
  out.flush();
  EXPECT_TRUE(out.good());
  EXPECT_EQ(buffer.Take(), "<a 42 " + std::string(100, 'x') + std::string("\0z", 2));
  EXPECT_EQ(buffer.Take(), "");
  out << "again";
  EXPECT_EQ(buffer.Take(), "again");
}
