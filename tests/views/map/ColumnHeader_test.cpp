#include "framework/menus/Mnemonics.h"
#include "views/map/ColumnHeader.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/panes/SMouseDownEvent.h"
#include "map/ColumnLayout.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/map/ColumnDragTask.h"
#include "views/map/ColumnPane.h"
#include "platform/Port.h"
#include "support/FakeClock.h"
#include "support/ScriptedMouse.h"
#include "views/ViewsTest.h"

namespace {

constexpr int kWidth = 600;
constexpr int kHeight = 20;

// A pane that keeps a column layout and logs what the header asks of it.
class FakeColumnPane : public ColumnPane {
 public:
  explicit FakeColumnPane(const std::string& columns) : layout(columns, SRect(0, 0, kWidth, 300)) {}

  ColumnLayout* GetColumnLayout() override { return &layout; }
  void AddColumn(int index) override {
    log.push_back("add after " + std::to_string(index));
    layout.AddColumn("WordCount", index);
  }
  void DeleteColumn(int index) override {
    log.push_back("delete " + std::to_string(index));
    layout.DeleteColumn(index);
  }
  int ChooseColumnWidth(const std::string& attribute) override {
    log.push_back("measure " + attribute);
    return 150;
  }
  void ColumnsChanged() override { log.push_back("changed"); }

  ColumnLayout layout;
  std::vector<std::string> log;
};

// An outline window that logs its columns being hidden.
class OutlineView : public RecordingView {
 public:
  OutlineView(std::vector<std::string>& log, LCommander* super)
      : RecordingView("outline", log, super), log_(log) {}
  void ShowColumns(bool show) override { log_.push_back(show ? "show columns" : "hide columns"); }
  void AdjustPanePositions() override { log_.push_back("adjust panes"); }

 private:
  std::vector<std::string>& log_;
};

// A header whose drags the test plays, when it says how; else Qt runs them.
class PlayedHeader : public ColumnHeader {
 public:
  using ColumnHeader::ColumnHeader;
  void RunDrag(ColumnDragTask& task) override {
    if (play) {
      play(task);
    } else {
      ColumnHeader::RunDrag(task);
    }
  }
  std::function<void(ColumnDragTask&)> play;
};

// The drag of the task as a header of this process receives it, the mouse at
// the header's point.
DragReference DragOver(const QMimeData& data, const ColumnHeader& header, SPoint at) {
  const QPoint global = header.GetWidget()->mapToGlobal(QPoint(at.h, at.v));
  DragReference drag;
  drag.data = &data;
  drag.where = SPoint(global.x(), global.y());
  drag.attributes = Drag::kInsideSenderApplication;
  return drag;
}

class ColumnHeaderTest : public ViewsTest {
 protected:
  ColumnHeaderTest() {
    ColumnHeader::Register();
    view = new OutlineView(log, document.get());
    view->ForHypertext(model);
    view->SetParent(projects);
    header = new PlayedHeader(Info(1, SRect(0, 0, kWidth, kHeight), view));
    header->SetView(view);
    view->Show();
  }

  // Plays the next drag of the header: the title moves over the target header
  // to the point, where it is dropped; the highlight seen there is kept.
  void DropOn(ColumnHeader& target, SPoint at) {
    header->play = [this, &target, at](ColumnDragTask& task) {
      const std::unique_ptr<QMimeData> data = task.MakeData();
      const DragReference drag = DragOver(*data, target, at);
      ASSERT_TRUE(target.ItemIsAcceptable(drag, 1));
      highlightedOver = target.Highlighted();
      target.ReceiveDragItem(drag, 1, SRect());
      target.Unhighlight();
    };
  }

  // Shows the columns of the string: outline 0-400, Name 400-520 and Created
  // 520-600 for the one below.
  FakeColumnPane& Columns(const std::string& text = "Name(120);Created(80);") {
    pane = std::make_unique<FakeColumnPane>(text);
    header->SetMap(pane.get());
    return *pane;
  }
  QImage Render() const { return header->GetWidget()->grab().toImage(); }

  // A press at the header's point at tick 0, the mouse then following the steps.
  void Press(SPoint at, std::vector<ScriptedMouse::Step> steps, int clicks = 1,
             std::uint16_t modifiers = 0) {
    mouse.Script(std::move(steps));
    SMouseDownEvent event;
    event.record.what = EventRecord::kMouseDown;
    event.record.modifiers = modifiers;
    event.whereLocal = at;
    event.wherePort = at;
    event.clickCount = clicks;
    header->ClickSelf(event);
  }

  // Plays the user in the next pop-up: notes its items and chooses the one
  // with the text (none: closes it).
  void ThenChoose(const std::string& text) {
    QTimer::singleShot(0, [this, text] {
      auto* popup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      ASSERT_NE(popup, nullptr);
      shownItems.clear();
      QAction* chosen = nullptr;
      for (QAction* action : popup->actions()) {
        const std::string item = action->isSeparator() ? "-" : Mnemonics::Plain(action->text()).toStdString();
        shownItems.push_back(action->isChecked() ? item + " *" : item);
        if (item == text && chosen == nullptr) chosen = action;
      }
      if (chosen == nullptr) {
        popup->close();
        return;
      }
      popup->setActiveAction(chosen);
      QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
      QCoreApplication::sendEvent(popup, &press);
    });
  }

  FakeClockScope clock{STime()};
  ScriptedMouseScope mouseScope;
  ScriptedMouse& mouse = mouseScope.Mouse();
  OutlineView* view;
  PlayedHeader* header;
  std::unique_ptr<FakeColumnPane> pane;
  std::vector<std::string> shownItems;
  int highlightedOver = ColumnHeader::kNoColumn;
};

// Grey levels of 16 bits come out within one of their upper byte.
bool IsGrey(QRgb pixel, int level) {
  const auto near = [level](int channel) { return std::abs(channel - level) <= 1; };
  return near(qRed(pixel)) && near(qGreen(pixel)) && near(qBlue(pixel));
}

TEST_F(ColumnHeaderTest, DrawsTitlesAndEdgesInItsGreys) {
  Columns();
  const QImage image = Render();
  ASSERT_EQ(image.width(), kWidth);
  // The fill, and an edge at the right of each column but under the scroll bar.
  EXPECT_TRUE(IsGrey(image.pixel(200, 3), 0xE0));
  EXPECT_TRUE(IsGrey(image.pixel(399, 3), 0xC0));
  EXPECT_TRUE(IsGrey(image.pixel(519, 3), 0xC0));
  EXPECT_TRUE(IsGrey(image.pixel(599, 3), 0xE0));
  // Each title darkens pixels in the bottom 14 pixels of its column, 4 in.
  const auto darkIn = [&](int left, int right, int top) {
    int dark = 0;
    for (int x = left; x < right; ++x) {
      for (int y = top; y < kHeight; ++y) dark += qRed(image.pixel(x, y)) < 0xA0 ? 1 : 0;
    }
    return dark;
  };
  EXPECT_GT(darkIn(404, 516, kHeight - 14), 10);
  EXPECT_GT(darkIn(524, 584, kHeight - 14), 10);
  EXPECT_EQ(darkIn(0, 400, 0), 0);  // the outline column has no title
  EXPECT_EQ(darkIn(400, 404, 0), 0);

  // Without attribute columns there is the fill alone.
  Columns("");
  const QImage plain = Render();
  for (int x : {0, 399, 400, 599}) EXPECT_TRUE(IsGrey(plain.pixel(x, 10), 0xE0)) << x;
}

TEST_F(ColumnHeaderTest, AHighlightMarksWhereADraggedColumnWouldGo) {
  Columns();
  header->Highlight(1);
  const QImage image = Render();
  EXPECT_TRUE(IsGrey(image.pixel(517, 10), 0));
  EXPECT_TRUE(IsGrey(image.pixel(522, 10), 0));
  EXPECT_FALSE(IsGrey(image.pixel(510, 3), 0));
  EXPECT_EQ(header->GetRect(1), SRect(400, 0, 520, kHeight));
  header->Unhighlight();
  EXPECT_FALSE(IsGrey(Render().pixel(522, 10), 0));
}

TEST_F(ColumnHeaderTest, DraggingAnEdgeResizesTheColumnToItsLeft) {
  struct Case {
    SPoint press;
    int release;  // where the mouse goes up
    int column;
    std::int32_t width;
  };
  const std::vector<Case> cases = {
      {SPoint(520, 5), 560, 1, 160},
      {SPoint(518, 5), 700, 1, 184},  // no farther than the scroll bar
      {SPoint(520, 5), 300, 1, 25},   // no narrower than 25
      {SPoint(401, 5), 150, 0, 200},  // the outline column: no narrower than 200
      {SPoint(600, 5), 570, 2, 50},   // the last column's right edge
  };
  for (const Case& c : cases) {
    FakeColumnPane& columns = Columns();
    Press(c.press, {{SPoint(c.press.h + 3, 5)}, {SPoint(c.release, 5)}, {SPoint(c.release, 5), false}});
    EXPECT_EQ(columns.layout.GetWidth(c.column), c.width) << c.press.h << " to " << c.release;
    EXPECT_EQ(columns.log, (std::vector<std::string>{"changed"}));
  }
  // A double click fits the column to its values, with 8 to spare.
  FakeColumnPane& columns = Columns();
  Press(SPoint(520, 5), {{SPoint(520, 5), false}}, 2);
  EXPECT_EQ(columns.layout.GetWidth(1), 158);
  EXPECT_EQ(columns.log, (std::vector<std::string>{"measure Name", "changed"}));
}

TEST_F(ColumnHeaderTest, ATitleDroppedOnItsOwnHeaderMovesItsColumnAfterTheOneUnderTheMouse) {
  struct Case {
    int press;
    int drop;
    int highlighted;
    std::string columns;
  };
  const std::vector<Case> cases = {
      {450, 560, 2, "Created(80);Name(100);"},   // 1 onto 2: swapped
      {560, 450, 1, "Name(120);Created(100);"},  // 2 onto 1: in place
      {560, 100, 0, "Created(100);Name(120);"},  // onto the outline
      {450, 590, 2, "Created(80);Name(100);"},   // beyond the last
  };
  for (const Case& c : cases) {
    FakeColumnPane& columns = Columns();
    DropOn(*header, SPoint(c.drop, 5));
    Press(SPoint(c.press, 5), {{SPoint(c.press + 10, 5)}});
    EXPECT_EQ(highlightedOver, c.highlighted) << c.press << " to " << c.drop;
    EXPECT_EQ(columns.layout.ColumnString(), c.columns) << c.press << " to " << c.drop;
    EXPECT_EQ(header->Highlighted(), ColumnHeader::kNoColumn);
  }
  // The outline column's title does not drag.
  FakeColumnPane& columns = Columns();
  bool dragged = false;
  header->play = [&dragged](ColumnDragTask&) { dragged = true; };
  Press(SPoint(100, 5), {{SPoint(110, 5)}});
  EXPECT_FALSE(dragged);
  EXPECT_EQ(columns.layout.ColumnString(), "Name(120);Created(80);");
}

TEST_F(ColumnHeaderTest, ATitleDroppedOnAnotherWindowsHeaderAddsItsAttributeThere) {
  FakeColumnPane& source = Columns();
  OutlineView* other = new OutlineView(log, document.get());
  other->ForHypertext(model);
  auto* otherHeader = new ColumnHeader(Info(1, SRect(0, 0, kWidth, kHeight), other));
  FakeColumnPane target("Due(90);");
  otherHeader->SetMap(&target);
  other->Show();

  DropOn(*otherHeader, SPoint(300, 5));
  Press(SPoint(560, 5), {{SPoint(570, 5)}});
  EXPECT_EQ(target.layout.ColumnString(), "Created(100);Due(90);");
  EXPECT_EQ(target.log, (std::vector<std::string>{"changed"}));
  EXPECT_EQ(source.layout.ColumnString(), "Name(120);Created(80);");
  EXPECT_TRUE(source.log.empty());

  // From another program a title names no column.
  ColumnDragTask gone(EventRecord(), SRect(400, 0, 520, kHeight), "Name", 1);
  std::unique_ptr<QMimeData> data = gone.MakeData();
  DragReference outside = DragOver(*data, *otherHeader, SPoint(300, 5));
  outside.attributes = Drag::kLeftSenderWindow;
  EXPECT_FALSE(otherHeader->ItemIsAcceptable(outside, 1));
  EXPECT_FALSE(otherHeader->ReceiveDragItem(outside, 1, SRect()));
  EXPECT_EQ(target.layout.ColumnString(), "Created(100);Due(90);");
}

TEST_F(ColumnHeaderTest, ADragGivenUpWithEscapeMovesNothingAndLeavesNoHighlight) {
  FakeColumnPane& columns = Columns();
  // Over column 2, then Escape: the drag ends without a drop.
  header->play = [this](ColumnDragTask& task) {
    const std::unique_ptr<QMimeData> data = task.MakeData();
    ASSERT_TRUE(header->ItemIsAcceptable(DragOver(*data, *header, SPoint(560, 5)), 1));
    highlightedOver = header->Highlighted();
  };
  Press(SPoint(450, 5), {{SPoint(460, 5)}});
  EXPECT_EQ(highlightedOver, 2);
  EXPECT_EQ(header->Highlighted(), ColumnHeader::kNoColumn);
  EXPECT_EQ(columns.layout.ColumnString(), "Name(120);Created(80);");
  EXPECT_TRUE(columns.log.empty());
  // Qt's own drag, given up at once on this platform, ends the same way.
  header->play = nullptr;
  Press(SPoint(450, 5), {{SPoint(460, 5)}});
  EXPECT_EQ(columns.layout.ColumnString(), "Name(120);Created(80);");
  EXPECT_TRUE(columns.log.empty());
}

TEST_F(ColumnHeaderTest, TheDraggedTitleShowsItsOutlineAndNameLeftOfIt) {
  Columns();
  for (const auto& [rect, flags] : std::vector<std::pair<SRect, std::uint32_t>>{
           {SRect(400, 0, 520, kHeight), LDragTask::kRegionAndImage | LDragTask::kStandardTranslucency},
           {SRect(400, 0, 425, kHeight), LDragTask::kRegionAndImage | LDragTask::kDarkerTranslucency}}) {
    StPort port(nullptr, SPoint(100, 200));
    ColumnDragTask task(EventRecord(), rect, "Name", 1);
    task.MakeRegion();
    EXPECT_EQ(task.Outline(), SRect(499, 199, rect.Right() + 101, 221));
    EXPECT_EQ(task.ImageBounds(), SRect(480, 200, rect.Right() + 80, 220));
    EXPECT_EQ(task.ImageFlags(), flags);
    EXPECT_EQ(task.Name(), "Name");
    EXPECT_EQ(task.Value(), 1);
  }
}

TEST_F(ColumnHeaderTest, TheColumnMenuChoosesAttributesAddsAndDeletes) {
  FakeColumnPane& columns = Columns();
  // A press held still opens the menu: the column's attribute is marked.
  ThenChoose("Created");
  Press(SPoint(450, 5), {{SPoint(450, 5)}});
  ASSERT_GE(shownItems.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(shownItems.begin(), shownItems.begin() + 3),
            (std::vector<std::string>{"delete column", "new column", "-"}));
  EXPECT_NE(std::find(shownItems.begin(), shownItems.end(), "Name *"), shownItems.end());
  EXPECT_EQ(columns.layout.ColumnString(), "Created(120);Created(80);");

  // A Control-click opens it at once.
  ThenChoose("new column");
  Press(SPoint(560, 5), {{SPoint(560, 5), false}}, 1, EventRecord::kControlKey);
  EXPECT_EQ(columns.layout.ColumnString(), "Created(120);Created(80);WordCount(100);");

  // The new column reached the edge: the outline column narrowed to 300.
  ThenChoose("delete column");
  Press(SPoint(350, 5), {{SPoint(350, 5), false}}, 1, EventRecord::kControlKey);
  EXPECT_EQ(columns.layout.ColumnString(), "Created(80);WordCount(100);");

  // Over the outline column there is only a new column.
  ThenChoose("new column");
  Press(SPoint(100, 5), {{SPoint(100, 5), false}}, 1, EventRecord::kControlKey);
  EXPECT_EQ(shownItems, (std::vector<std::string>{"new column"}));
  EXPECT_EQ(columns.layout.ColumnString(), "WordCount(100);Created(80);WordCount(100);");
  EXPECT_EQ(columns.log, (std::vector<std::string>{"changed", "add after 2", "changed", "delete 1",
                                                   "changed", "add after 0", "changed"}));

  // Closing the menu changes nothing.
  columns.log.clear();
  ThenChoose("");
  Press(SPoint(450, 5), {{SPoint(450, 5), false}}, 1, EventRecord::kControlKey);
  EXPECT_TRUE(columns.log.empty());
}

TEST_F(ColumnHeaderTest, DeletingTheOnlyColumnHidesTheColumnsInstead) {
  FakeColumnPane& columns = Columns("Name(120);");
  log.clear();
  ThenChoose("delete column");
  Press(SPoint(500, 5), {{SPoint(500, 5), false}}, 1, EventRecord::kControlKey);
  EXPECT_EQ(columns.layout.ColumnString(), "Name(120);");
  EXPECT_EQ(log, (std::vector<std::string>{"hide columns", "adjust panes"}));
}

}  // namespace
