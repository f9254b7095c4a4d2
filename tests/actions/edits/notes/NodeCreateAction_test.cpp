// Creating a note: it is made at the first doing and placed after the note
// asked for, or after the child nearest a map position; undo hides it and
// selects that note, redo shows the same note again, and a creation dropped
// while undone takes its note with it.
#include "actions/edits/notes/NodeCreateAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/EditedDocument.h"
#include "foundation/core/Failure.h"
#include "model/seams/EditingActions.h"

namespace {

using edited_document::Difference;
using edited_document::EditedDocument;
using edited_document::Masked;

class CreateTest : public EditedDocument {
 protected:
  // Gives Letters' children boxes of known size (Alpha's is 3 by 2).
  void Boxes() {
    for (const char* name : {"Beta", "Gamma"}) {
      Note(name).SetDouble("Width", 2);
      Note(name).SetDouble("Height", 2);
    }
  }
};

TEST_F(CreateTest, ANewNoteComesAfterTheNoteAskedForAndUndoRedoShowTheSameNote) {
  Node& letters = Note("Letters");
  const std::string before = Masked(Written());
  const std::size_t notes = Model().CellCount();
  Node* made = EditingActions::Installed()->CreateNode("Delta", &letters, &Note("Beta"));
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "Delta");
  EXPECT_EQ(Note("Beta").Brother(), made);
  EXPECT_EQ(made->Brother(), &Note("Gamma"));
  EXPECT_TRUE(made->IsSelected());
  EXPECT_EQ(UndoText(), "Undo New Note");
  double x = 0, y = 0;
  made->GetPosition(x, y);

  Undoer().UndoAction();
  EXPECT_TRUE(made->IsHidden());
  EXPECT_EQ(Note("Beta").Brother(), &Note("Gamma"));
  EXPECT_TRUE(Note("Beta").IsSelected());
  EXPECT_EQ(Difference(Masked(Written()), before), "");

  Undoer().RedoAction();
  EXPECT_EQ(Note("Beta").Brother(), made) << "the same note, not a second one";
  double x2 = 0, y2 = 0;
  made->GetPosition(x2, y2);
  EXPECT_EQ(x2, x);
  EXPECT_EQ(y2, y);
  EXPECT_EQ(Model().CellCount(), notes + 1);

  Undoer().UndoAction();
  document->PostAction(nullptr);
  EXPECT_EQ(Model().CellCount(), notes);
}

TEST_F(CreateTest, ANoteMadeAtAPositionFollowsTheNearestChildInOutlineOrder) {
  Boxes();
  // Centres: Alpha (2.5, 2), Beta (6, 2), Gamma (10, 2).
  const struct {
    double x, y;
    const char* after;
  } cases[] = {
      {2, 2, "Alpha"}, {6.5, 9, "Beta"}, {100, 0, "Gamma"}, {4.25, 2, "Alpha"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.after);
    EXPECT_EQ(NodeCreateAction::FindNodeNear(&Note("Letters"), c.x, c.y), &Note(c.after));
  }
  EXPECT_EQ(NodeCreateAction::FindNodeNear(&Note("Archive"), 0, 0), nullptr);

  Node* made = EditingActions::Installed()->CreateNode("Near Beta", &Note("Letters"), 6.5, 9.0);
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->ElderBrother(), &Note("Beta"));
  EXPECT_EQ(made->GetDouble("Xpos"), 6.5);
  EXPECT_EQ(made->GetDouble("Ypos"), 9);
  Node* first = EditingActions::Installed()->CreateNode("Alone", &Note("Archive"), 3.0, 3.0);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(Note("Archive").Son(), first);
}

TEST_F(CreateTest, ACreationWithoutAParentFailsAndIsNotKept) {
  try {
    document->PostAction(std::make_unique<NodeCreateAction>("Lost", nullptr, nullptr, nullptr));
    FAIL() << "a note was made in no parent";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_EQ(Undoer().Count(), 0u);
}

}  // namespace
