/*
 * Checks what an edit of a note settles when it is constructed: the note it concerns, whether it
 * counts as done, and the menu texts its index selects. A subclass with empty do and undo steps
 * stands in for a real edit, so these tests never change a note.
 */
#include "actions/edits/notes/NodeAction.h"

#include <gtest/gtest.h>

#include "actions/edits/undo/ActionTexts.h"
#include "support/ProjectsWorld.h"

namespace {

// The second using-declaration makes SetNode callable from the tests.
class EditOf : public NodeAction {
 public:
  using NodeAction::NodeAction;
  using NodeAction::SetNode;

 protected:
  void RedoSelf() override {}
  void UndoSelf() override {}
};

TEST(NodeActionTest, AnEditOfAnAliasConcernsItsOriginal) {
  ProjectsWorld world;
  Node& original = world.alpha;
  Node& alias = world.shortcut;

  EXPECT_EQ(EditOf(&alias, NodeAction::kRename).GetNode(), &original);
  EXPECT_EQ(EditOf(&original, NodeAction::kRename).GetNode(), &original);
  EXPECT_EQ(EditOf(nullptr, NodeAction::kRename).GetNode(), nullptr);

  // The constructor swaps an alias for its original, but SetNode keeps the note it is given, so
  // calling it afterwards ties the edit to the alias itself.
  EditOf asGiven(&alias, NodeAction::kMove);
  asGiven.SetNode(&alias);
  EXPECT_EQ(asGiven.GetNode(), &alias);
}

TEST(NodeActionTest, StartsDoneOnlyWhenToldAndNamesItselfFromTheTextLists) {
  ActionTexts::Register();
  ProjectsWorld world;
  Node& note = world.beta;
  EditOf fresh(&note, NodeAction::kHoist);
  EditOf made(&note, NodeAction::kMakeNote, true);
  EXPECT_FALSE(fresh.IsDone());
  EXPECT_TRUE(made.IsDone());

  struct Case {
    std::int16_t index;
    const char* redo;
    const char* undo;
  };
  // Index 19 brings no name with it, so both texts stay bare verbs.
  for (const Case& c :
       {Case{NodeAction::kRename, "Redo Rename", "Undo Rename"},
        Case{NodeAction::kHoist, "Redo Hoist", "Undo Hoist"},
        Case{NodeAction::kUnhoist, "Redo Unhoist", "Undo Unhoist"}, Case{19, "Redo", "Undo"}}) {
    std::string redo;
    std::string undo;
    EditOf(&note, c.index).GetDescription(redo, undo);
    EXPECT_EQ(redo, c.redo) << c.index;
    EXPECT_EQ(undo, c.undo) << c.index;
  }
}

}  // namespace
