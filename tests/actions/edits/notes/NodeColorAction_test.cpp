// A colour chosen by name is undone by name, one chosen by value by value.
#include "actions/edits/notes/NodeColorAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/EditedDocument.h"

namespace {

using edited_document::EditedDocument;

class ColorTest : public EditedDocument {};

TEST_F(ColorTest, UndoGivesBackTheColourTheWayItWasChosen) {
  Node& beta = Note("Beta");
  // Set directly, not posted, so blue is the starting state and no undo step of its own.
  beta.SetColor("blue");
  document->PostAction(std::make_unique<NodeColorAction>(&beta, "red"));
  EXPECT_EQ(beta.GetString("Color"), "red");
  Undoer().UndoAction();
  EXPECT_EQ(beta.GetString("Color"), "blue") << "by name";

  const PColor chosen(0x1010, 0x2020, 0x3030);
  document->PostAction(std::make_unique<NodeColorAction>(&beta, chosen));
  EXPECT_EQ(beta.GetColor(), chosen);
  Undoer().UndoAction();
  // Undoing a colour chosen by value is checked through the channels, not the name: blue comes
  // back as 0, 0, 0xFFFF.
  EXPECT_EQ(beta.GetColor(), PColor(0, 0, 0xFFFF)) << "by value: blue's channels";
  // Both posted edits are undone by now, and the one by value is next to redo.
  EXPECT_EQ(UndoText(), "Can't Undo");
  EXPECT_EQ(RedoText(), "Redo Color");
}

}  // namespace
