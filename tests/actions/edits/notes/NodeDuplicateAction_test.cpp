// Duplicating notes: the copy is placed at once, undo hides it and selects
// the note it followed, redo shows the same copy again; a copy placed in
// another document belongs to that one.
#include "actions/edits/notes/NodeDuplicateAction.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "actions/EditedDocument.h"
#include "foundation/core/Failure.h"
#include "model/seams/EditingActions.h"

namespace {

using edited_document::EditedDocument;

class DuplicateTest : public EditedDocument {};

TEST_F(DuplicateTest, UndoSelectsTheNoteBeforeTheCopyAndRedoShowsTheSameCopy) {
  Node& letters = Note("Letters");
  const std::size_t links = Model().LinkCount();
  auto made = std::make_unique<NodeDuplicateAction>(&Note("Beta"));
  Node* copy = made->Copy();
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(made->IsDone()) << "placed while built";
  document->PostAction(std::move(made));
  EXPECT_EQ(Note("Beta").Brother(), copy);
  EXPECT_EQ(copy->Name(), "Beta copy");
  EXPECT_TRUE(copy->IsSelected());
  EXPECT_EQ(letters.ChildCount(), 4);

  Undoer().UndoAction();
  EXPECT_TRUE(copy->IsHidden());
  EXPECT_TRUE(Note("Beta").IsSelected());
  EXPECT_EQ(letters.ChildCount(), 3);

  Undoer().RedoAction();
  EXPECT_EQ(Note("Beta").Brother(), copy);
  EXPECT_EQ(letters.ChildCount(), 4);
  EXPECT_EQ(Model().LinkCount(), links);

  // A copy of a linked note carries its links; an undone copy dropped from
  // the stack goes with them.
  document->PostAction(std::make_unique<NodeDuplicateAction>(&Note("Alpha")));
  EXPECT_EQ(Model().LinkCount(), links + 1);
  Undoer().UndoAction();
  document->PostAction(nullptr);
  EXPECT_EQ(Model().LinkCount(), links);
}

TEST_F(DuplicateTest, ACopyIntoAnotherDocumentIsThatDocumentsEdit) {
  TovraDoc* other = new TovraDoc(nullptr);
  other->Testing(true);
  Node* desk = other->GetHypertext()->Root();
  ASSERT_NE(desk, nullptr);
  EditingActions::Installed()->DuplicateNode(&Note("Gamma"), desk, nullptr);
  Node* copy = desk->Son();
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->GetHypertext(), other->GetHypertext());
  EXPECT_EQ(Undoer().Count(), 0u);
  ASSERT_EQ(other->GetUndoer()->Count(), 1u);
  other->GetUndoer()->UndoAction();
  EXPECT_EQ(desk->Son(), nullptr);
  other->GetUndoer()->RedoAction();
  EXPECT_EQ(desk->Son(), copy);
  delete other;
}

TEST_F(DuplicateTest, ANoteThatCannotBeCopiedLeavesNothingToRedo) {
  auto made = std::make_unique<NodeDuplicateAction>(&Note("Beta"), nullptr, nullptr);
  EXPECT_EQ(made->Copy(), nullptr);
  made->Undo();
  try {
    made->Redo();
    FAIL() << "a redo without a copy goes through";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
}

}  // namespace
