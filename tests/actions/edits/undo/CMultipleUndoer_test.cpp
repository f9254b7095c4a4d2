/*
 * Drives an undo stack from the outside: actions and commands are given to a window, travel up to
 * the document and are taken by the CMultipleUndoer attached there. The stack is a list of actions
 * with a place in it; undo moves the place down, redo moves it up, and a new post drops what lies
 * above it. Each LoggedAction writes what happens to it into one shared log, so the tests can
 * check the order of doing, undoing, finalizing and destroying as well as the count, the place and
 * the menu texts.
 */
#include "actions/edits/undo/CMultipleUndoer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "actions/edits/undo/ActionTexts.h"
#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"
#include "framework/LoggedAction.h"
#include "framework/TestCommander.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// A document with the undo stack attached, and a window below it whose
// commands and posts travel up to the document.
class MultipleUndoerTest : public FrameworkTest {
 protected:
  MultipleUndoerTest() {
    ActionTexts::Register();
    // The undoer reaches the commands only through this attachment; the tests never call undo or
    // redo on it directly.
    undoer = new CMultipleUndoer;
    document.AddAttachment(undoer);
  }

  struct Item {
    bool enabled;
    std::string text;
    bool operator==(const Item&) const = default;
  };
  // The outputs start as disabled and without text, so a command that nobody answers cannot look
  // enabled by accident.
  Item Status(CommandT command) {
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    window.ProcessCommandStatus(command, enabled, usesMark, mark, name);
    return {enabled, name};
  }
  // Action kinds by their description index.
  void Post(const std::string& name, std::int16_t kind = 1) {
    // The kind picks the word in the menu text: 1 gives "Rename", 3 "Move", 4 "Delete" and 6
    // "Duplicate". The name is used only in the log.
    window.PostAction(std::make_unique<LoggedAction>(log, name, kind));
  }
  // The done flag of every action in the list, oldest first.
  std::vector<bool> DoneFlags() const {
    std::vector<bool> flags;
    // Positions in the undoer start at 1, so the loop runs up to and including Count.
    for (std::size_t i = 1; i <= undoer->Count(); ++i)
      flags.push_back(undoer->ActionAt(i)->IsDone());
    return flags;
  }

  // Declared before the commanders, and so destroyed after them. They hold a reference to it, and
  // actions log their own destruction, so the order of these members matters.
  std::vector<std::string> log;
  TestCommander document{nullptr, "document", log};
  TestCommander window{&document, "window", log};
  CMultipleUndoer* undoer;
};

// Three posts put the place at 3. Two undos bring it to 1, where "rename" is next to undo and
// "move" next to redo; one redo takes it to 2.
TEST_F(MultipleUndoerTest, UndoesNewestFirstAndRedoesInOrder) {
  Post("rename", 1);
  Post("move", 3);
  Post("delete", 4);
  EXPECT_EQ(Status(cmd_Undo), (Item{true, "Undo Delete"}));
  EXPECT_EQ(Status(cmd_Redo), (Item{false, "Can't Redo"}));

  EXPECT_TRUE(window.ProcessCommand(cmd_Undo));
  EXPECT_TRUE(window.ProcessCommand(cmd_Undo));
  EXPECT_EQ(undoer->Index(), 1u);
  EXPECT_EQ(DoneFlags(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(Status(cmd_Undo), (Item{true, "Undo Rename"}));
  EXPECT_EQ(Status(cmd_Redo), (Item{true, "Redo Move"}));

  EXPECT_TRUE(window.ProcessCommand(cmd_Redo));
  EXPECT_EQ(undoer->Index(), 2u);
  EXPECT_EQ(Status(cmd_Redo), (Item{true, "Redo Delete"}));
  EXPECT_THAT(log, ElementsAre("rename done", "move done", "delete done", "delete undone",
                               "move undone", "move done"));
}

TEST_F(MultipleUndoerTest, PostingAfterUndoDropsTheUndoneActionsNewestFirst) {
  Post("A");
  Post("B");
  Post("C");
  window.ProcessCommand(cmd_Undo);
  window.ProcessCommand(cmd_Undo);
  log.clear();

  Post("D");
  // The new action is done before the undone ones are destroyed. If it failed, they would still be
  // there to redo. A and D remain, hence the place at 2.
  EXPECT_THAT(log, ElementsAre("D done", "C destroyed", "B destroyed"));
  EXPECT_EQ(undoer->Count(), 2u);
  EXPECT_EQ(undoer->Index(), 2u);
  EXPECT_EQ(DoneFlags(), (std::vector<bool>{true, true}));
  EXPECT_EQ(Status(cmd_Redo), (Item{false, "Can't Redo"}));
}

TEST_F(MultipleUndoerTest, BothRedoCommandsRedoAndNothingHappensAtEitherEnd) {
  for (CommandT redo : {cmd_Redo, cmd_RedoFourChar}) {
    log.clear();
    Post("rename");
    EXPECT_TRUE(window.ProcessCommand(redo));  // Nothing to redo: taken, no effect.
    window.ProcessCommand(cmd_Undo);
    EXPECT_TRUE(window.ProcessCommand(cmd_Undo));  // Nothing left to undo.
    EXPECT_EQ(Status(cmd_Undo), (Item{false, "Can't Undo"}));
    EXPECT_EQ(Status(redo), (Item{true, "Redo Rename"}));
    window.ProcessCommand(redo);
    EXPECT_THAT(log, ElementsAre("rename done", "rename undone", "rename done"));
    // Empties the stack so the second redo command starts from the same state. The line this logs
    // is wiped at the top of the next round.
    window.PostAction(nullptr);
  }
}

TEST_F(MultipleUndoerTest, ActionAlreadyDoneIsKeptWithoutDoingItAgain) {
  auto action = std::make_unique<LoggedAction>(log, "duplicate", 6);
  // Marks the action as done before it is posted; the stack has to notice this and not run it a
  // second time.
  action->Redo();
  log.clear();
  window.PostAction(std::move(action));

  EXPECT_THAT(log, IsEmpty());
  EXPECT_EQ(Status(cmd_Undo), (Item{true, "Undo Duplicate"}));
  window.ProcessCommand(cmd_Undo);
  EXPECT_THAT(log, ElementsAre("duplicate undone"));
}

TEST_F(MultipleUndoerTest, ActionThatFailsWhenFirstDoneLeavesTheStackAsItWas) {
  Post("rename");
  Post("move", 3);
  window.ProcessCommand(cmd_Undo);
  log.clear();
  auto failing = std::make_unique<LoggedAction>(log, "delete", 4);
  // The action logs "done" and then throws, so the failure comes out of the post itself, before
  // the action has become part of the list.
  failing->failsToRedo = true;

  EXPECT_THROW(window.PostAction(std::move(failing)), Failure);
  EXPECT_THAT(log, ElementsAre("delete done", "delete finalized", "delete destroyed"));
  EXPECT_EQ(undoer->Count(), 2u);
  // The undone "move" is still above the place and can be redone, which shows that nothing was
  // dropped for the sake of the failed action.
  EXPECT_EQ(undoer->Index(), 1u);
  EXPECT_EQ(Status(cmd_Redo), (Item{true, "Redo Move"}));
}

TEST_F(MultipleUndoerTest, FailingUndoOrRedoKeepsThePlaceAndTheFlag) {
  auto action = std::make_unique<LoggedAction>(log, "rename");
  // The stack owns the action after the post. This plain pointer stays good only while the action
  // is kept in the list.
  LoggedAction* kept = action.get();
  window.PostAction(std::move(action));

  kept->failsToUndo = true;
  EXPECT_THROW(window.ProcessCommand(cmd_Undo), Failure);
  // The place and the done flag may change only after the action has finished without throwing.
  // Otherwise the stack would offer to redo something that is still done.
  EXPECT_EQ(undoer->Index(), 1u);
  EXPECT_TRUE(kept->IsDone());

  kept->failsToUndo = false;
  window.ProcessCommand(cmd_Undo);
  kept->failsToRedo = true;
  EXPECT_THROW(window.ProcessCommand(cmd_Redo), Failure);
  EXPECT_EQ(undoer->Index(), 0u);
  EXPECT_FALSE(kept->IsDone());
}

TEST_F(MultipleUndoerTest, ActionThatIsNotPostableIsDoneAndNeverKept) {
  Post("rename");
  auto once = std::make_unique<LoggedAction>(log, "select");
  // Such an action is carried out, finalized and destroyed within the post, and the actions
  // already in the list stay untouched.
  once->postable = false;
  window.PostAction(std::move(once));

  EXPECT_THAT(log,
              ElementsAre("rename done", "select done", "select finalized", "select destroyed"));
  EXPECT_EQ(undoer->Count(), 1u);
  EXPECT_EQ(Status(cmd_Undo), (Item{true, "Undo Rename"}));
}

TEST_F(MultipleUndoerTest, NullPostDestroysEveryActionNewestFirstWithoutFinalizing) {
  Post("A");
  Post("B");
  Post("C");
  window.ProcessCommand(cmd_Undo);
  log.clear();

  // C is undone while A and B are done, but all three are destroyed alike and none is finalized.
  window.PostAction(nullptr);
  EXPECT_THAT(log, ElementsAre("C destroyed", "B destroyed", "A destroyed"));
  EXPECT_EQ(undoer->Count(), 0u);
  EXPECT_EQ(undoer->Index(), 0u);
  EXPECT_EQ(Status(cmd_Undo), (Item{false, "Can't Undo"}));
  EXPECT_EQ(Status(cmd_Redo), (Item{false, "Can't Redo"}));
}

TEST_F(MultipleUndoerTest, ClearingIsClippedToTheListAndLeavesThePlace) {
  Post("A");
  Post("B");
  Post("C");
  log.clear();

  // Positions start at 1, so the 0 is clipped and only A goes. B and C then stand at 1 and 2, so
  // the next call removes C and ignores the positions beyond it.
  undoer->ClearActionList(0, 1);
  undoer->ClearActionList(2, 99);
  EXPECT_THAT(log, ElementsAre("A destroyed", "C destroyed"));
  EXPECT_EQ(undoer->Count(), 1u);
  // Clearing does not move the place: it stays at 3 although only B is left, at position 1.
  EXPECT_EQ(undoer->Index(), 3u);
  EXPECT_EQ(Status(cmd_Undo), (Item{false, "Can't Undo"}));  // No action stands there.
}

TEST_F(MultipleUndoerTest, OtherCommandsAndStatusesPassToTheHost) {
  document.commands = {cmd_Close};
  document.statuses[cmd_Close] = {true, false, 0, "Close"};

  EXPECT_EQ(Status(cmd_Close), (Item{true, "Close"}));
  EXPECT_TRUE(window.ProcessCommand(cmd_Close));
  EXPECT_THAT(log, ElementsAre("document obeys 4"));
}

TEST_F(MultipleUndoerTest, GoingWithItsDocumentDestroysTheActionsNewestFirst) {
  Post("A");
  Post("B");
  log.clear();
  // Deleted by hand so that the log can still be read afterwards. The pointer must not be used
  // again in this test.
  delete undoer;

  EXPECT_THAT(log, ElementsAre("B destroyed", "A destroyed"));
}

}  // namespace
