/*
 * Tests the mouse logic that needs no real pointer: when a press has moved far enough to be a
 * drag, and what is reported without a desktop.
 */
#include "foundation/seams/SMouse.h"

#include <gtest/gtest.h>

TEST(SMouseTest, ThePressBecomesADragOutsideItsHalfOpenSquare) {
  const SPoint start(10, 10);
  struct Case {
    SPoint where;
    bool moved;
  };
  // The default distance is 4, so from 10 the positions 6 to 13 still count as a click, while 5
  // and 14 start a drag.
  const Case cases[] = {
      {SPoint(10, 10), false}, {SPoint(13, 13), false}, {SPoint(14, 10), true},
      {SPoint(10, 14), true},  {SPoint(6, 6), false},   {SPoint(5, 10), true},
      {SPoint(10, 5), true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SMouse::MovedFrom(start, c.where), c.moved) << c.where.h << "," << c.where.v;
  }
  // The edit request's square of 2: two to the right, three to the left.
  EXPECT_TRUE(SMouse::MovedFrom(start, SPoint(12, 10), 2));
  EXPECT_FALSE(SMouse::MovedFrom(start, SPoint(8, 10), 2));
  EXPECT_TRUE(SMouse::MovedFrom(start, SPoint(7, 10), 2));
}

TEST(SMouseTest, WithoutADesktopTheButtonIsUp) {
  SPoint where(5, 5);
  EXPECT_FALSE(SMouse::IsDown(where, 0.5));
  // The position is overwritten even when the button is up.
  EXPECT_EQ(where, SPoint());
  EXPECT_FALSE(SMouse::IsDown());
  // Qt's own 400 ms.
  EXPECT_EQ(SMouse::DoubleClickTime(), 24u);
}
