/*
 * Checks undoable actions alone, then as kept by an undoer attached to a document. A window below
 * the document posts the actions and sends the undo command, and both reach the undoer through the
 * document. The undoer does a posted action, keeps the latest postable one and answers the
 * command's status with its text. Actions and commanders write to one shared log, which shows the
 * order of doing, undoing, finalizing and destroying.
 */
#include "framework/commanders/LUndoer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"
#include "framework/LoggedAction.h"
#include "framework/commanders/StringLists.h"
#include "framework/TestCommander.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The redo's failure reaches the caller; a finalize that fails after it is
// reported rather than lost.
TEST(LActionTest, AFinalizeFailingAfterAFailedRedoIsReported) {
  struct FailingFinalize : LoggedAction {
    using LoggedAction::LoggedAction;
    void Finalize() override { throw Failure::Code(kAssertionFailed, "finalize failed"); }
  };
  // Stands in for the application's dialogs while in scope, so the reported failure can be read
  // back as a warning.
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  std::vector<std::string> log;
  FailingFinalize action(log, "rename");
  action.failsToRedo = true;
  EXPECT_THROW(action.DoAndFinalize(), Failure);
  // Asserted, not just expected, because the next line reads the first warning.
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  EXPECT_NE(dialogs->Warnings()[0].find("finalize failed"), std::string::npos);
}

TEST(LActionTest, RedoAndUndoRunOnlyWhenTheyCanAndMoveTheDoneFlag) {
  std::vector<std::string> log;
  LoggedAction action(log, "rename");
  EXPECT_TRUE(action.CanRedo());
  EXPECT_FALSE(action.CanUndo());

  action.Redo();
  action.Redo();  // Already done: only the flag stays set.
  EXPECT_TRUE(action.IsDone());
  EXPECT_TRUE(action.CanUndo());
  action.Undo();
  // Already undone, so nothing is logged a second time.
  action.Undo();
  EXPECT_FALSE(action.IsDone());
  EXPECT_THAT(log, ElementsAre("rename done", "rename undone"));
}

TEST(LActionTest, FailureLeavesTheDoneFlagAsItWas) {
  std::vector<std::string> log;
  LoggedAction action(log, "move");
  action.failsToRedo = true;
  EXPECT_THROW(action.Redo(), Failure);
  EXPECT_FALSE(action.IsDone());

  action.failsToRedo = false;
  action.failsToUndo = true;
  // Has to succeed first: an action that is not done would skip the undo and could not fail in it.
  action.Redo();
  EXPECT_THROW(action.Undo(), Failure);
  EXPECT_TRUE(action.IsDone());
}

TEST(LActionTest, DescriptionsAreEntriesOfTheRedoAndUndoLists) {
  // The two lists run in parallel and entries count from 1, so index 2 picks the Color text from
  // both.
  StringLists::Register(1000, {"Redo Rename", "Redo Color"});
  StringLists::Register(1001, {"Undo Rename", "Undo Color"});
  std::vector<std::string> log;
  std::string redo;
  std::string undo;

  LoggedAction(log, "color", 2).GetDescription(redo, undo);
  EXPECT_EQ(redo, "Redo Color");
  EXPECT_EQ(undo, "Undo Color");
  // Index 9 is past the end of both lists. The strings still hold the Color texts from the call
  // before, so this also shows that they are emptied and not left alone.
  LoggedAction(log, "unnamed", 9).GetDescription(redo, undo);
  EXPECT_EQ(redo, "");
  EXPECT_EQ(undo, "");
}

// A document with an undoer, and a window below it that posts and undoes.
class UndoerTest : public FrameworkTest {
 protected:
  UndoerTest() {
    StringLists::Register(1000, {"Redo Rename", "Redo Move"});
    StringLists::Register(1001, {"Undo Rename", "Undo Move"});
    StringLists::Register(LUndoer::kCantUndoList, {"Can't Undo"});
    undoer = new LUndoer;
    document.AddAttachment(undoer);
  }

  struct UndoItem {
    bool enabled;
    std::string text;
    bool operator==(const UndoItem&) const = default;
  };
  // Asks through the window, so the answer also proves that the status request climbs to the
  // document's undoer.
  UndoItem UndoStatus() {
    bool enabled = false;
    bool usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    window.ProcessCommandStatus(cmd_Undo, enabled, usesMark, mark, name);
    return {enabled, name};
  }

  // Declared before the commanders, and so destroyed after them: an action still held by the
  // undoer can log its end while the document goes away.
  std::vector<std::string> log;
  TestCommander document{nullptr, "document", log};
  TestCommander window{&document, "window", log};
  LUndoer* undoer;
};

TEST_F(UndoerTest, PostedActionIsDoneAndTheUndoCommandTogglesIt) {
  EXPECT_EQ(UndoStatus(), (UndoItem{false, "Can't Undo"}));
  // Created without a list index, yet its status shows the first entry, so the index defaults to
  // 1.
  window.PostAction(std::make_unique<LoggedAction>(log, "rename"));
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Undo Rename"}));

  // One command serves both ways: it undoes an action that is done and redoes one that is undone,
  // and the text follows.
  EXPECT_TRUE(window.ProcessCommand(cmd_Undo));
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Redo Rename"}));
  EXPECT_TRUE(window.ProcessCommand(cmd_Undo));
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Undo Rename"}));
  EXPECT_THAT(log, ElementsAre("rename done", "rename undone", "rename done"));
}

TEST_F(UndoerTest, NewActionTakesThePlaceOfThePreviousOne) {
  window.PostAction(std::make_unique<LoggedAction>(log, "rename"));
  window.PostAction(std::make_unique<LoggedAction>(log, "move", 2));

  // The new action is done before the old one is finalized and destroyed. That order is what lets
  // a failing action leave the old one in place.
  EXPECT_THAT(log, ElementsAre("rename done", "move done", "rename finalized", "rename destroyed"));
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Undo Move"}));
}

TEST_F(UndoerTest, NullActionForgetsWhatCouldBeUndone) {
  window.PostAction(std::make_unique<LoggedAction>(log, "rename"));
  window.PostAction(nullptr);

  EXPECT_THAT(log, ElementsAre("rename done", "rename finalized", "rename destroyed"));
  EXPECT_EQ(UndoStatus(), (UndoItem{false, "Can't Undo"}));
  EXPECT_TRUE(window.ProcessCommand(cmd_Undo));  // Taken, with nothing to do.
}

TEST_F(UndoerTest, FailingActionIsDiscardedAndThePreviousOneKept) {
  window.PostAction(std::make_unique<LoggedAction>(log, "rename"));
  auto failing = std::make_unique<LoggedAction>(log, "move", 2);
  failing->failsToRedo = true;

  EXPECT_THROW(window.PostAction(std::move(failing)), Failure);
  // "move done" is logged although the redo failed, so the entry marks the attempt. The failed
  // action is finalized and destroyed before the caller sees the failure.
  EXPECT_THAT(log, ElementsAre("rename done", "move done", "move finalized", "move destroyed"));
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Undo Rename"}));
}

TEST_F(UndoerTest, ActionThatIsNotPostableIsDoneAndNeverKept) {
  window.PostAction(std::make_unique<LoggedAction>(log, "rename"));
  auto once = std::make_unique<LoggedAction>(log, "select");
  // Makes the undoer finish with the action as soon as it is done, leaving the earlier rename as
  // the one to undo.
  once->postable = false;
  window.PostAction(std::move(once));

  EXPECT_THAT(log,
              ElementsAre("rename done", "select done", "select finalized", "select destroyed"));
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Undo Rename"}));
}

TEST_F(UndoerTest, FailingUndoGoesToTheCommandsCallerAndKeepsTheAction) {
  auto action = std::make_unique<LoggedAction>(log, "rename");
  action->failsToUndo = true;
  window.PostAction(std::move(action));

  EXPECT_THROW(window.ProcessCommand(cmd_Undo), Failure);
  // The failed undo left the action's done flag set, so the command still offers to undo and not
  // to redo.
  EXPECT_EQ(UndoStatus(), (UndoItem{true, "Undo Rename"}));
}

TEST_F(UndoerTest, OtherCommandsAndStatusesPassToTheHost) {
  // The document itself obeys Redo. The undoer sits on the same document and must let this command
  // through, as Undo is the one it answers.
  document.commands = {cmd_Redo};
  document.statuses[cmd_Redo] = {true, false, 0, "Redo"};
  bool enabled = false;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  window.ProcessCommandStatus(cmd_Redo, enabled, usesMark, mark, name);

  EXPECT_TRUE(enabled);
  EXPECT_TRUE(window.ProcessCommand(cmd_Redo));
  EXPECT_THAT(log, ElementsAre("document obeys 28"));
}

TEST_F(UndoerTest, UndoerDeletedBeforeItsHostLeavesIt) {
  window.PostAction(std::make_unique<LoggedAction>(log, "rename"));
  delete undoer;

  // No "rename finalized" here: deleting the undoer destroys its action without finalizing it.
  EXPECT_THAT(log, ElementsAre("rename done", "rename destroyed"));
  // False, because nobody takes the command any more. An undoer that is present but holds nothing
  // would still return true.
  EXPECT_FALSE(window.ProcessCommand(cmd_Undo));
}

}  // namespace
