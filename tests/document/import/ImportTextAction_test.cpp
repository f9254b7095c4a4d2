/*
 * Posts texts as import actions on a note of an edited document and compares the document's
 * written form before, after, undone and redone. Each written form goes through Masked first, and
 * an empty Difference means that two of them agree. The text alone decides what is imported: an
 * outline, a card and a table all go through the same Post.
 */
#include "document/import/ImportTextAction.h"

#include <gtest/gtest.h>

#include <string>

#include "actions/EditedDocument.h"
#include "document/import/ImportedTree.h"

using edited_document::Difference;
using edited_document::Masked;
using imported_tree::Tree;

namespace {

class ImportTextActionTest : public edited_document::EditedDocument {};

TEST_F(ImportTextActionTest, AnOutlineImportIsOneEditThatUndoesAndRedoesWhole) {
  Node& beta = Note("Beta");
  beta.SetText("before");
  const std::string before = Masked(Written());
  // The target keeps the pasted outline as its own text, with line feeds turned into carriage
  // returns, besides gaining the notes. Undo therefore has to bring back "before" as well as
  // remove the children.
  ImportTextAction::Post(&beta, "A\n\tB\n\tC\nD\n\tE\n\t\tF\nG\n");
  EXPECT_EQ(Tree(&beta), "A{B, C}, D{E{F}}, G");
  EXPECT_EQ(beta.GetText(), "A\r\tB\r\tC\rD\r\tE\r\t\tF\rG\r");
  const std::string imported = Masked(Written());

  Undoer().UndoAction();
  EXPECT_EQ(Tree(&beta), "");
  EXPECT_EQ(Difference(Masked(Written()), before), "");
  Undoer().RedoAction();
  EXPECT_EQ(Difference(Masked(Written()), imported), "");
  // A second undo after the redo shows that redoing leaves the action able to be undone again.
  Undoer().UndoAction();
  EXPECT_EQ(Difference(Masked(Written()), before), "");
}

TEST_F(ImportTextActionTest, ACardUndoesToTheNotesOwnValuesNameAndPrototype) {
  Node& gamma = Note("Gamma");
  const std::string before = Masked(Written());
  ImportTextAction::Post(&gamma, "BEGIN:VCARD\nFN:Ada\nEMAIL;type=HOME:ada@home\nEND:VCARD\n");
  EXPECT_EQ(gamma.GetString("Email"), "ada@home");
  Undoer().UndoAction();
  EXPECT_EQ(gamma.GetString("Email"), "");
  EXPECT_EQ(Difference(Masked(Written()), before), "");
}

TEST_F(ImportTextActionTest, DroppingAnUndoneImportDestroysTheNotesItMade) {
  Node& beta = Note("Beta");
  ImportTextAction::Post(&beta, "Name\tSize\nBig\t3\nSmall\t1\n");
  EXPECT_EQ(Tree(&beta), "Big, Small");
  Undoer().UndoAction();
  // Emptying the stack drops the undone import and, with it, its hidden notes,
  // which nothing else holds (the leak check sees any left).
  document->PostAction(nullptr);
  EXPECT_EQ(Model().FindNodeNamed("Big"), nullptr);
}

}  // namespace
