#include "model/document/SelectionPolicy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/changes/StChanges.h"
#include "foundation/seams/CommandStatus.h"
#include "model/document/Hypertext.h"
#include "model/document/TovraSelectionPolicy.h"
#include "model/records/QuennscapeSelectionPolicy.h"
#include "support/FakeDocumentServices.h"
#include "support/ModelNote.h"
#include "support/NoticeView.h"
#include "support/ScopedInstall.h"

namespace {

using Told = std::vector<std::string>;

class SelectionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    document_.views = {&view_};
    previousStatus_ = CommandStatus::Install([this] { ++commandStatus_; });
    a_ = new ModelNote(model_.Root(), "a");
    b_ = new ModelNote(model_.Root(), "b");
    c_ = new ModelNote(model_.Root(), "c");
  }
  void TearDown() override { CommandStatus::Install(std::move(previousStatus_)); }

  // The notices of each delivery so far, sorted; then forgets them.
  std::vector<Told> Deliveries() {
    std::vector<Told> sorted = view_.deliveries;
    for (Told& told : sorted) std::sort(told.begin(), told.end());
    view_.deliveries.clear();
    return sorted;
  }
  long Count(Node* note) { return note->GetLong("SelectionCount"); }

  ScopedInstall<TestNoteFactory> factory_;
  FakeDocumentServices document_;
  NoticeView view_;
  Hypertext model_{&document_};
  int commandStatus_ = 0;
  CommandStatus::Raise previousStatus_;
  ModelNote* a_ = nullptr;
  ModelNote* b_ = nullptr;
  ModelNote* c_ = nullptr;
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
  Selection().SetSelection(b_, true);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10", "b 0x10"}}));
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
  Selection().Deselect(b_);
  EXPECT_EQ(Selection().GetSelectedCell(), a_);
  Selection().Deselect(a_);
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_EQ(Selection().SelectionCount(), 0u);
  EXPECT_TRUE(Selection().GetSelectedCells().empty());
  Selection().SetSelection(b_, false);
  Deliveries();
  Selection().ClearSelection();
  EXPECT_EQ(Deliveries(), std::vector<Told>{{"b 0x10"}});
  EXPECT_EQ(Count(b_), 0);
}

TEST_F(SingleSelectionTest, AHiddenSelectedNoteStaysSelectedButIsNotAnswered) {
  Selection().SetSelection(a_, false);
  a_->hidden = true;
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_TRUE(Selection().IsSelected(a_));
  Selection().Deselect(a_);
  EXPECT_TRUE(Selection().IsSelected(a_));
  EXPECT_EQ(Selection().SelectionCount(), 1u);
}

class MultipleSelectionTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    model_.SetSelectionPolicy(std::make_unique<TovraSelectionPolicy>(&model_));
  }
  SelectionPolicy& Selection() { return *model_.Selection(); }
};

TEST_F(MultipleSelectionTest, EachFreshSelectionCountsOnce) {
  Selection().SetSelection(a_, false);
  Selection().SetSelection(b_, true);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10"}, {"b 0x10"}}));
  Selection().SetSelection(a_, true);
  EXPECT_TRUE(Deliveries().empty());
  EXPECT_EQ(commandStatus_, 2);
  EXPECT_EQ(Count(a_), 1);
  EXPECT_EQ(Count(b_), 1);
  EXPECT_EQ(Selection().SelectionCount(), 2u);
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({a_, b_}));
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_EQ(Selection().GetFirstSelectedCell(), a_);

  Selection().SetSelection(c_, false);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10", "b 0x10", "c 0x10"}}));
  EXPECT_EQ(Selection().GetSelectedCell(), c_);
  Selection().SetSelection(a_, false);
  EXPECT_EQ(Count(a_), 2);
  EXPECT_FALSE(document_.modified);
}

TEST_F(MultipleSelectionTest, HiddenNotesAreNotAnswered) {
  Selection().SetSelection(NodeVector({a_, b_}), false);
  a_->hidden = true;
  EXPECT_EQ(Selection().GetFirstSelectedCell(), b_);
  b_->hidden = true;
  EXPECT_EQ(Selection().GetFirstSelectedCell(), nullptr);
  Selection().Deselect(a_);
  EXPECT_EQ(Selection().GetSelectedCell(), nullptr);
  EXPECT_TRUE(Selection().IsSelected(b_));
}

TEST_F(MultipleSelectionTest, AListIsSelectedInOneBatch) {
  Selection().SetSelection(c_, false);
  Deliveries();
  Selection().SetSelection(NodeVector({a_, b_}), false);
  EXPECT_EQ(Deliveries(), (std::vector<Told>{{"a 0x10", "b 0x10", "c 0x10"}}));
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({a_, b_}));
  Selection().SetSelection(NodeVector({c_, a_}), true);
  EXPECT_EQ(Selection().GetSelectedCells(), NodeVector({a_, b_, c_}));
  EXPECT_EQ(Count(a_), 1);

  Selection().SetSelection(NodeVector(), false);
  EXPECT_EQ(Selection().SelectionCount(), 0u);
}

TEST_F(MultipleSelectionTest, DeselectingTellsTheNoteAtOnceUnlessBatched) {
  Selection().SetSelection(NodeVector({a_, b_, c_}), false);
  Deliveries();
  Selection().Deselect(a_);
  EXPECT_EQ(Deliveries(), std::vector<Told>{{"a 0x10"}});
  {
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
  ModelNote* insideA = new ModelNote(a_, "inside a");
  ModelNote* aliasOfB = new ModelNote(c_, "alias of b");
  aliasOfB->original = b_;
  Selection().SetSelection(NodeVector({c_, insideA, a_}), false);
  EXPECT_EQ(Selection().FirstSelectedCellInOutline(), a_);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), c_);
  Selection().SetSelection(NodeVector({c_, aliasOfB, insideA}), false);
  EXPECT_EQ(Selection().FirstSelectedCellInOutline(), insideA);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), c_);
  Selection().Deselect(c_);
  EXPECT_EQ(Selection().LastSelectedCellInOutline(), aliasOfB);
}

}  // namespace
