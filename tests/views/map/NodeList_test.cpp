// The note list: rows of notes filled from the document's selection, the
// choice moved by keys and the wheel within the list, Return and double
// clicks told to the window, the one column widened to the frame, and rows
// painted by the drawing policy.
#include "framework/menus/Mnemonics.h"
#include "views/map/NodeList.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include "foundation/seams/SMenu.h"
#include "foundation/time/STime.h"
#include "framework/commanders/EventRecord.h"
#include "framework/menus/SMacMenu.h"
#include "framework/panes/LDragTask.h"
#include "framework/panes/SMouseDownEvent.h"
#include "model/notes/AliasNode.h"
#include "support/FakeClock.h"
#include "support/ScriptedMouse.h"
#include "views/drag/DragSenders.h"
#include "framework/commanders/LListener.h"
#include "prefs/preferences/Prefs.h"
#include "support/FakeEditingActions.h"
#include "views/ViewsTest.h"

namespace {

// The messages a list broadcasts.
class Heard : public LListener {
 public:
  void ListenToMessage(MessageT message, void*) override { messages.push_back(message); }
  std::vector<MessageT> messages;
};

// Puts a list of four notes inside a recording view, with two different message numbers so that a
// test can tell a double click from Return. The list gets its viewer, messages and listener before
// it has rows, so each test fills it with Set itself.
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
  // Hands a key-down record straight to the list, with no window between, and expects the list to
  // report the key as handled.
  void Key(char32_t character) {
    EventRecord event;
    event.what = EventRecord::kKeyDown;
    event.character = character;
    EXPECT_TRUE(list->HandleKeyPress(event));
  }

  RecordingView* view = nullptr;
  NodeList* list = nullptr;
  Node* gamma = nullptr;
  // Rows count from 1 and this vector from 0, so row r shows order[r - 1].
  std::vector<Node*> order;
  NodeVector notes;
  Heard heard;
};

TEST_F(NodeListTest, HoldsOneRowPerNoteWithTheDocumentsSelectionChosen) {
  document->GetPreferences().SetMapLabelSize(15);
  // Selected before the rows exist: Set has to take its choice from the document's selection, as
  // the test has not yet called the list's own Select.
  beta->Select(false);
  list->Set(notes);
  EXPECT_EQ(list->GetCount(), 4u);
  // The expected height is worked out from the size the preferences give back. A size of 15 gives
  // 15 * 1.6 = 24 pixels.
  EXPECT_EQ(list->GetRowHeight(), static_cast<int>(document->GetPreferences().GetMapLabelSize() * 1.6));
  EXPECT_GT(list->GetRowHeight(), 19);
  EXPECT_EQ(list->ChosenNode(), beta);
  EXPECT_EQ(list->GetNode({3, 1}), gamma);
  // Row 0 lies before the first row and gives null.
  EXPECT_EQ(list->GetNode({0, 1}), nullptr);
  STableCell cell;
  ASSERT_TRUE(list->Find(cell, elsewhere));
  EXPECT_EQ(cell.row, 4u);
  EXPECT_FALSE(list->Has(task));
  EXPECT_TRUE(list->Select(gamma));
  // A note that has no row is refused, and the refusal leaves the earlier choice, gamma, in place.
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
  // A move past either end stops there: 2 + 5 would be row 7 and ends at 4, 2 - 9 would be -7 and
  // ends at 1. With no row chosen, the move counts from row 1, so one down gives row 2. A wheel
  // delta is not a number of rows: -25 moves from row 4 to row 2.
  const Case cases[] = {
      {"five down from the second", 2, 5, false, 4},
      {"nine up", 2, -9, false, 1},
      {"a wheel delta of -25 is two up", 4, -25, true, 2},
      {"one down from none chosen starts at the first", 0, 1, false, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Drops the row the last case left chosen; a case with from 0 needs a list with no choice at
    // all.
    list->UnselectAllCells();
    if (c.from > 0) list->SelectCell({c.from, 1});
    if (c.wheel) {
      list->MouseWheel(c.by);
    } else {
      list->MoveSelection(c.by);
    }
    EXPECT_EQ(ChosenRow(), c.to);
    // The move has to reach the note itself and not just the highlighted cell.
    EXPECT_TRUE(order[c.to - 1]->IsSelected());
  }
  // Neither choosing a cell nor moving the choice tells the listener.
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
  // The cases run as one chain, each starting from the row the last one reached: 2, 3, 2, 4, 1,
  // then a page of three rows down from 1 to 4 and back up to 1. Changing their order changes the
  // rows to expect.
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
  // Return sends the selection message once, not the double-click message, and leaves the choice
  // on row 1.
  EXPECT_EQ(heard.messages, std::vector<MessageT>{kSelected});
}

TEST_F(NodeListTest, ASingleColumnMuchNarrowerThanTheFrameIsWidened) {
  struct Case {
    std::int32_t frame;
    std::int32_t column;
  };
  // With a 100-pixel column, a frame 32 pixels wider leaves the column alone and one 33 pixels
  // wider stretches it to the full frame, so 132 and 133 sit on either side of the limit.
  for (const Case& c : {Case{140, 140}, Case{130, 100}, Case{132, 100}, Case{133, 133}}) {
    // The last case may have widened the column, so column and frame both go back to 100 before
    // the list is filled and the frame resized.
    list->SetColWidth(100, 1, 1);
    list->ResizeFrameTo(100, 120, false);
    list->Set(notes);
    list->ResizeFrameTo(c.frame, 120, false);
    EXPECT_EQ(list->GetColWidth(1), c.column) << c.frame;
  }
  // An empty list keeps its column.
  list->Clear();
  list->SetColWidth(100, 1, 1);
  // The frame is now 100 pixels wider than the column, well past the limit that widens a filled
  // list, so it is the lack of rows that keeps the column at 100.
  list->ResizeFrameTo(200, 120, false);
  EXPECT_EQ(list->GetColWidth(1), 100);
}

// Delete is also left to the window's own handling.
TEST_F(NodeListTest, DeleteAsksTheChosenNoteToGo) {
  // Stands in for the real editing actions and writes down each request, so the note is asked to
  // go but its row stays for the rest of the test.
  ScopedInstall<FakeEditingActions, EditingActions> editing;
  list->Set(notes);
  list->Select(gamma);
  // The command returns false although the edit was requested, which lets it travel on to the
  // window.
  EXPECT_FALSE(list->ObeyCommand(cmd_Clear, nullptr));
  EXPECT_EQ(editing->edits, std::vector<std::string>{"DeleteNode Gamma"});
  list->UnselectAllCells();
  EXPECT_FALSE(list->ObeyCommand(cmd_Clear, nullptr));
  // With no row chosen there is no note to delete, so the count stays at the one edit from before.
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
    // Row r covers the pixels from (r - 1) * row up to r * row. The image height also bounds the
    // loop, so a row below the picture counts as having no ink.
    for (int y = (r - 1) * row; y < int(r * row) && y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (qGray(image.pixel(x, y)) < 100) return true;
    return false;
  };
  for (std::uint32_t r = 1; r <= 4; ++r) EXPECT_TRUE(inked(r)) << r;
  // Four pixels in from the column's right edge, away from where a short name is drawn, so that
  // the two samples compare backgrounds and not letters.
  const int x = list->GetColWidth(1) - 4;
  // The middle of row 2, which is beta, the chosen one; the next sample is the middle of row 3.
  const QColor chosen = image.pixelColor(x, row + row / 2);
  const QColor other = image.pixelColor(x, 2 * row + row / 2);
  EXPECT_NE(chosen, other);
  // There are four notes, so nothing may be drawn where a sixth row would be.
  EXPECT_FALSE(inked(6));
}


// The user's part in the row menu and at the mouse: a pop-up is described and
// answered by an item's text (none: closed); a press is held still or moved.
class NodeListClickTest : public NodeListTest {
 protected:
  NodeListClickTest() {
    // Each look at the mouse moves the fake clock on by one tick, so a press can be held long
    // enough for the menu without any real waiting.
    mouse.OnLook([this] { clock.Clock().AdvanceTicks(1); });
    // Takes the place of the real drag loop: it notes what would be dragged and answers that
    // nothing accepted it. The runner it replaces is kept for the destructor.
    previous = LDragTask::InstallRunner([this](LDragTask& task, const QMimeData& data) {
      auto* sender = dynamic_cast<NoteDragSender*>(&task);
      dragged.push_back(sender != nullptr ? NameOf(sender->DraggedNode()) : "?");
      dragImages.push_back(!task.Image().isNull());
      dragText.push_back(data.text().toStdString());
      return Qt::IgnoreAction;
    });
    list->ResizeFrameTo(200, 120, false);
    list->Set(notes);
    view->Show();
  }
  // The installed runner holds a pointer to this fixture, so it must be gone before the fixture
  // is.
  ~NodeListClickTest() override { LDragTask::InstallRunner(previous); }

  // Must be called before the menu opens. An open pop-up runs its own event loop, and the zero
  // timer fires inside that loop to read the items and answer. If no pop-up is open when it fires,
  // shown is left as it was. Disabled items are listed in parentheses.
  void ThenChoose(const std::string& item) {
    QTimer::singleShot(0, [this, item] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (popup == nullptr) return;
      shown.clear();
      QAction* chosen = nullptr;
      for (QAction* action : popup->actions()) {
        if (action->isSeparator()) continue;
        const std::string text = Mnemonics::Plain(action->text()).toStdString();
        shown.push_back(action->isEnabled() ? text : "(" + text + ")");
        if (text == item) chosen = action;
      }
      // A text that matches no item, such as an empty one, closes the menu; left open, it would
      // keep the test waiting.
      if (chosen == nullptr) {
        popup->close();
        return;
      }
      popup->setActiveAction(chosen);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(popup, &press);
    });
  }
  SPoint RowPoint(std::uint32_t row) const {
    SRect rect;
    list->GetLocalCellRect({row, 1}, rect);
    return rect.Center();
  }
  // A press on the row; the mouse then follows the steps.
  void Press(std::uint32_t row, std::vector<ScriptedMouse::Step> steps, bool control = false) {
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.when = STime::Ticks();
    if (control) event.record.modifiers |= EventRecord::kControlKey;
    event.whereLocal = RowPoint(row);
    SPoint port = event.whereLocal;
    list->LocalToPortPoint(port);
    event.wherePort = port;
    // The script has to be in place before Click, which follows the mouse while it runs.
    mouse.Script(std::move(steps));
    list->Click(event);
  }

  FakeClockScope clock{STime()};
  ScriptedMouseScope mouseScope;
  // Refers into mouseScope, so it must stay declared after it.
  ScriptedMouse& mouse = mouseScope.Mouse();
  ScopedInstall<SMenu::Maker> menuMaker{SMacMenu::NewMaker()};
  ScopedInstall<FakeEditingActions, EditingActions> editing;
  LDragTask::Runner previous;
  std::vector<std::string> dragged;
  std::vector<bool> dragImages;
  std::vector<std::string> dragText;
  std::vector<std::string> shown;
};

TEST_F(NodeListClickTest, APressThatMovesDragsTheRowsNoteOutAndAHeldPressShowsTheMenu) {
  struct Case {
    const char* what;
    std::vector<ScriptedMouse::Step> steps;
    bool control;
    std::vector<std::string> dragged;
    std::vector<std::string> shown;
  };
  const SPoint at = RowPoint(3);
  const SPoint away = at + SPoint(0, 10);
  const std::vector<std::string> menu = {"Delete", "(Go to Original)"};
  // Each step is a place and whether the button is down there. Leaving the place with the button
  // down starts a drag, staying there with it down brings the menu, and with Control the menu
  // comes even though the button is already up.
  const Case cases[] = {
      {"released at once", {{at, false}}, false, {}, {}},
      {"moved", {{at, true}, {away, true}, {away, false}}, false, {"Gamma"}, {}},
      {"held still", {{at, true}}, false, {}, menu},
      {"a Control-click, released", {{at, false}}, true, {}, menu},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dragged.clear();
    shown.clear();
    ThenChoose("");
    Press(3, c.steps, c.control);
    // Where no menu opened, the timer from ThenChoose is still waiting; this lets it run out here
    // so that it cannot answer the next case's menu.
    QCoreApplication::processEvents();
    EXPECT_EQ(dragged, c.dragged);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(list->ChosenNode(), gamma);
  }
  // These two vectors are not cleared between cases, so a single entry shows that just one of the
  // four presses became a drag.
  EXPECT_EQ(dragImages, std::vector<bool>{true});
  EXPECT_EQ(dragText, std::vector<std::string>{"Gamma"});
  EXPECT_TRUE(editing->edits.empty());

  list->AllowDrags(false);
  // The last case dragged nothing, so dragged is still empty here. No answer is waiting for a menu
  // either, so this press must not open one.
  Press(3, {{at, true}, {away, true}, {away, false}});
  EXPECT_TRUE(dragged.empty()) << "rows that may not be dragged stay";
}

TEST_F(NodeListClickTest, TheRowMenuDeletesOrGoesToTheOriginalAsTheViewAndNoteAllow) {
  Node* alias = AliasNode::CreateFor(alpha, projects, gamma, 0, 0, true);
  list->Set(NodeVector(std::vector<Node*>{beta, alias}));
  struct Case {
    const char* what;
    bool readOnly;
    std::uint32_t row;
    std::string choose;
    std::vector<std::string> shown;
    std::vector<std::string> edits;
    std::string command;
  };
  // Delete is listed when the view can be edited and is left out when it is read-only. Go to
  // Original is listed in all four cases but enabled just for the alias in row 2, whatever the
  // view allows.
  const Case cases[] = {
      {"a plain note", false, 1, "Delete", {"Delete", "(Go to Original)"}, {"DeleteNode Beta"}, ""},
      {"an alias", false, 2, "Go to Original", {"Delete", "Go to Original"}, {}, "list command 1205"},
      {"a read-only view", true, 2, "Go to Original", {"Go to Original"}, {}, "list command 1205"},
      {"a read-only view's plain note", true, 1, "", {"(Go to Original)"}, {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    document->GetPreferences().readOnly = c.readOnly;
    editing->edits.clear();
    log.clear();
    list->UnselectAllCells();
    // DoMenu is called without a click, so the row has to be chosen by hand first.
    list->SelectCell({c.row, 1});
    ThenChoose(c.choose);
    list->DoMenu(RowPoint(c.row), true);
    EXPECT_EQ(shown, c.shown);
    EXPECT_EQ(editing->edits, c.edits);
    // Going to the original is not done by the list: it arrives as a command at the view, which
    // writes it to the log. Deleting goes to the editing actions and leaves the log empty.
    EXPECT_EQ(log, c.command.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.command});
  }
  document->GetPreferences().readOnly = false;
}

}  // namespace
