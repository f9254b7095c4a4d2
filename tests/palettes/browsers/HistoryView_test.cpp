// The History window: the visits oldest first with an empty row after the
// newest (chosen), a row opened cutting the history back to it and opening
// its note's text, the Cut Back and Clear buttons, the empty row doing
// nothing, and notes that leave the document or that a read history names
// but the document no longer holds.
#include "palettes/browsers/HistoryView.h"

#include <gtest/gtest.h>

#include "document/ViewWindows.h"

#include <memory>
#include <sstream>

#include "actions/edits/notes/NodeDeleteAction.h"
#include "framework/controls/LControl.h"
#include "model/notes/History.h"
#include "views/ViewsTest.h"
#include "views/map/NodeList.h"

namespace {

using Names = std::vector<std::string>;

class HistoryViewTest : public ViewsTest {
 protected:
  HistoryViewTest() { HistoryView::Register(); }
  ~HistoryViewTest() override { ViewWindows::Register("HistoryView", {}); }

  HistoryView* Open() { return HistoryView::HistoryViewer(model, document.get()); }
  History& history() { return model->GetHistory(); }
  // The list's rows by name, "-" for the empty row.
  Names Rows(HistoryView* window) const {
    auto* list = dynamic_cast<NodeList*>(window->FindPaneByID(HistoryView::kList));
    Names rows;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) {
      const Node* note = list->GetNode({row, 1});
      rows.push_back(note != nullptr ? note->Name() : "-");
    }
    return rows;
  }
  void Visit(std::initializer_list<Node*> notes) {
    for (Node* note : notes) history().Remember(note);
  }
  void Press(HistoryView* window, MessageT message) { window->ListenToMessage(message, nullptr); }
};

TEST_F(HistoryViewTest, AnEmptyHistoryShowsOneEmptyRowChosenByNone) {
  HistoryView* window = Open();
  EXPECT_EQ(window->GetType(), HistoryView::kKind);
  EXPECT_EQ(window->GetDescriptor(), "History");
  EXPECT_EQ(Rows(window), (Names{"-"}));
  EXPECT_EQ(window->SelectedItem(), 0u);
  EXPECT_EQ(window->ChosenHistoryItem(), nullptr);
}

TEST_F(HistoryViewTest, VisitsShowOldestFirstWithTheNewestChosen) {
  HistoryView* window = Open();
  Visit({alpha, beta, task});
  EXPECT_EQ(Rows(window), (Names{"Alpha", "Beta", "Task", "-"}));
  EXPECT_EQ(window->SelectedItem(), 3u);
  ASSERT_NE(window->ChosenHistoryItem(), nullptr);
  EXPECT_EQ(window->ChosenHistoryItem()->GetNote(), task);
}

TEST_F(HistoryViewTest, OpeningARowCutsTheHistoryBackToItAndOpensItsText) {
  Visit({alpha, beta, task});
  HistoryView* window = Open();
  window->SelectItem(2);
  log.clear();
  Press(window, msg_HistoryOpened);
  EXPECT_EQ(Rows(window), (Names{"Alpha", "Beta", "-"}));
  EXPECT_EQ(log, (Names{"open 5 Beta"}));
  EXPECT_EQ(history().GetHistoryList().size(), 2u);
}

TEST_F(HistoryViewTest, CutBackKeepsTheChosenVisitAndClearEmptiesTheHistory) {
  Visit({alpha, beta, task, elsewhere});
  HistoryView* window = Open();
  window->SelectItem(2);
  Press(window, msg_Rewind);
  EXPECT_EQ(Rows(window), (Names{"Alpha", "Beta", "-"}));
  EXPECT_EQ(window->SelectedItem(), 2u);
  Press(window, msg_ClearHistory);
  EXPECT_EQ(Rows(window), (Names{"-"}));
  EXPECT_TRUE(history().GetHistoryList().empty());
}

TEST_F(HistoryViewTest, TheEmptyRowNeitherCutsBackNorOpens) {
  Visit({alpha, beta});
  HistoryView* window = Open();
  window->SelectItem(3);
  log.clear();
  Press(window, msg_HistoryOpened);
  Press(window, msg_Rewind);
  EXPECT_EQ(Rows(window), (Names{"Alpha", "Beta", "-"}));
  EXPECT_TRUE(log.empty());
}

TEST_F(HistoryViewTest, ANoteThatLeavesTheDocumentLeavesTheList) {
  Visit({alpha, elsewhere, beta});
  HistoryView* window = Open();
  document->PostAction(std::make_unique<NodeDeleteAction>(elsewhere));
  EXPECT_EQ(Rows(window), (Names{"Alpha", "Beta", "-"}));
  EXPECT_EQ(window->SelectedItem(), 2u);
}

TEST_F(HistoryViewTest, AReadHistoryShowsOnlyTheNotesTheDocumentStillHolds) {
  Visit({alpha, elsewhere, beta});
  std::stringstream saved;
  history().ToStream(saved);
  HistoryView* window = Open();
  document->PostAction(std::make_unique<NodeDeleteAction>(elsewhere));
  history().Reset();
  EXPECT_TRUE(history().FromStream(saved, model));
  EXPECT_EQ(Rows(window), (Names{"Alpha", "Beta", "-"}));
}

}  // namespace
