/*
 * Opens outline, chart, treemap and other map-like windows over the fixture's document and checks
 * them through what a user meets: rows, titles, menu status, keys and pop-up menus. A test makes
 * its window by kind name through the ViewWindows registry, acts on it by command, key or click,
 * then reads the result back from the pane, the selection or the notes. The registry is static and
 * outlives a test, so the fixture registers the outline and chart kinds and blanks them again at
 * the end. Edits are checked together with their undo.
 */
#include "framework/menus/Mnemonics.h"
#include "otherviews/OutlView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <string>
#include <vector>

#include "map/ColumnLayout.h"
#include "map/LayoutInfo.h"
#include "mapwindow/MapWindowTest.h"
#include "model/document/SelectionPolicy.h"
#include "mapwindow/MapMenuResources.h"
#include "mapwindow/MapView.h"
#include "otherviews/ChartView.h"
#include "otherviews/Explorer.h"
#include "otherviews/IrisView.h"
#include "otherviews/TreemapView.h"
#include "textwindow/TovraTextSpace.h"
#include "views/map/ColumnHeader.h"

namespace {

// The outline and chart windows over the map window fixture's document:
//   Desk > Plans > Draft; Desk > Market, Stock.
class OtherWindowsTest : public MapWindowTest {
 protected:
  OtherWindowsTest() {
    OutlView::Register();
    ChartView::Register();
  }
  // Puts empty makers under both the plain and the Tovra names, since the registry would otherwise
  // carry these kinds into the next test.
  ~OtherWindowsTest() override {
    for (const char* name : {"OutlView", "TovraOutlineView", "ChartView", "TovraChartView"}) {
      ViewWindows::Register(name, {});
    }
  }
  // Gives null when the registry makes no window or one of another class, so callers assert on the
  // result before using it.
  OutlView* Outline(Node* note) {
    auto* view = dynamic_cast<OutlView*>(ViewWindows::Make("TovraOutlineView", "outline",
                                                           *document, note));
    return view;
  }
  // The null note with false clears the selection first; each note is then added to it with true.
  // Select({}) therefore leaves nothing selected.
  void Select(std::vector<Node*> notes) {
    model->Selection()->SetSelection(nullptr, false);
    for (Node* note : notes) model->Selection()->SetSelection(note, true);
  }
  // A note counts as hidden in two cases: the pane has no layout entry for it, or it has one that
  // is not visible.
  bool Shown(MapPane* pane, const Node* note) const {
    const LayoutInfo* info = pane->FindInfoFor(note);
    return info != nullptr && info->visible;
  }
};

TEST_F(OtherWindowsTest, TheOutlineOfTheDocumentShowsItsTopNotes) {
  OutlView* view = Outline(desk);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->GetType(), 3);
  EXPECT_EQ(view->WindowTitle(), "Outline: Desk");
  MapPane* pane = view->Pane();
  // The viewed note names the window but gets no row of its own here; the rows start with its
  // children.
  EXPECT_FALSE(Shown(pane, desk));
  EXPECT_TRUE(Shown(pane, plans));
  EXPECT_FALSE(Shown(pane, draft));
  // Plans' first row sits at the top, its child hidden until it is expanded.
  EXPECT_EQ(pane->FindInfoFor(plans)->frame.Top(), 10);
  pane->ExpandNode(plans, true, false);
  EXPECT_TRUE(Shown(pane, draft));
}

TEST_F(OtherWindowsTest, ColumnsShowUnderAHeaderAndHideWithTheEmptyString) {
  OutlView* view = Outline(desk);
  ASSERT_NE(view, nullptr);
  auto* header = dynamic_cast<ColumnHeader*>(view->FindPaneByID(OutlView::headerPaneID));
  ASSERT_NE(header, nullptr);
  EXPECT_EQ(view->ColumnString(), "");
  EXPECT_FALSE(header->IsVisible());
  // One column is enough to bring up the header, and the pane's enclosing view moves down by the
  // header's height to make room for it.
  view->Columns("Created(80);");
  EXPECT_EQ(view->ColumnString(), "Created(80);");
  EXPECT_TRUE(header->IsVisible());
  EXPECT_EQ(view->Pane()->GetSuperView()->GetFrame().Top(), OutlView::kHeaderHeight);
  // The column control adds a column 100 wide after the last.
  view->AdjustColumns(3);
  EXPECT_EQ(view->Pane()->GetColumnLayout()->Columns(), 2);
  EXPECT_EQ(view->Pane()->GetColumnLayout()->GetWidth(2), 100);
  // Hiding the columns also empties the column string and moves the enclosing view back up to 0,
  // undoing both effects of setting them.
  view->ShowColumns(false);
  EXPECT_EQ(view->ColumnString(), "");
  EXPECT_FALSE(header->IsVisible());
  EXPECT_EQ(view->Pane()->GetSuperView()->GetFrame().Top(), 0);
  view->Columns("");
  EXPECT_EQ(view->ColumnString(), "");
}

TEST_F(OtherWindowsTest, CommandsToggleCheckboxesAndColumns) {
  OutlView* view = Outline(desk);
  ASSERT_NE(view, nullptr);
  // The menu mark follows the view's state: 0 without check boxes, 18 once the command has turned
  // them on.
  EXPECT_EQ(StatusOf(view, 1575).mark, 0);
  view->ObeyCommand(1575, nullptr);
  EXPECT_TRUE(view->HasCheckbox());
  EXPECT_EQ(StatusOf(view, 1575).mark, 18);
  // Searching backwards from position 0 can match only at the start, so this is a prefix test and
  // the rest of the item's name may vary.
  EXPECT_TRUE(StatusOf(view, 1208).name.rfind("Create Separator", 0) == 0);
  // Command 1577 needs a selection. With Market selected it moves that note into the sibling
  // before it, Plans, and a single undo brings it back to Desk.
  Select({});
  EXPECT_FALSE(StatusOf(view, 1577).enabled);
  Select({market});
  EXPECT_TRUE(StatusOf(view, 1577).enabled);
  view->ObeyCommand(1577, nullptr);
  EXPECT_EQ(market->Father(), plans);
  Undo();
  EXPECT_EQ(market->Father(), desk);
}

TEST_F(OtherWindowsTest, DeletingSelectsTheRowAbove) {
  OutlView* view = Outline(desk);
  ASSERT_NE(view, nullptr);
  Select({market});
  view->AttemptToDelete();
  EXPECT_EQ(ChildNames(desk), (std::vector<std::string>{"Plans", "Stock"}));
  // Plans is collapsed, so Draft has no visible row and the row above Market is Plans itself.
  EXPECT_EQ(view->GetSelectedCell(), plans);
}

// The keys change the document through undoable actions.
TEST_F(OtherWindowsTest, OutlineKeysEditTheDocumentUndoably) {
  OutlView* view = Outline(desk);
  ASSERT_NE(view, nullptr);
  // Writes the notes below Desk in document order, two spaces a level. The depth is the number of
  // fathers climbed before Desk: Draft passes Plans and then meets Desk, so it gets depth 1. Each
  // note visited must lie below Desk, or the climb would run past the top.
  auto tree = [this] {
    std::string text;
    for (const Node* note = desk->Son(); note != nullptr; note = note->Next()) {
      int depth = 0;
      for (const Node* up = note->Father(); up != desk; up = up->Father()) ++depth;
      text += std::string(2 * depth, ' ') + note->Name() + "\n";
    }
    return text;
  };
  const std::string start = tree();
  ASSERT_EQ(start, "Plans\n  Draft\nMarket\nStock\n");
  struct Case {
    const char* what;
    EventRecord key;
    Node* selected;
    int children;  // Desk's and Market's children after the key
    // Null for the keys that make a note; those cases are judged by the child counts alone.
    const char* moved;
    int undos;
  };
  auto key = [](char32_t character, std::uint16_t modifiers) {
    EventRecord event;
    event.what = EventRecord::kKeyDown;
    event.character = character;
    event.modifiers = modifiers;
    return event;
  };
  const std::vector<Case> cases = {
      {"Tab", key(EventRecord::kTabChar, 0), market, 20, "Plans\n  Draft\n  Market\nStock\n", 1},
      {"Shift-Tab", key(EventRecord::kTabChar, EventRecord::kShiftKey), draft, 40,
       "Plans\nDraft\nMarket\nStock\n", 1},
      {"Return", key(EventRecord::kReturnChar, 0), market, 40, nullptr, 1},
      {"Shift-Return", key(EventRecord::kReturnChar, EventRecord::kShiftKey), market, 31, nullptr, 1},
  };
  for (const Case& c : cases) {
    Select({c.selected});
    view->Pane()->ProcessKeyPress(c.key);
    // Making a note leaves its name open for typing, so the editor is closed before the tree is
    // compared and the action undone.
    view->Pane()->CancelEditor();
    if (c.moved != nullptr) {
      EXPECT_EQ(tree(), c.moved) << c.what;
    }
    // Packs two counts into one number, Desk's in the tens and Market's in the units. The start is
    // 30; Shift-Return gives 31, a child for Market, while Return gives 40, a sibling beside it.
    // This reads clearly only while Market has fewer than ten children.
    EXPECT_EQ(desk->ChildCount() * 10 + market->ChildCount(), c.children) << c.what;
    for (int i = 0; i < c.undos; ++i) EXPECT_TRUE(Undo()) << c.what;
    EXPECT_EQ(tree(), start) << c.what << ", undone";
  }
}

// Going to a note in the chart selects it where it is; going elsewhere shows
// the note's parent.
TEST_F(OtherWindowsTest, TheChartGoesToNotesInPlaceOrReRoots) {
  auto* chart = dynamic_cast<ChartView*>(ViewWindows::Make("TovraChartView", "chart",
                                                           *document, plans));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->GetType(), 2);
  EXPECT_EQ(chart->WindowTitle(), "Chart: Plans");
  // Unlike the outline above, the chart shows the viewed note itself.
  EXPECT_TRUE(Shown(chart->Pane(), plans));
  chart->DoGoTo(draft, 0);
  EXPECT_EQ(chart->GetParentNode(), plans);
  EXPECT_EQ(chart->GetSelectedCell(), draft);
  // Stock lies outside Plans, so the chart has to change its viewed note to Stock's father, Desk.
  chart->DoGoTo(stock, 0);
  EXPECT_EQ(chart->GetParentNode(), desk);
  EXPECT_TRUE(chart->CanHoist(plans));
}

// View > Up to Container shows the viewed note's container in the chart and
// the treemap, from a window opened on a leaf note.
TEST_F(OtherWindowsTest, UpToContainerShowsTheContainer) {
  TreemapView::Register();
  for (const char* kind : {"TovraChartView", "TovraTreemapView"}) {
    SCOPED_TRACE(kind);
    auto* view = dynamic_cast<MapView*>(ViewWindows::Make(kind, kind, *document, draft));
    ASSERT_NE(view, nullptr);
    view->Show();
    ASSERT_EQ(view->GetParentNode(), draft);
    ASSERT_TRUE(StatusOf(view, cmd_ExpandView).enabled);
    ASSERT_TRUE(view->ProcessCommand(cmd_ExpandView));
    EXPECT_EQ(view->GetParentNode(), plans);
    // The part before the colon differs by kind, so only the text from the colon on is compared.
    EXPECT_EQ(view->WindowTitle().substr(view->WindowTitle().find(':')), ": Plans");
    view->Hide();
  }
  for (const char* name : {"TreemapView", "TovraTreemapView"}) ViewWindows::Register(name, {});
}

// What a person does in the next pop-up: notes its items ("(text)" for a
// disabled one) and chooses the item of that text, or closes it for none.
void ThenChoose(std::vector<std::string>& shown, const std::string& item) {
  // Call this before the click that opens the menu: the timer fires while the menu is up, and
  // callers read the list as soon as the click returns. The list is held by reference and must
  // outlive the pop-up; the item's text is copied.
  QTimer::singleShot(0, [&shown, item] {
    auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(popup, nullptr) << "no pop-up";
    QAction* chosen = nullptr;
    for (QAction* action : popup->actions()) {
      if (action->isSeparator()) continue;
      const std::string text = Mnemonics::Plain(action->text()).toStdString();
      shown.push_back(action->isEnabled() ? text : "(" + text + ")");
      // Compared without the brackets, so a disabled item can be chosen too; if two items share
      // the text, the later one wins.
      if (text == item) chosen = action;
    }
    // An open menu would keep the click from returning, so it is closed even when nothing matches.
    if (chosen == nullptr) {
      popup->close();
      return;
    }
    // Return acts on the active item, so the item is made active first. The event is delivered
    // before sendEvent returns, which lets it live on the stack.
    popup->setActiveAction(chosen);
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(popup, &press);
  });
}

// Every window that shows notes in a map-like pane pops up a note's menu at a
// right-click on the note, as the map does; in the outline its item is used.
TEST_F(OtherWindowsTest, ARightClickOnANotePopsUpItsMenuInEveryMapLikeWindow) {
  MapMenuResources::Register();
  TovraTextSpace::Register();
  TreemapView::Register();
  IrisView::Register();
  MapView::Register();
  Explorer::Register();
  for (const char* kind : {"TovraOutlineView", "TovraChartView", "TovraTreemapView", "IrisView", "MapView",
                           "Explorer"}) {
    SCOPED_TRACE(kind);
    auto* view = dynamic_cast<HypertextView*>(ViewWindows::Make(kind, kind, *document, desk));
    ASSERT_NE(view, nullptr);
    view->Show();
    auto* pane = dynamic_cast<MapPane*>(view->GetMapPane());
    ASSERT_NE(pane, nullptr);
    // Lays the rows out now, because the click point below is taken from a note's frame.
    pane->Layout(false);
    const LayoutInfo* info = nullptr;
    // Takes the first visible note of the three, since the kinds do not all show the same ones. A
    // later note is looked up only while the one found so far is missing or hidden.
    for (const Node* note : {market, plans, stock}) {
      if (info == nullptr || !info->visible) info = pane->FindInfoFor(note);
    }
    ASSERT_NE(info, nullptr);
    SPoint at = info->frame.Center();
    // Converts the point in place from the pane's coordinates to the window's, which the click
    // expects.
    pane->LocalToPortPoint(at);
    std::vector<std::string> shown;
    ThenChoose(shown, "");
    Click(view, at, Qt::RightButton);
    // Other items may be present, but these two must be enabled: a disabled one is listed as
    // "(Lock)" and would not match.
    EXPECT_THAT(shown, testing::IsSupersetOf({"Rename", "Lock"}));
    view->Hide();
  }
  for (const char* name : {"TreemapView", "TovraTreemapView", "IrisView", "Explorer", "TovraTextSpace", "TextSpace"}) {
    ViewWindows::Register(name, {});
  }

  // The outline kind is still registered here, as the loop above leaves it alone.
  OutlView* outline = Outline(desk);
  ASSERT_NE(outline, nullptr);
  outline->Show();
  SPoint at = outline->Pane()->FindInfoFor(market)->frame.Center();
  outline->Pane()->LocalToPortPoint(at);
  std::vector<std::string> shown;
  ThenChoose(shown, "Lock");
  Click(outline, at, Qt::RightButton);
  EXPECT_TRUE(market->GetBoolean("Lock")) << testing::PrintToString(shown);
  // Only the note under the pointer is locked, and one undo unlocks it.
  EXPECT_FALSE(plans->GetBoolean("Lock"));
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(market->GetBoolean("Lock"));
}

}  // namespace
