/*
 * Checks how ShapeMenu turns an item number into a shape name and which command numbers it
 * answers.
 */
#include "mapwindow/ShapeMenu.h"

#include <gtest/gtest.h>

#include "foundation/seams/SMenu.h"
#include "framework/FrameworkTest.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/SMacMenu.h"
#include "mapwindow/MapMenuResources.h"
#include "support/ScopedInstall.h"

namespace {

class ShapeMenuTest : public FrameworkTest {
 protected:
  // The member below is initialized before this body runs, so the menu maker is already installed
  // when the resources are registered.
  ShapeMenuTest() { MapMenuResources::Register(); }

  ScopedInstall<SMenu::Maker> menus_{SMacMenu::NewMaker()};
};

TEST_F(ShapeMenuTest, AChoiceNamesTheShapeOfItsItemAndNothingOutsideTheItems) {
  // Items count from 1: 13 is the last that names a shape, while 0, -1 and 14 fall just outside
  // and give an empty string.
  const struct {
    int item;
    const char* shape;
  } cases[] = {{1, "normal"}, {3, "oval"}, {13, "banner"}, {0, ""}, {-1, ""}, {14, ""}};
  for (const auto& c : cases) EXPECT_EQ(ShapeMenu::Choice(c.item), c.shape) << c.item;
}

TEST_F(ShapeMenuTest, OnlyTheShapeMenusOwnChoicesAreAnswered) {
  EXPECT_FALSE(ShapeMenu::ObeyCommand(1042, {}));
  // Item 3 is used with both menus, so only the menu number, 205 or 206, can decide the answer.
  EXPECT_FALSE(ShapeMenu::ObeyCommand(LCommander::SyntheticCommandForMenuItem(205, 3), {}));
  EXPECT_TRUE(ShapeMenu::ObeyCommand(LCommander::SyntheticCommandForMenuItem(206, 3), {}));
}

}  // namespace
