/*
 * Tests the guards that batch, hold or ignore a document's change notices for the length of a
 * scope. A guard switches the state on when it is made and puts back what it found when it ends,
 * so guards can be nested. Only the end of the outermost batch delivers, and then from its
 * destructor. The fixture joins a recording view and toolbar to one log, so a test can see when a
 * delivery happens and what it sends.
 */
#include "foundation/changes/StChanges.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/ChangeTestSupport.h"
#include "foundation/core/Failure.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedDialogs.h"

using namespace change_test;

namespace {
// Anything that knows its change holder can open a guard, as a note does.
struct FakeNote {
  ChangeHolder* holder = nullptr;
  ChangeHolder* GetChangeHolder() const { return holder; }
};

// n1 needs a redraw on 0x1 or 0x4, n2 on 0x1 only, and both need a layout on 0x2.
class StChangesTest : public testing::Test {
 protected:
  StChangesTest() : toolbar(log), view("v", log) {
    view.table[N(1)] = {.update = 0x1 | 0x4, .layout = 0x2};
    view.table[N(2)] = {.update = 0x1, .layout = 0x2};
    document.views = {&view};
  }

  Log log;
  RecordingToolbar toolbar;
  RecordingView view;
  FakeDocument document;
};
}  // namespace

TEST_F(StChangesTest, ABatchDeliversOnceWithTheNoticesOred) {
  {
    StChanges batch(&document);
    document.Changed(N(1), 0x1);
    document.Changed(N(1), 0x4);
    document.Changed(N(1), 0x1);
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
  // Three notices became one mask, 0x1 | 0x4 | 0x1 = 0x5, and the view was asked about it once.
  EXPECT_EQ(view.questions, (Log{"update n1 0x5", "layout n1 0x5"}));
}

TEST_F(StChangesTest, NestedBatchesDeliverWhenTheOuterEnds) {
  {
    StChanges outer(&document);
    {
      StChanges inner(&document);
      document.Changed(N(1), 0x1);
    }
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(document.AccumulatingChanges());
    document.Changed(N(2), 0x2);
  }
  // The notice from the inner batch was still pending, but the redraw of n1 gives way to the
  // layout of n2.
  EXPECT_EQ(log, (Log{"v layout n2", "toolbar n2"}));
  EXPECT_FALSE(document.AccumulatingChanges());
}

TEST_F(StChangesTest, AHoldKeepsNoticesPendingForTheNextDelivery) {
  {
    StHoldChanges hold(&document);
    {
      StChanges batch(&document);
      document.Changed(N(1), 0x1);
    }
    EXPECT_TRUE(log.empty());  // the batch found notices held and leaves them so
  }
  EXPECT_TRUE(log.empty());  // the end of a hold never delivers
  EXPECT_FALSE(document.AccumulatingChanges());
  document.Changed(N(2), 0x1);
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));  // both notices, one delivery
  // n1 comes first because its notice was kept from the hold. It needs a redraw, so n2 is asked
  // about a layout only.
  EXPECT_EQ(view.questions, (Log{"update n1 0x1", "layout n1 0x1", "layout n2 0x1"}));
}

TEST_F(StChangesTest, IgnoredNoticesAreLostAndTheStateIsRestored) {
  {
    StIgnoreChanges outer(&document);
    {
      StIgnoreChanges inner(&document);
      // 0x2 would lay out n1 if it were recorded, so the empty log at the end shows that it was
      // lost and not just put off.
      document.Changed(N(1), 0x2);
    }
    EXPECT_TRUE(document.IgnoringChanges());  // the inner guard found it ignoring
    document.Changed(N(2), 0x2);
  }
  EXPECT_FALSE(document.IgnoringChanges());
  EXPECT_TRUE(document.Changes()->empty());
  document.DoChanges();
  EXPECT_TRUE(log.empty());
}

TEST_F(StChangesTest, ForgettingABatchLeavesTheNoticesHeld) {
  {
    StChanges batch(&document);
    document.Changed(N(1), 0x1);
    // The guard's end now does nothing, so accumulating stays on until someone ends it by hand, as
    // the test does below.
    batch.Forget();
  }
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(document.AccumulatingChanges());
  document.AccumulateChanges(false);
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
}

TEST_F(StChangesTest, GuardsWithoutAHolderDoNothing) {
  // Held beforehand so that a guard which wrongly ended the state would show at the last check.
  document.HoldChanges(true);
  const FakeNote* none = nullptr;
  // Covers the third way to have no holder: a note that exists but whose GetChangeHolder gives
  // null.
  FakeNote homeless;
  {
    StChanges forNull(static_cast<ChangeHolder*>(nullptr));
    StChanges forNoNote(none);
    StChanges forHomeless(&homeless);
    StHoldChanges holdNull(nullptr);
    StIgnoreChanges ignoreNull(static_cast<ChangeHolder*>(nullptr));
    StIgnoreChanges ignoreNoNote(none);
    EXPECT_FALSE(document.IgnoringChanges());
  }
  EXPECT_TRUE(document.AccumulatingChanges());  // untouched by the guards' ends
}

TEST_F(StChangesTest, ANoteOpensGuardsOnItsHolder) {
  FakeNote note{&document};
  {
    StChanges batch(&note);
    document.Changed(N(1), 0x1);
    {
      StIgnoreChanges ignoring(&note);
      // Lost, though a batch is open around it: had it been recorded, the layout of n2 would have
      // replaced the redraw of n1.
      document.Changed(N(2), 0x2);
    }
    EXPECT_TRUE(log.empty());
  }
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
}

// Delivery runs in the guard's destructor, which nothing may leave: a failing
// view is reported to the user, whether or not another exception unwinds.
TEST_F(StChangesTest, AFailingViewIsReportedAndNeverLeavesTheGuard) {
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  // Throws each time the view is told something, after the call has been logged.
  view.whenTold = [] { throw Failure::Code(kNilPointer, "view failed"); };
  EXPECT_NO_THROW({
    StChanges batch(&document);
    document.Changed(N(1), 0x1);
  });
  // Both states are switched off again although the delivery failed; otherwise later notices would
  // be held back or dropped.
  EXPECT_FALSE(document.AccumulatingChanges());
  EXPECT_FALSE(document.IgnoringChanges());
  ASSERT_EQ(dialogs->Warnings().size(), 1u);
  EXPECT_NE(dialogs->Warnings()[0].find("view failed"), std::string::npos);

  // The view now fails while runtime_error is already unwinding. A second exception leaving the
  // destructor would end the program, so the first must come out unchanged and the view's failure
  // go to a warning.
  EXPECT_THROW(
      {
        StChanges batch(&document);
        document.Changed(N(1), 0x1);
        throw std::runtime_error("first failure");
      },
      std::runtime_error);
  EXPECT_FALSE(document.AccumulatingChanges());
  // One warning for each failed delivery, counting the one from the first half.
  EXPECT_EQ(dialogs->Warnings().size(), 2u);
}
