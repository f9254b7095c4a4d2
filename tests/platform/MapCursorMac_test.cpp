/*
 * Checks the two static steps that turn a handle number into a cursor and a cursor into a Qt
 * shape, then the chooser objects the platform factory hands out.
 */
#include "platform/MapCursorMac.h"

#include <gtest/gtest.h>

#include "foundation/drawing/MapCursorImpl.h"
#include "foundation/core/Platform.h"
#include "platform/GuiApplication.h"

TEST(MapCursorMacTest, ResizeHandlesChooseTheirCursor) {
  struct Case {
    int handle;
    MapCursorMac::CursorID cursor;
  };
  // Handles four apart share a cursor, as 1 and 5 share kResizeFalling. 0 and -3, outside 1 to 8,
  // get kResizeLeftRight like 4 and 8.
  const Case cases[] = {
      {1, MapCursorMac::kResizeFalling},   {5, MapCursorMac::kResizeFalling},
      {2, MapCursorMac::kResizeUpDown},    {6, MapCursorMac::kResizeUpDown},
      {3, MapCursorMac::kResizeRising},    {7, MapCursorMac::kResizeRising},
      {4, MapCursorMac::kResizeLeftRight}, {8, MapCursorMac::kResizeLeftRight},
      {0, MapCursorMac::kResizeLeftRight}, {-3, MapCursorMac::kResizeLeftRight},
  };
  for (const Case& c : cases) EXPECT_EQ(MapCursorMac::ResizeCursor(c.handle), c.cursor) << c.handle;
}

TEST(MapCursorMacTest, EveryCursorHasAShape) {
  EXPECT_EQ(MapCursorMac::ShapeFor(MapCursorMac::kResizeLeftRight), Qt::SizeHorCursor);
  EXPECT_EQ(MapCursorMac::ShapeFor(MapCursorMac::kResizeFalling), Qt::SizeFDiagCursor);
  EXPECT_EQ(MapCursorMac::ShapeFor(MapCursorMac::kGrab), Qt::ClosedHandCursor);
  EXPECT_EQ(MapCursorMac::ShapeFor(MapCursorMac::kCrosshair), Qt::CrossCursor);
  EXPECT_EQ(MapCursorMac::ShapeFor(MapCursorMac::kArrow), Qt::ArrowCursor);
  // An identifier that is none of the cursors falls back to the arrow.
  EXPECT_EQ(MapCursorMac::ShapeFor(4242), Qt::ArrowCursor);
}

TEST(MapCursorMacTest, FactoryMakesANewChooserEachTime) {
  EnsureGuiApplication();
  std::unique_ptr<MapCursorImpl> one = Platform::MapCursorHelper();
  std::unique_ptr<MapCursorImpl> two = Platform::MapCursorHelper();
  ASSERT_NE(dynamic_cast<MapCursorMac*>(one.get()), nullptr);
  // Both choosers are still alive here, so differing addresses prove two objects; a freed one
  // could lend its address to the next.
  EXPECT_NE(one.get(), two.get());
  // With no window under the mouse there is nothing to set, and nothing fails.
  one->Resize(8);
  one->GrabbyHandWithMenu();
  one->AddURL();
}
