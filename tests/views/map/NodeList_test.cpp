// The note list: rows of notes filled from the document's selection, the
// choice moved by keys and the wheel within the list, Return and double
// clicks told to the window, the one column widened to the frame, and rows
// painted by the drawing policy.
#include "views/map/NodeList.h"

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QWidget>

#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LListener.h"
#include "prefs/Prefs.h"
#include "support/FakeEditingActions.h"
#include "views/ViewsTest.h"

namespace {

// The messages a list broadcasts.
class Heard : public LListener {
 public:
  void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
  std::vector<MessageT> messages;
};

class NodeListTest : public ViewsTest {
 protected:
  static constexpr MessageT kChosen = 3011;
  static constexpr MessageT kSelected = 3027;

  NodeListTest() {
    view = View("list", projects);
    view->SetPreferences(&document->GetPreferences());
    list = new NodeList(Info(20, SRect(0, 0, 100, 120), view), view);
    list->FinishCreate();
    list->SetViewer(view);
    list->SetDoubleClickMessage(kChosen);
    list->SetSelectionMessage(kSelected);
    list->AddListener(&heard);
    gamma = model->MakeNode("Gamma", projects, beta, 0, 0);
    order = {alpha, beta, gamma, elsewhere};
    notes = NodeVector(order);
  }

  std::uint32_t ChosenRow() const { return list->GetFirstSelectedCell().row; }
  void Key(char32_t character) {
    EventRecord event;
    event.what = EventRecord::kKeyDown;
    event.character = character;
    EXPECT_TRUE(list->HandleKeyPress(event));
  }

  RecordingView* view = nullptr;
  NodeList* list = nullptr;
  Node* gamma = nullptr;
  std::vector<Node*> order;
  NodeVector notes;
  Heard heard;
};

TEST_F(NodeListTest, HoldsOneRowPerNoteWithTheDocumentsSelectionChosen) {
  document->GetPreferences().SetMapLabelSize(15);
  beta->Select(false);
  list->Set(notes);
  EXPECT_EQ(list->GetCount(), 4u);
  EXPECT_EQ(list->GetRowHeight(), static_cast<int>(document->GetPreferences().GetMapLabelSize() * 1.6));
  EXPECT_GT(list->GetRowHeight(), 19);
  EXPECT_EQ(list->ChosenNode(), beta);
  EXPECT_EQ(list->GetNode({3, 1}), gamma);
  EXPECT_EQ(list->GetNode({0, 1}), nullptr);
  STableCell cell;
  ASSERT_TRUE(list->Find(cell, elsewhere));
  EXPECT_EQ(cell.row, 4u);
  EXPECT_FALSE(list->Has(task));
  EXPECT_TRUE(list->Select(gamma));
  EXPECT_FALSE(list->Select(task));
  EXPECT_EQ(list->ChosenNode(), gamma);
  list->Clear();
  EXPECT_EQ(list->GetCount(), 0u);
  EXPECT_EQ(list->ChosenNode(), nullptr);
}

TEST_F(NodeListTest, MovesTheChoiceWithinTheListAndSelectsItsNote) {
  list->Set(notes);
  struct Case {
    const char* what;
    std::uint32_t from;
    int by;
    bool wheel;
    std::uint32_t to;
  };
  const Case cases[] = {
      {"five down from the second", 2, 5, false, 4},
      {"nine up", 2, -9, false, 1},
      {"a wheel delta of -25 is two up", 4, -25, true, 2},
      {"one down from none chosen starts at the first", 0, 1, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    list->UnselectAllCells();
    if (c.from > 0) list->SelectCell({c.from, 1});
    if (c.wheel) {
      list->MouseWheel(c.by);
    } else {
      list->MoveSelection(c.by);
    }
    EXPECT_EQ(ChosenRow(), c.to);
    EXPECT_TRUE(order[c.to - 1]->IsSelected());
  }
  EXPECT_TRUE(heard.messages.empty());
}

TEST_F(NodeListTest, KeysMoveTheChoiceAndReturnTellsTheWindow) {
  list->Set(notes);
  list->SetRowHeight(40);  // three rows a page in the 120-pixel frame
  list->SelectCell({2, 1});
  struct Case {
    char32_t key;
    std::uint32_t row;
  };
  const Case cases[] = {
      {EventRecord::kDownArrowChar, 3}, {EventRecord::kUpArrowChar, 2}, {EventRecord::kEndChar, 4},
      {EventRecord::kHomeChar, 1},      {EventRecord::kPageDownChar, 4}, {EventRecord::kPageUpChar, 1},
  };
  for (const Case& c : cases) {
    Key(c.key);
    EXPECT_EQ(ChosenRow(), c.row) << int(c.key);
  }
  EXPECT_TRUE(heard.messages.empty());
  Key(EventRecord::kReturnChar);
  EXPECT_EQ(ChosenRow(), 1u);
  EXPECT_EQ(heard.messages, std::vector<MessageT>{kSelected});
}

TEST_F(NodeListTest, ASingleColumnMuchNarrowerThanTheFrameIsWidened) {
  struct Case {
    std::int32_t frame;
    std::int32_t column;
  };
  for (const Case& c : {Case{140, 140}, Case{130, 100}, Case{132, 100}, Case{133, 133}}) {
    list->SetColWidth(100, 1, 1);
    list->ResizeFrameTo(100, 120, false);
    list->Set(notes);
    list->ResizeFrameTo(c.frame, 120, false);
    EXPECT_EQ(list->GetColWidth(1), c.column) << c.frame;
  }
  // An empty list keeps its column.
  list->Clear();
  list->SetColWidth(100, 1, 1);
  list->ResizeFrameTo(200, 120, false);
  EXPECT_EQ(list->GetColWidth(1), 100);
}

// Delete is also left to the window's own handling.
TEST_F(NodeListTest, DeleteAsksTheChosenNoteToGo) {
  ScopedInstall<FakeEditingActions, EditingActions> editing;
  list->Set(notes);
  list->Select(gamma);
  EXPECT_FALSE(list->ObeyCommand(NodeList::cmd_Delete, nullptr));
  EXPECT_EQ(editing->edits, std::vector<std::string>{"DeleteNode Gamma"});
  list->UnselectAllCells();
  EXPECT_FALSE(list->ObeyCommand(NodeList::cmd_Delete, nullptr));
  EXPECT_EQ(editing->edits.size(), 1u);
}

TEST_F(NodeListTest, PaintsEachRowThroughItsPolicyWithTheChoiceHighlighted) {
  list->ResizeFrameTo(200, 120, false);
  list->Set(notes);
  list->Select(beta);
  view->Show();
  const QImage image = list->GetWidget()->grab().toImage();
  const std::int32_t row = list->GetRowHeight();
  // Each row shows its name in dark ink on its background; the chosen row's
  // background differs from the others'.
  auto inked = [&](std::uint32_t r) {
    for (int y = (r - 1) * row; y < int(r * row) && y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
  };
  for (std::uint32_t r = 1; r <= 4; ++r) EXPECT_TRUE(inked(r)) << r;
  const int x = list->GetColWidth(1) - 4;
  const QColor chosen = image.pixelColor(x, row + row / 2);
  const QColor other = image.pixelColor(x, 2 * row + row / 2);
  EXPECT_NE(chosen, other);
  EXPECT_FALSE(inked(6));
}

}  // namespace
