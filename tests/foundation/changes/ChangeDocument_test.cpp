/*
 * Tests how a document records change notices and passes them to its views. Changed records a
 * notice and delivers it at once unless notices are held, accumulated or ignored; AddChange only
 * records, and DoChanges delivers what is pending. The fixture's view and toolbar write to one
 * shared log, so the tests check the order of calls across both. In that log a layout names its
 * note to the toolbar, while a redraw gives "toolbar null".
 */
#include "foundation/changes/ChangeDocument.h"

#include <gtest/gtest.h>

#include "foundation/ChangeTestSupport.h"
#include "foundation/core/Failure.h"

using namespace change_test;

namespace {
// The view asks for a redraw of n1 or n2 on 0x1 or 0x10 and for a layout on 0x2. The log is
// declared first because the toolbar and the view keep references to it.
class ChangeDocumentTest : public testing::Test {
 protected:
  ChangeDocumentTest() : toolbar(log), view("v", log) {
    view.table[N(1)] = {.update = 0x1 | 0x10, .layout = 0x2};
    view.table[N(2)] = {.update = 0x1 | 0x10, .layout = 0x2};
    document.views = {&view};
  }

  Log log;
  RecordingToolbar toolbar;
  RecordingView view;
  FakeDocument document;
};
}  // namespace

TEST_F(ChangeDocumentTest, ANoticeIsDeliveredAtOnceAndCleared) {
  document.Changed(N(1), 0x1);
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
  EXPECT_EQ(document.modified, (std::vector<bool>{true}));
  EXPECT_TRUE(document.Changes()->empty());
  EXPECT_FALSE(document.IgnoringChanges());  // recording resumes after delivery
}

TEST_F(ChangeDocumentTest, ASelectionAloneDoesNotModifyTheDocument) {
  // The view is told of 0x10 as of any mask it needs, but SetModified is not called.
  document.Changed(N(1), 0x10);
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
  EXPECT_TRUE(document.modified.empty());
}

TEST_F(ChangeDocumentTest, AddChangeRecordsWithoutDelivering) {
  document.AddChange(N(1), 0x1);
  document.AddChange(nullptr, 0x2);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(document.Changes()->IsModified(), true);
  document.DoChanges();
  // Both notices were pending, but the whole-document one lays out everything, so the redraw n1
  // needed is not sent.
  EXPECT_EQ(log, (Log{"v layout null", "toolbar null"}));
}

TEST_F(ChangeDocumentTest, NoticesRaisedByAViewWhileToldAreDropped) {
  // On its own this notice would lay out n2. It is raised in mid-delivery, so it is neither sent
  // nor left pending for the DoChanges below.
  view.whenTold = [&] { document.Changed(N(2), 0x2); };
  document.Changed(N(1), 0x1);
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
  EXPECT_TRUE(document.Changes()->empty());
  view.whenTold = nullptr;
  document.DoChanges();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(ChangeDocumentTest, EveryViewIsTold) {
  RecordingView other("w", log);
  other.table[N(1)] = {.layout = 0x1};
  document.views.push_back(&other);
  document.Changed(N(1), 0x1);
  // Each view gets its own answer to the same notice, and the toolbar is told once for each view
  // that was told something.
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null", "w layout n1", "toolbar n1"}));
}

TEST_F(ChangeDocumentTest, HeldOrIgnoredNoticesAreNotDelivered) {
  document.HoldChanges(true);
  EXPECT_TRUE(document.AccumulatingChanges());
  document.Changed(N(1), 0x1);
  EXPECT_TRUE(log.empty());
  document.HoldChanges(false);  // releasing a hold delivers nothing
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(document.Changes()->empty());

  document.IgnoreChanges(true);
  EXPECT_TRUE(document.IgnoringChanges());
  document.Changed(N(2), 0x2);
  EXPECT_TRUE(log.empty());  // neither recorded nor delivered
  document.IgnoreChanges(false);
  document.DoChanges();
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null"}));
}

TEST_F(ChangeDocumentTest, AccumulatingDeliversWhenItEnds) {
  document.AccumulateChanges(true);
  document.Changed(N(1), 0x1);
  document.Changed(N(2), 0x2);
  EXPECT_TRUE(log.empty());
  document.AccumulateChanges(false);
  // The redraw of n1 gives way to the layout of n2, so two notices end in one call.
  EXPECT_EQ(log, (Log{"v layout n2", "toolbar n2"}));
}

TEST_F(ChangeDocumentTest, ADocumentWithoutRootNeitherHoldsNorDelivers) {
  document.hasRoot = false;
  // Without a root this does not start accumulating, whereas HoldChanges below still takes effect,
  // and ending the accumulation does not lift that hold.
  document.AccumulateChanges(true);
  EXPECT_FALSE(document.AccumulatingChanges());
  document.HoldChanges(true);
  document.AddChange(N(1), 0x1);
  document.AccumulateChanges(false);
  EXPECT_TRUE(document.AccumulatingChanges());
  EXPECT_TRUE(log.empty());
}

TEST_F(ChangeDocumentTest, MergingASet) {
  Change other;
  other.Add(N(1), 0x1);
  other.Add(N(2), 0x2);
  document.Changed(other);
  // The merged set is delivered like single notices: 0x2 needs a layout of n2, which replaces the
  // redraw of n1.
  EXPECT_EQ(log, (Log{"v layout n2", "toolbar n2"}));

  log.clear();
  Change whole;
  whole.Add(nullptr, 0x1);
  // A set holding a notice for the whole document cannot be merged; the failure comes before a
  // view is told.
  try {
    document.Changed(whole);
    FAIL() << "a whole-document notice was merged";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(ChangeDocumentTest, ReleasedNoticesMakeEveryOperationHarmless) {
  // This second owner keeps the set alive after the document lets go of it, so the test can see
  // that it was emptied and disabled too.
  std::shared_ptr<Change> kept = document.Changes();
  document.AddChange(N(1), 0x1);
  document.ReleaseChanges();
  EXPECT_EQ(document.Changes(), nullptr);
  EXPECT_FALSE(kept->Enabled());
  EXPECT_TRUE(kept->empty());

  // With no set left, these calls must neither fail nor switch a state on, and Changed must not
  // mark the document modified.
  document.HoldChanges(true);
  document.IgnoreChanges(true);
  document.AccumulateChanges(true);
  document.Changed(N(1), 0x1);
  document.Changed(Change());
  EXPECT_FALSE(document.AccumulatingChanges());
  EXPECT_FALSE(document.IgnoringChanges());
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(document.modified.empty());
}

TEST_F(ChangeDocumentTest, WorkPutOffDuringADeliveryRunsAfterItForViewsStillListed) {
  RecordingView other("w", log);
  other.table[N(1)] = {.layout = 0x1};
  document.views.push_back(&other);
  view.whenTold = [&] {
    EXPECT_TRUE(document.Delivering());
    document.AfterDelivery(&view, [&] { log.push_back("v closes"); });
    document.AfterDelivery(&other, [&] { log.push_back("w closes"); });
    document.Close(&other);  // gone before the delivery ends: its work is dropped
  };
  document.Changed(N(1), 0x1);
  // The work of v waits until the toolbar has been told. The layout w needed is missing as well,
  // since w was closed before its turn.
  EXPECT_EQ(log, (Log{"v update n1", "toolbar null", "v closes"}));
  EXPECT_FALSE(document.Delivering());

  log.clear();
  // Outside a delivery there is nothing to wait for, so the work runs inside the call.
  document.AfterDelivery(&view, [&] { log.push_back("at once"); });
  EXPECT_EQ(log, (Log{"at once"}));
}
