/*
 * Checks tables of cells, a one-column text list, an outline with rows that open and close, and a
 * host that opens a text field in place. The fixtures build the panes in a window, and the tests
 * drive them by direct calls, clicks and key events. Rows and columns count from 1, and 0 stands
 * for none. The list and the host report to the fixture as their listener, which collects the
 * messages in the order they come.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QWidget>

#include "framework/PaneTest.h"
#include "framework/commanders/LCommander.h"
#include "framework/tables/LInPlaceHostView.h"
#include "framework/tables/LTableView.h"
#include "framework/tables/LTextColumn.h"
#include "framework/tables/LTextHierTable.h"

using testing::ElementsAre;

namespace {

class TableTest : public PaneTest {
 protected:
  // Two columns of 165 and 135 fill the width of 300, and four rows of 18 make the image 72 high,
  // less than the frame's 100.
  TableTest() {
    window = MakeWindow(SRect(100, 100, 500, 400));
    table = new LTableView(Info(1, SRect(0, 0, 300, 100), window));
    table->SetRowHeight(18);
    table->InsertCols(2, 0);
    table->SetColWidth(165, 1, 1);
    table->SetColWidth(135, 2, 2);
    table->InsertRows(4, 0);
  }
  LWindow* window;
  LTableView* table;
};

TEST_F(TableTest, CellsLieInRowsAndColumnsAndTheImageHoldsThemAll) {
  SRect rect;
  ASSERT_TRUE(table->GetLocalCellRect({3, 2}, rect));
  // Row 3 starts at 2 * 18 = 36, and column 2 starts where the 165 of column 1 ends.
  EXPECT_EQ(rect, SRect(165, 36, 300, 54));
  EXPECT_FALSE(table->GetLocalCellRect({5, 1}, rect));
  EXPECT_FALSE(table->GetLocalCellRect({0, 0}, rect));
  EXPECT_EQ(table->GetImageSize(), (SDimension32{300, 72}));

  STableCell cell;
  // (164, 17) is the last point of the first cell and (165, 18) the first of its diagonal
  // neighbour; 72 and 300 below lie just past the image.
  ASSERT_TRUE(table->GetCellHitBy(SPoint(164, 17), cell));
  EXPECT_EQ(cell, (STableCell{1, 1}));
  ASSERT_TRUE(table->GetCellHitBy(SPoint(165, 18), cell));
  EXPECT_EQ(cell, (STableCell{2, 2}));
  EXPECT_FALSE(table->GetCellHitBy(SPoint(10, 72), cell));
  EXPECT_FALSE(table->GetCellHitBy(SPoint(300, 5), cell));
}

TEST_F(TableTest, CellDataAndTheSelectionFollowTheirRowsWhenRowsComeAndGo) {
  const int value = 42;
  table->SetCellValue({3, 1}, value);
  table->SetCellData({3, 2}, "three");
  table->SelectCell({3, 2});

  table->InsertRows(2, 1);  // two rows after the first
  EXPECT_EQ(table->CountRows(), 6u);
  EXPECT_EQ(table->GetCellValue<int>({5, 1}), 42);
  EXPECT_EQ(table->GetCellData({5, 2}), "three");
  EXPECT_EQ(table->GetFirstSelectedCell(), (STableCell{5, 2}));
  // "three" takes five bytes, which is not the size of an int, so the typed read gives 0 and not
  // part of the text.
  EXPECT_EQ(table->GetCellValue<int>({5, 2}), 0) << "a text of another size reads as no value";

  // The second argument is the first row to go, while for InsertRows it is the row to insert
  // after. Rows 2 and 3 go, and the selection moves from 5 to 3.
  table->RemoveRows(2, 2);
  EXPECT_EQ(table->GetFirstSelectedCell(), (STableCell{3, 2}));
  table->RemoveRows(1, 3);
  EXPECT_TRUE(table->GetFirstSelectedCell().IsNullCell()) << "the selected row went";
  EXPECT_EQ(table->CountRows(), 3u);

  // Selecting a cell outside the table leaves the selection empty.
  table->SelectCell({9, 9});
  EXPECT_TRUE(table->GetFirstSelectedCell().IsNullCell());
}

TEST_F(TableTest, ScrollingACellIntoTheFrameMovesTheImageOnlyAsFarAsNeeded) {
  table->InsertRows(20, 4);
  // The cell's bottom goes to the frame's bottom: 180 - 100 = 80.
  table->ScrollCellIntoFrame({10, 1});  // 162..180, frame 100 high
  EXPECT_EQ(table->GetScrollPosition(), SPoint(0, 80));
  table->ScrollCellIntoFrame({8, 1});  // already shown
  EXPECT_EQ(table->GetScrollPosition(), SPoint(0, 80));
  // Row 2 spans 18 to 36, above the shown 80 to 180, so this time the cell's top goes to the
  // frame's top.
  table->ScrollCellIntoFrame({2, 1});
  EXPECT_EQ(table->GetScrollPosition(), SPoint(0, 18));
}

class ListTest : public PaneTest, public LListener {
 protected:
  void ListenToMessage(MessageT message, void* param) override {
    EXPECT_EQ(param, list);
    heard.push_back(message);
  }
  // Declared before the list, whose initializer uses it: members are initialized in the order of
  // their declaration.
  LWindow* window = MakeWindow(SRect(100, 100, 500, 400));
  LTextColumn* list = new LTextColumn(Info(1, SRect(0, 0, 120, 100), window));
  std::vector<MessageT> heard;
};

TEST_F(ListTest, OneColumnAsWideAsTheListWhoseRowsAreChosenByClicks) {
  list->SetTexts({"alpha", "beta", "gamma"});
  list->SetDoubleClickMessage(77);
  list->AddListener(this);
  EXPECT_EQ(list->CountRows(), 3u);
  EXPECT_EQ(list->GetText(2), "beta");
  // The column follows the frame from 120 to 180. The clicks at x = 170 hit a row because of this.
  list->ResizeFrameTo(180, 100, false);
  EXPECT_EQ(list->GetColWidth(1), 180);
  window->Show();
  // Two whole rows and 3 more down is inside the third row, "gamma".
  Click(window, SPoint(170, list->GetRowHeight() * 2 + 3));
  EXPECT_EQ(list->GetSelectedRow(), 3u);
  EXPECT_TRUE(heard.empty());
  Click(window, SPoint(170, list->GetRowHeight() * 2 + 3));
  EXPECT_THAT(heard, ElementsAre(77)) << "the second click of a double click";
  // New texts drop the selection, and 0 means no row is selected.
  list->SetTexts({"one"});
  EXPECT_EQ(list->GetSelectedRow(), 0u);
}

// An outline:
//   1 Colours (closed)
//   2   Red
//   3   Blue
//   4     Navy
//   5 Shapes
class OutlineTest : public PaneTest {
 protected:
  // Rows have two numbers here: the wide-open one counts hidden rows too, while cells count the
  // exposed rows alone. The insertions return wide-open numbers, which stay right since each new
  // row comes after those already there. The last argument is true for Colours and Blue, the rows
  // that get children.
  OutlineTest() {
    window = MakeWindow(SRect(100, 100, 500, 400));
    table = new LTextHierTable(Info(1, SRect(0, 0, 300, 200), window));
    table->SetRowHeight(14);
    table->InsertCols(2, 0);
    table->SetFirstIndent(16);
    table->SetLevelIndent(10);
    colours = table->InsertSiblingRows(1, 0, true);
    red = table->AddLastChildRow(colours, false);
    blue = table->AddLastChildRow(colours, true);
    navy = table->AddLastChildRow(blue, false);
    shapes = table->InsertSiblingRows(1, colours, false);
    // SetRowData takes wide-open numbers, so the hidden rows get their names as well.
    for (const auto& [row, name] : {std::pair{colours, "Colours"}, {red, "Red"}, {blue, "Blue"},
                                    {navy, "Navy"}, {shapes, "Shapes"}})
      table->SetRowData(row, 1, name);
  }
  // CountRows and GetCellData go by exposed rows, so the names of hidden rows are left out.
  std::vector<std::string> Shown() const {
    std::vector<std::string> names;
    for (std::uint32_t row = 1; row <= table->CountRows(); ++row)
      names.push_back(table->GetCellData({row, 1}));
    return names;
  }
  LWindow* window;
  LTextHierTable* table;
  std::uint32_t colours, red, blue, navy, shapes;
};

TEST_F(OutlineTest, ClosedRowsHideTheirBranchesAndWideOpenNumbersStayPut) {
  EXPECT_THAT(std::vector<std::uint32_t>({colours, red, blue, navy, shapes}), ElementsAre(1, 2, 3, 4, 5));
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Shapes"));
  // 0 says that the row is hidden in a closed branch.
  EXPECT_EQ(table->GetExposedIndex(red), 0u);

  table->ExpandRow(colours);
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Red", "Blue", "Shapes"));
  table->ExpandRow(blue);
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Red", "Blue", "Navy", "Shapes"));
  EXPECT_EQ(table->GetNestingLevel(navy), 2u);
  // The first indent and two levels: 16 + 2 * 10 = 36. The second column is not indented.
  EXPECT_EQ(table->TextIndent({4, 1}), 36);
  EXPECT_EQ(table->TextIndent({4, 2}), 0);

  // With both branches open the exposed row of Shapes is 5; closing Colours hides three rows and
  // makes it 2.
  table->SelectCell({5, 1});  // Shapes
  table->CollapseRow(colours);
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Shapes"));
  EXPECT_EQ(table->GetFirstSelectedCell(), (STableCell{2, 1})) << "the selection stays on Shapes";
  table->ExpandRow(colours);
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Red", "Blue", "Navy", "Shapes")) << "Blue stayed open";
}

TEST_F(OutlineTest, OnlyTheTriangleOfTheFirstColumnOpensARow) {
  window->Show();
  const SRect flag = table->CalcCellFlagRect({1, 1});
  ASSERT_FALSE(flag.IsEmpty());
  EXPECT_TRUE(table->CalcCellFlagRect({1, 2}).IsEmpty());
  EXPECT_TRUE(table->CalcCellFlagRect({2, 1}).IsEmpty()) << "Shapes has no branch";

  Click(window, SPoint(150, 7));  // the value column of Colours
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Shapes"));
  EXPECT_EQ(table->GetFirstSelectedCell(), (STableCell{1, 2}));

  // The table lies unscrolled at the window's (0, 0), so a point in its image serves as a point in
  // the window.
  Click(window, flag.Center());
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Red", "Blue", "Shapes"));
  EXPECT_EQ(table->GetFirstSelectedCell(), (STableCell{1, 2})) << "the triangle selects nothing";
}

TEST_F(OutlineTest, RemovingARowTakesItsDataAwayAndKeepsTheOthers) {
  table->ExpandRow(colours);
  table->RemoveRows(1, red);
  EXPECT_THAT(Shown(), ElementsAre("Colours", "Blue", "Shapes"));
  // Blue had the wide-open number 3 and now has 2, so the fixture's numbers after red no longer
  // hold.
  EXPECT_EQ(table->GetRowData(2, 1), "Blue");
}

class HostTest : public PaneTest, public LListener {
 protected:
  // Distinct values, so that the collected list shows which event sent each message and in what
  // order.
  static constexpr MessageT kValue = 1215, kEdited = 4020, kBackspace = 4022, kUp = 4024, kDown = 4023;
  HostTest() {
    window = MakeWindow(SRect(100, 100, 500, 400));
    commander = std::make_unique<LCommander>(nullptr);
    host = new LInPlaceHostView(Info(1, SRect(10, 10, 210, 28), window), commander.get(), kValue);
    // The order counts: edited, Backspace, up, down.
    host->SetFieldMessages({kEdited, kBackspace, kUp, kDown});
    host->AddListener(this);
    host->SetText("plum");
    window->Show();
  }
  // The destructor's body runs before the members are destroyed, so the host can send nothing to
  // the fixture once its list of messages is gone.
  ~HostTest() override { host->RemoveListener(this); }
  void ListenToMessage(MessageT message, void* param) override {
    EXPECT_EQ(param, host);
    heard.push_back(message);
  }
  // Sends the press straight to the field's widget and returns when it has been handled. An edit
  // must be open, since the edit field is used unchecked; the text is what the line edit inserts.
  void Key(int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(host->GetEditField()->GetWidget(), &press);
  }
  // The cast is unchecked and relies on the field's widget being a QLineEdit.
  QLineEdit* Line() const { return static_cast<QLineEdit*>(host->GetEditField()->GetWidget()); }

  LWindow* window;
  std::unique_ptr<LCommander> commander;
  LInPlaceHostView* host;
  std::vector<MessageT> heard;
};

TEST_F(HostTest, AClickOpensTheFieldOverTheHostWithTheWholeTextSelected) {
  Click(window, SPoint(50, 15));
  ASSERT_TRUE(host->IsEditing());
  EXPECT_EQ(Line()->selectedText(), "plum");
  EXPECT_TRUE(host->GetEditField()->IsTarget());
  // The field's frame is in the host's coordinates: 210 - 10 = 200 wide and 28 - 10 = 18 high.
  EXPECT_EQ(host->GetEditField()->GetFrame(), SRect(0, 0, 200, 18));
}

TEST_F(HostTest, TheFieldReportsSteeringKeysAndReturnEndsTheEditKeepingTheText) {
  host->SpawnInPlaceEditor();
  Key(Qt::Key_Up);
  Key(Qt::Key_Down);
  Key(Qt::Key_Backspace);  // deletes the selection after telling
  Key(Qt::Key_P, "p");
  Key(Qt::Key_E, "e");
  EXPECT_EQ(host->GetText(), "pe");
  host->GetEditField()->Select(1, 2);
  EXPECT_EQ(host->GetEditField()->SelectionStart(), 1);
  EXPECT_EQ(host->GetEditField()->SelectionEnd(), 2);
  Key(Qt::Key_Return);
  EXPECT_FALSE(host->IsEditing());
  EXPECT_EQ(host->GetText(), "pe");
  // The three edits are the deletion, "p" and "e". Selecting sends nothing, and the value message
  // comes last, when Return closes the field.
  EXPECT_THAT(heard, ElementsAre(kUp, kDown, kBackspace, kEdited, kEdited, kEdited, kValue))
      << "the deletion by Backspace is a change too";
  // The commander given to the host is the target again once the field has closed.
  EXPECT_TRUE(commander->IsTarget());
}

TEST_F(HostTest, LosingTheKeyboardEndsTheEditAndSelectionsCountBytesOfUtf8) {
  host->SetText("héllo");
  host->SpawnInPlaceEditor();
  host->GetEditField()->Select(3, 6);  // "llo" after the two bytes of é
  EXPECT_EQ(Line()->selectedText(), "llo");
  LCommander other(nullptr);
  LCommander::SwitchTarget(&other);
  EXPECT_FALSE(host->IsEditing());
  // No edited message: nothing was typed, and neither SetText nor Select counts as an edit.
  EXPECT_THAT(heard, ElementsAre(kValue));
  host->SpawnInPlaceEditor();  // a second edit after the first field closed
  EXPECT_TRUE(host->IsEditing());
  // Clears the target before the local commander goes out of scope.
  LCommander::SwitchTarget(nullptr);
}

TEST_F(HostTest, ADisabledHostOpensNoField) {
  host->Disable();
  // Called directly and not through a click, so the refusal is seen to lie in opening the editor
  // itself.
  host->SpawnInPlaceEditor();
  EXPECT_FALSE(host->IsEditing());
}

}  // namespace
