/*
 * Exercises a tree of commanders: commands, status questions and keys that climb from a commander
 * to its supers, the single target and the chain on duty above it, and what happens to both when
 * branches are moved, deleted or asked to quit. The fixture's commanders write to one log, so the
 * tests check the order of calls as well as their results. Later tests cover attachments that take
 * messages from their host, menu items packed into command numbers, and actions posted up the
 * chain.
 */
#include "framework/commanders/LCommander.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <climits>

#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"
#include "framework/commanders/LAction.h"
#include "framework/commanders/LAttachment.h"
#include "framework/LoggedAction.h"
#include "framework/TestCommander.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// application <- document <- window <- pane, and a second window beside the first.
class CommanderChainTest : public FrameworkTest {
 protected:
  // A super deletes its subs, so the test frees the tree through the application alone. The order
  // of creation matters too: the other window is the document's newest sub and is asked first when
  // quitting.
  CommanderChainTest() {
    application = new TestCommander(nullptr, "application", log);
    document = new TestCommander(application, "document", log);
    window = new TestCommander(document, "window", log);
    pane = new TestCommander(window, "pane", log);
    otherWindow = new TestCommander(document, "other window", log);
  }
  // Runs in the destructor's body, while the log and the base fixture still exist. The commanders
  // write to the log as they go.
  ~CommanderChainTest() override { delete application; }

  std::vector<std::string> log;
  TestCommander* application;
  TestCommander* document;
  TestCommander* window;
  TestCommander* pane;
  TestCommander* otherWindow;
};

TEST_F(CommanderChainTest, CommandTravelsUpToTheFirstCommanderThatObeysIt) {
  window->commands = {1042};
  // The application would obey 1042 too, but the window stands lower in the chain and ends the
  // climb. 1005 passes the window and reaches the application, and 3000 finds no taker, so the
  // result is false.
  application->commands = {1042, 1005};
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  log.clear();

  EXPECT_TRUE(pane->ProcessCommand(1042));
  EXPECT_TRUE(pane->ProcessCommand(1005));
  EXPECT_FALSE(pane->ProcessCommand(3000));
  EXPECT_THAT(log, ElementsAre("window obeys 1042", "application obeys 1005"));
}

TEST_F(CommanderChainTest, StatusComesFromTheFirstCommanderThatKnowsTheCommand) {
  window->statuses[1045] = {true, true, kCheckMark, "Hide Toolbar"};
  // A decoy: if the question went on past the window, this name and the disabled state would
  // overwrite the right answer.
  application->statuses[1045] = {false, false, 0, "never asked"};

  bool enabled = false;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  pane->ProcessCommandStatus(1045, enabled, usesMark, mark, name);
  EXPECT_TRUE(enabled);
  EXPECT_TRUE(usesMark);
  EXPECT_EQ(mark, kCheckMark);
  EXPECT_EQ(name, "Hide Toolbar");
}

TEST_F(CommanderChainTest, CommandNobodyClaimsIsDisabledWithItsTextKept) {
  // Starts as true so that the test can tell a command being disabled from an output that was left
  // alone.
  bool enabled = true;
  bool usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  pane->ProcessCommandStatus(1554, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(name, "");
}

TEST_F(CommanderChainTest, KeyPressIsPassedUpUntilSomeoneTakesIt) {
  document->keys = {EventRecord::kReturnChar};
  EventRecord returnKey;
  returnKey.what = EventRecord::kKeyDown;
  returnKey.character = EventRecord::kReturnChar;
  EventRecord letter = returnKey;
  letter.character = U'x';

  EXPECT_TRUE(pane->ProcessKeyPress(returnKey));
  EXPECT_FALSE(pane->ProcessKeyPress(letter));
  EXPECT_THAT(log, ElementsAre("document takes key 13"));
}

TEST_F(CommanderChainTest, SwitchingTargetTellsBothAndPutsTheChainOnDuty) {
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  ASSERT_TRUE(LCommander::SwitchTarget(otherWindow));

  // The old target is told before the new one. The document and the application stay on duty
  // because they are above both targets, while the window and the pane drop out.
  EXPECT_THAT(log,
              ElementsAre("pane is target", "pane is no longer target", "other window is target"));
  EXPECT_EQ(LCommander::GetTarget(), otherWindow);
  EXPECT_TRUE(otherWindow->IsTarget());
  EXPECT_TRUE(document->IsOnDuty());
  EXPECT_TRUE(application->IsOnDuty());
  EXPECT_FALSE(window->IsOnDuty());
  EXPECT_FALSE(pane->IsOnDuty());
  EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
}

TEST_F(CommanderChainTest, TargetThatRefusesToGoStaysTarget) {
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  pane->letsTargetGo = false;

  // The refusal holds even when the target would move to the pane's own super. The pane stays in
  // place and the call reports false.
  EXPECT_FALSE(LCommander::SwitchTarget(window));
  EXPECT_EQ(LCommander::GetTarget(), pane);
}

TEST_F(CommanderChainTest, LatentSubCommanderGetsTheTargetBackWhenItsWindowDoes) {
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  ASSERT_TRUE(LCommander::SwitchTarget(otherWindow));
  // The window remembers which sub held the target when its branch went off duty, and
  // RestoreTarget goes by that memory, so the pane and not the window becomes the target.
  EXPECT_EQ(window->GetLatentSub(), pane);

  ASSERT_TRUE(window->RestoreTarget());
  EXPECT_EQ(LCommander::GetTarget(), pane);
  EXPECT_EQ(document->GetLatentSub(), window);
}

TEST_F(CommanderChainTest, LatentSubCanBeSetBeforeTheBranchIsOnDuty) {
  auto* field = new TestCommander(otherWindow, "field", log);
  otherWindow->SetLatentSub(field);
  window->SetLatentSub(field);  // Not below this window: ignored.

  // The field has not been the target before; setting it as the latent sub is enough for
  // RestoreTarget to choose it.
  ASSERT_TRUE(otherWindow->RestoreTarget());
  EXPECT_EQ(LCommander::GetTarget(), field);
  EXPECT_EQ(window->GetLatentSub(), nullptr);
}

TEST_F(CommanderChainTest, DeletedLatentSubIsForgotten) {
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  ASSERT_TRUE(LCommander::SwitchTarget(otherWindow));
  // The window must drop its pointer here, or RestoreTarget would follow it to a deleted
  // commander. With no latent sub left, the window itself becomes the target.
  delete pane;

  EXPECT_EQ(window->GetLatentSub(), nullptr);
  ASSERT_TRUE(window->RestoreTarget());
  EXPECT_EQ(LCommander::GetTarget(), window);
}

TEST_F(CommanderChainTest, DeletingABranchDeletesItsSubsAndMovesTheTargetUp) {
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  log.clear();
  delete window;

  // The window's derived destructor logs first, and its subs go after that. The target moves up to
  // the document before the pane is destroyed, so the pane's own DontBeTarget can still run.
  EXPECT_THAT(log, ElementsAre("window deleted", "pane is no longer target", "document is target",
                               "pane deleted"));
  EXPECT_EQ(LCommander::GetTarget(), document);
  EXPECT_THAT(document->GetSubCommanders(), ElementsAre(otherWindow));
}

TEST_F(CommanderChainTest, TargetHandedBackWhileABranchIsDeletedLeavesTheBranch) {
  // A window that goes activates another one of the same branch, as the last
  // window of a document may while the document closes.
  struct HandingOn : TestCommander {
    using TestCommander::TestCommander;
    // The destructor takes the target back into the branch that is being deleted. The commander in
    // next must still exist at this point.
    ~HandingOn() override { LCommander::SwitchTarget(next); }
    LCommander* next = nullptr;
  };
  auto* closing = new HandingOn(document, "closing", log);
  closing->next = otherWindow;
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  delete document;

  // Moving the target out of the branch once at the start would not be enough, since the closing
  // window puts it back. At the end it has to be above the deleted document.
  EXPECT_EQ(LCommander::GetTarget(), application);
  EXPECT_THAT(application->GetSubCommanders(), IsEmpty());
}

TEST_F(CommanderChainTest, FailingHookWhileABranchIsDeletedIsReportedAndTheTargetMoves) {
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  // The hook will throw while the window is being destroyed. An exception that leaves a destructor
  // normally ends the program, so it has to be caught on the way and shown as a warning, and the
  // target must still reach the document.
  pane->failsToLeave = true;
  log.clear();
  delete window;

  EXPECT_THAT(log, ElementsAre("window deleted", "pane is no longer target", "document is target",
                               "pane deleted"));
  EXPECT_EQ(LCommander::GetTarget(), document);
  EXPECT_THAT(dialogs_->Warnings(),
              ElementsAre("The operation could not be completed: 'asrt': focus lost"));
}

TEST_F(CommanderChainTest, CommanderMovesWithItsBranchToAnotherSuper) {
  window->SetSuperCommander(application);
  application->commands = {1224};

  EXPECT_EQ(window->GetSuperCommander(), application);
  EXPECT_THAT(document->GetSubCommanders(), ElementsAre(otherWindow));
  // The command now climbs from pane to window to application and no longer passes the document.
  EXPECT_TRUE(pane->ProcessCommand(1224));
  // The pane is below the application, so this would close the chain into a ring and a climbing
  // command would not come to an end. The call throws and leaves the application at the top.
  EXPECT_THROW(application->SetSuperCommander(pane), Failure);
  EXPECT_EQ(application->GetSuperCommander(), nullptr);
}

TEST_F(CommanderChainTest, QuittingAsksNewestSubsFirstAndStopsAtARefusal) {
  window->agreesToQuit = false;

  EXPECT_FALSE(application->AttemptQuit(0));
  // Subs are asked before their super and newer ones before older ones: the other window, then the
  // pane, then the window. After its refusal neither the document nor the application is asked.
  EXPECT_THAT(log, ElementsAre("other window agrees to quit", "pane agrees to quit",
                               "window refuses to quit"));
}

TEST_F(CommanderChainTest, QuittingGoesOnWhenASubCommanderClosesItself) {
  // A window that agrees to quit closes: it is deleted while its super asks.
  class ClosingWindow : public TestCommander {
   public:
    using TestCommander::TestCommander;
    bool AttemptQuitSelf(long option) override {
      TestCommander::AttemptQuitSelf(option);
      // The object is gone after this, so only a constant is returned and no member is touched.
      // The super that is asking must also cope with its list of subs shrinking in the middle of
      // the round.
      delete this;
      return true;
    }
  };
  new ClosingWindow(document, "closing window", log);
  log.clear();

  EXPECT_TRUE(application->AttemptQuit(0));
  EXPECT_THAT(log, ElementsAre("closing window agrees to quit", "closing window deleted",
                               "other window agrees to quit", "pane agrees to quit",
                               "window agrees to quit", "document agrees to quit",
                               "application agrees to quit"));
}

// An attachment that takes one message from its host.
class Interceptor : public LAttachment {
 public:
  // With false the host does not go on to handle the message itself, which the tests see as a
  // missing entry in the log.
  explicit Interceptor(MessageT message) : LAttachment(message, false) {}
  int heard = 0;

 protected:
  void ExecuteSelf(MessageT, void*) override { ++heard; }
};

TEST_F(CommanderChainTest, AttachmentThatHandlesAMessageStopsItsHost) {
  window->commands = {1042};
  auto* interceptor = new Interceptor(1042);
  window->AddAttachment(interceptor);
  auto* keyInterceptor = new Interceptor(msg_KeyPress);
  pane->AddAttachment(keyInterceptor);
  pane->keys = {U'a'};
  EventRecord key;
  key.character = U'a';

  // The command starts at the pane and is caught on its way at the window. It counts as handled,
  // so the result is true although no commander obeyed it.
  EXPECT_TRUE(pane->ProcessCommand(1042));
  EXPECT_TRUE(pane->ProcessKeyPress(key));
  EXPECT_EQ(interceptor->heard, 1);
  EXPECT_EQ(keyInterceptor->heard, 1);
  EXPECT_THAT(log, IsEmpty());

  delete interceptor;  // It leaves its host.
  EXPECT_TRUE(pane->ProcessCommand(1042));
  EXPECT_THAT(log, ElementsAre("window obeys 1042"));
}

// The packed value is -(menu * 65536 + item): menu 1010 and item 3 give -66191363. The last case,
// menu 0x7FFF with item 0xFFFF, gives -2147483647, the largest magnitude the packing can reach,
// and it still fits in 32 bits.
TEST(SyntheticCommandTest, MenuAndItemTravelPackedInANegativeCommand) {
  struct Case {
    ResIDT menu;
    int item;
    CommandT command;
  };
  const Case cases[] = {{1010, 3, -(1010 * 65536 + 3)},
                        {135, 1, -(135 * 65536 + 1)},
                        {201, 0, -(201 * 65536)},
                        {0x7FFF, 0xFFFF, -(0x7FFF * 65536 + 0xFFFF)}};
  for (const Case& c : cases) {
    EXPECT_EQ(LCommander::SyntheticCommandForMenuItem(c.menu, c.item), c.command);
    ResIDT menu = 0;
    // Starts at -1 so that the case with item 0 shows the output was really written.
    int item = -1;
    ASSERT_TRUE(LCommander::IsSyntheticCommand(c.command, menu, item)) << c.command;
    EXPECT_EQ(menu, c.menu);
    EXPECT_EQ(item, c.item);
  }
}

TEST(SyntheticCommandTest, OrdinaryCommandsAndOddNegativesAreNotSynthetic) {
  // -1 and -65535 would unpack to menu 0, which is not accepted as a menu. INT_MIN has no positive
  // counterpart in an int, so it cannot simply be negated to unpack it.
  for (CommandT command : {0, 11, 1042, -1, -65535, INT_MIN}) {
    ResIDT menu = 0;
    int item = 0;
    EXPECT_FALSE(LCommander::IsSyntheticCommand(command, menu, item)) << command;
  }
  EXPECT_THROW(LCommander::SyntheticCommandForMenuItem(0, 1), Failure);
  // An item of 0x10000 would spill into the menu's part and come out as menu 202, item 0. The call
  // throws instead of packing a wrong menu.
  EXPECT_THROW(LCommander::SyntheticCommandForMenuItem(201, 0x10000), Failure);
}

TEST_F(CommanderChainTest, ActionNobodyKeepsIsDoneFinalizedAndDiscardedAtTheTop) {
  // Ownership passes with the call. No commander up the chain keeps the action for a later undo,
  // so it is finalized and destroyed before PostAction returns.
  pane->PostAction(std::make_unique<LoggedAction>(log, "rename"));
  EXPECT_THAT(log, ElementsAre("rename done", "rename finalized", "rename destroyed"));
  EXPECT_TRUE(LCommander::GetUpdateCommandStatus());
}

TEST_F(CommanderChainTest, FailingActionIsDiscardedAndTheFailureGoesToThePoster) {
  auto action = std::make_unique<LoggedAction>(log, "move");
  action->failsToRedo = true;
  EXPECT_THROW(pane->PostAction(std::move(action)), Failure);
  // "move done" is logged before the action throws, so it marks the attempt and not a success. The
  // action is still finalized and destroyed before the failure reaches the caller.
  EXPECT_THAT(log, ElementsAre("move done", "move finalized", "move destroyed"));
}

TEST_F(CommanderChainTest, PostAnActionGoesThroughTheTargetOrIsDoneWithoutOne) {
  // This attachment counts the message but does not take over the action that comes with it. The
  // action is therefore destroyed without being done, and the commanders above the document do not
  // get it.
  auto* keeper = new Interceptor(msg_PostAction);
  document->AddAttachment(keeper);
  ASSERT_TRUE(LCommander::SwitchTarget(pane));
  log.clear();

  LCommander::PostAnAction(std::make_unique<LoggedAction>(log, "rename"));
  EXPECT_EQ(keeper->heard, 1);
  EXPECT_THAT(log, ElementsAre("rename destroyed"));  // Heard but not taken.

  log.clear();
  // With no target there is no chain to climb, so the attachment on the document is bypassed and
  // the action is done on the spot.
  LCommander::SwitchTarget(nullptr);
  LCommander::PostAnAction(std::make_unique<LoggedAction>(log, "rename"));
  EXPECT_THAT(log, ElementsAre("pane is no longer target", "rename done", "rename finalized",
                               "rename destroyed"));
}

}  // namespace
