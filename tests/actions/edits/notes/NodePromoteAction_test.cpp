// Promoting a note's children to stand after it and demoting its younger
// siblings into it: undo puts every moved note back in its container at its
// position, which the written document shows; redo does the edit again.
#include "actions/edits/notes/NodePromoteAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/EditedDocument.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

class ReshapeTest : public EditedDocument {
 protected:
  static std::string Outline(const Node& parent) {
    std::string names;
    for (const Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names += (names.empty() ? "" : " ") + std::string(child->IsAlias() ? "@" : "") + child->Name();
    }
    return names;
  }
  // Posts the edit, then checks that undo gives back the document before it
  // and redo the document after it; answers the outlines of Desk and the note.
  std::string Reshape(std::unique_ptr<LAction> action, Node& note) {
    const std::string before = Masked(Written());
    document->PostAction(std::move(action));
    const std::string after = Masked(Written());
    const std::string shape = Outline(Note("Desk")) + " | " + Outline(note);
    Undoer().UndoAction();
    EXPECT_EQ(Difference(Masked(Written()), before), "");
    Undoer().RedoAction();
    EXPECT_EQ(Difference(Masked(Written()), after), "");
    return shape;
  }
};

TEST_F(ReshapeTest, PromotingPutsTheChildrenRightAfterTheNoteInTheirOrder) {
  Node& letters = Note("Letters");
  EXPECT_EQ(Reshape(std::make_unique<NodePromoteAction>(&letters), letters),
            "Proto Letters Alpha Beta Gamma Archive @Alpha Watcher | ");
  EXPECT_EQ(UndoText(), "Undo Promote");
}

TEST_F(ReshapeTest, DemotingMakesTheYoungerSiblingsTheLastChildrenInTheirOrder) {
  Node& letters = Note("Letters");
  EXPECT_EQ(Reshape(std::make_unique<NodeDemoteAction>(&letters), letters),
            "Proto Letters | Alpha Beta Gamma Archive @Alpha Watcher");
  EXPECT_EQ(UndoText(), "Undo Demote");
}

TEST_F(ReshapeTest, WithNothingToMoveUndoAndRedoChangeNothing) {
  const std::string before = Masked(Written());
  document->PostAction(std::make_unique<NodePromoteAction>(&Note("Beta")));
  document->PostAction(std::make_unique<NodeDemoteAction>(&Note("Gamma")));
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().UndoAction();
  Undoer().UndoAction();
  Undoer().RedoAction();
  EXPECT_EQ(Difference(Masked(Written()), before), "");
}

}  // namespace
