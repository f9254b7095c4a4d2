/*
 * Checks two selection policies through their common interface, on a model holding the notes a, b
 * and c: one keeps a single selected note, the other a list. The base fixture installs the single
 * policy, and the fixture for multiple selection puts its own in place once the base set-up has
 * run. A test changes the selection, then compares the policy's answers with what reached the
 * view, the number of command status raises, a note's SelectionCount and the document's modified
 * flag. Reading the deliveries also empties them, so an expectation covers what arrived since the
 * previous reading.
 */
#include "model/document/SelectionPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "foundation/seams/CommandStatus.h"
#include "model/document/TovraSelectionPolicy.h"
#include "model/records/QuennscapeSelectionPolicy.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

using Told = std::vector<std::string>;

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The single selection of the earlier product's documents unless a test
    // puts another in place.
    model_.SetSelectionPolicy(std::make_unique<QuennscapeSelectionPolicy>(&model_));
    // Install hands back the raise that was in place, and TearDown puts it back. That must happen
    // before the fixture goes, because this lambda holds its address.
    previousStatus_ = CommandStatus::Install([this] { ++commandStatus_; });
    a_ = &world_.Make("a");
    b_ = &world_.Make("b");
    c_ = &world_.Make("c");
    // Making the notes may itself deliver notices and mark the document, so both are reset last.
    view_.deliveries.clear();
    document_.modified = false;
  }
  void TearDown() override { CommandStatus::Install(std::move(previousStatus_)); }

  // The notices of each delivery so far, sorted; then forgets them.
  std::vector<Told> Deliveries() {
    std::vector<Told> sorted = view_.deliveries;
    // Sorting stays within one delivery. The order of the deliveries is kept, so {a}, {b} still
    // differs from {a, b}.
    for (Told& told : sorted) std::sort(told.begin(), told.end());
    view_.deliveries.clear();
    return sorted;
  }
  long Count(Node* note) { return note->GetLong("SelectionCount"); }

  // Must stay ahead of the three references below, which are bound to its members in order of
  // declaration.
  NoteWorld world_;
  FakeDocumentServices& document_ = world_.services;
  NoticeView& view_ = world_.view;
  Tovra& model_ = world_.model;
  int commandStatus_ = 0;
  CommandStatus::Raise previousStatus_;
  CNode* a_ = nullptr;
  CNode* b_ = nullptr;
  CNode* c_ = nullptr;
};

class SingleSelectionTest : public SelectionTest {
 protected:
  SelectionPolicy& Selection() { return *model_.Selection(); }
};

TEST_F(SingleSelectionTest, SelectingAnotherNoteTellsBothNotesTogether) {
  Selection().SetSelection(a_, false);
  EXPECT_EQ(Deliveries(), std::vector<Told>{{"a 0x10"}});
  Selection().SetSelection(a_, true);
  EXPECT_TRUE(Deliveries().empty());
  // The true that extends a multiple selection has no such effect here: b takes the place of a,
  // and both notices come in one delivery.
  Selection().SetSelection(b_, true);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10", "b 0x10"}}));
  // The count runs over all three SetSelection calls, though the second delivered nothing.
  EXPECT_EQ(commandStatus_, 3);
  EXPECT_FALSE(document_.modified);

  EXPECT_EQ(Selection().GetSelectedCell(), b_);
  EXPECT_EQ(Selection().GetFirstSelectedCell(), b_);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), b_);
  EXPECT_EQ(Selection().SelectionCount(), 1u);
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({b_}));
  EXPECT_TRUE(Selection().IsSelected(b_));
  EXPECT_FALSE(Selection().IsSelected(a_));
  EXPECT_FALSE(Selection().IsSelected(nullptr));
}

TEST_F(SingleSelectionTest, ClearingAndDeselectingEmptyTheSelection) {
  Selection().SetSelection(a_, false);
  // Deselecting a note that is not selected leaves the present selection alone.
  Selection().Deselect(b_);
  EXPECT_EQ(Selection().GetSelectedCell(), a_);
  Selection().Deselect(a_);
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_EQ(Selection().SelectionCount(), 0u);
  EXPECT_TRUE(Selection().GetSelectedCells().empty());
  Selection().SetSelection(b_, false);
  // Called to drop the notice of selecting b, so that the next reading holds the one from
  // clearing.
  Deliveries();
  Selection().ClearSelection();
  EXPECT_EQ(Deliveries(), std::vector<Told>{{"b 0x10"}});
  // Having been selected does not raise SelectionCount under this policy; the multiple one counts
  // it.
  EXPECT_EQ(Count(b_), 0);
}

TEST_F(SingleSelectionTest, HidingASelectedNoteDeselectsIt) {
  Selection().SetSelection(a_, false);
  // Nothing tells the policy to deselect here; hiding the note is enough to change its answers. A
  // later Deselect of the same note must do no harm.
  world_.Hide(*a_);
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_FALSE(Selection().IsSelected(a_));
  Selection().Deselect(a_);
  EXPECT_FALSE(Selection().IsSelected(a_));
  EXPECT_EQ(Selection().SelectionCount(), 0u);
}

class MultipleSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    // The base set-up has to come first, since it installs the single policy and would otherwise
    // replace this one.
    model_.SetSelectionPolicy(std::make_unique<TovraSelectionPolicy>(&model_));
  }
  SelectionPolicy& Selection() { return *model_.Selection(); }
};

TEST_F(MultipleSelectionTest, EachFreshSelectionCountsOnce) {
  Selection().SetSelection(a_, false);
  Selection().SetSelection(b_, true);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10"}, {"b 0x10"}}));
  // A note already in the selection is not selected afresh: no notice, no status raise, and its
  // count stays at 1.
  Selection().SetSelection(a_, true);
  EXPECT_TRUE(Deliveries().empty());
  EXPECT_EQ(commandStatus_, 2);
  EXPECT_EQ(Count(a_), 1);
  EXPECT_EQ(Count(b_), 1);
  EXPECT_EQ(Selection().SelectionCount(), 2u);
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({a_, b_}));
  // With two notes selected there is no single answer, so this is null, while the first selected
  // note can still be asked for.
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_EQ(Selection().GetFirstSelectedCell(), a_);

  // Without extending, a and b leave and c joins, all in one delivery.
  Selection().SetSelection(c_, false);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10", "b 0x10", "c 0x10"}}));
  EXPECT_EQ(Selection().GetSelectedCell(), c_);
  // Selecting c had dropped a, so this is a fresh selection and the count goes from 1 to 2.
  // Counting does not mark the document modified.
  Selection().SetSelection(a_, false);
  EXPECT_EQ(Count(a_), 2);
  EXPECT_FALSE(document_.modified);
}

TEST_F(MultipleSelectionTest, HiddenNotesAreNotAnswered) {
  Selection().SetSelection(NodeVector({a_, b_}), false);
  world_.Hide(*a_);
  EXPECT_EQ(Selection().GetFirstSelectedCell(), b_);
  world_.Hide(*b_);
  EXPECT_EQ(Selection().GetFirstSelectedCell(), nullptr);
  // With a gone, b alone could remain, but it is hidden, so the answer is still null.
  Selection().Deselect(a_);
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_FALSE(Selection().IsSelected(b_));
}

TEST_F(MultipleSelectionTest, AListIsSelectedInOneBatch) {
  Selection().SetSelection(c_, false);
  Deliveries();
  Selection().SetSelection(NodeVector({a_, b_}), false);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10", "b 0x10", "c 0x10"}}));
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({a_, b_}));
  // a is already selected and keeps its place and its count; c goes to the end, giving a, b, c.
  Selection().SetSelection(NodeVector({c_, a_}), true);
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({a_, b_, c_}));
  EXPECT_EQ(Count(a_), 1);

  // An empty list that does not extend clears the selection.
  Selection().SetSelection(NodeVector(), false);
  EXPECT_EQ(Selection().SelectionCount(), 0u);
}

TEST_F(MultipleSelectionTest, DeselectingTellsTheNoteAtOnceUnlessBatched) {
  Selection().SetSelection(NodeVector({a_, b_, c_}), false);
  Deliveries();
  Selection().Deselect(a_);
  EXPECT_EQ(Deliveries(), std::vector<Told>{{"a 0x10"}});
  {
    // Holds deliveries back until the block ends, so b and c arrive together. Deselecting a again
    // adds no notice, as it was already out.
    StChanges batch(&model_);
    Selection().Deselect(b_);
    Selection().Deselect(c_);
    Selection().Deselect(a_);
  }
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"b 0x10", "c 0x10"}}));
  EXPECT_EQ(Selection().SelectionCount(), 0u);
}

TEST_F(MultipleSelectionTest, OutlineOrderIsNotSelectionOrder) {
  EXPECT_EQ(Selection().FirstSelectedCellInOutline(), nullptr);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), nullptr);
  CNode* insideA = &world_.Make("inside a", a_);
  Node* aliasOfB = AliasNode::CreateFor(b_, c_, nullptr, 0, 0, false);
  // The list runs c, inside a, a, yet the outline answers are a first and c last: place in the
  // outline decides, and a parent comes before its child.
  Selection().SetSelection(NodeVector({c_, insideA, a_}), false);
  EXPECT_EQ(Selection().FirstSelectedCellInOutline(), a_);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), c_);
  Selection().SetSelection(NodeVector({c_, aliasOfB, insideA}), false);
  EXPECT_EQ(Selection().FirstSelectedCellInOutline(), insideA);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), c_);
  // The alias is answered as a node of its own, not as the note b it stands for.
  Selection().Deselect(c_);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), aliasOfB);
}

}  // namespace
