// Text > Bold and Text > Strikethrough on the map flip the selected notes'
// names, each note from its own face, as one edit that Undo takes back whole.
#include <gtest/gtest.h>

#include "mapwindow/MapWindowTest.h"
#include "views/ViewCommands.h"

namespace {

using MapNameFacesTest = MapWindowTest;

TEST_F(MapNameFacesTest, AFaceChosenOnTheMapIsOneUndoableEdit) {
  auto* window = dynamic_cast<TovraMapView*>(document->ViewFactory(1, nullptr, false));
  ASSERT_NE(window, nullptr);
  const struct {
    CommandT command;
    const char* attribute;
  } faces[] = {{cmd_Bold, "NameBold"}, {cmd_Strike, "NameStrike"}};
  for (const auto& face : faces) {
    plans->SetBoolean(face.attribute, true);
    market->SetBoolean(face.attribute, false);
    window->Pane()->Select(plans, false, false);
    window->Pane()->Select(market, false, true);
    ASSERT_TRUE(window->ProcessCommand(face.command)) << face.attribute;
    EXPECT_FALSE(plans->GetBoolean(face.attribute)) << face.attribute;
    EXPECT_TRUE(market->GetBoolean(face.attribute)) << face.attribute;
    ASSERT_TRUE(Undo()) << face.attribute;
    EXPECT_TRUE(plans->GetBoolean(face.attribute)) << face.attribute;
    EXPECT_FALSE(market->GetBoolean(face.attribute)) << face.attribute;
    ASSERT_TRUE(Redo()) << face.attribute;
    EXPECT_FALSE(plans->GetBoolean(face.attribute)) << face.attribute;
    EXPECT_TRUE(market->GetBoolean(face.attribute)) << face.attribute;
  }
}

}  // namespace
