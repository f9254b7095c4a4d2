/*
 * Checks a table that lists a note's key attributes, with names in column 1 and value editors in
 * column 2. The fixture puts the table in a viewer showing the note "plans"; KeyAttributes()
 * writes the semicolon list into the note and lays the rows out from it. Committed edits go from a
 * row's editor into the note, and undo brings both note and row back. The viewer counts the
 * table's calls, so tests can tell a fresh layout from a plain reorder. Drop tests set the place
 * with InsideDropArea() before they ask or drop, because the accepting calls work from that place.
 */
#include "textwindow/AttributeListTable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDropEvent>
#include <QMimeData>

#include "foundation/text/ArgList.h"
#include "framework/controls/LCheckBox.h"
#include "model/attributes/Attribute.h"
#include "textwindow/NoteDocumentTest.h"
#include "views/HypertextView.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A window holding a key-attribute table, doing for it what the note text
// window does.
class KeyViewer : public HypertextView {
 public:
  explicit KeyViewer(LCommander* super) : HypertextView(Info(), super) {}
  // The fixture calls SetParent() before it sets the table, so a layout asked for until then must
  // do nothing.
  void LayoutTable(Node* note) override {
    if (table != nullptr) table->LayoutTable(note, ArgList(KeyAttributesFor(note), ';').GetList());
  }
  // Lays out from the note's current list, so a name just added to it gets its row at once.
  void EditTable() override {
    ++edits;
    LayoutTable(GetParentNode());
  }
  void KeyAttributesChanged() override { ++keyChanges; }
  bool IsLayoutNeeded(const Node*, ChangeMask) override { return false; }
  // A null note counts as a match; changes to notes other than the one on show are ignored.
  bool IsUpdateNeeded(const Node* note, ChangeMask) override {
    return note == nullptr || note == GetParentNode();
  }
  // The table is given the note on show, whichever note the update names.
  void Update(const Node* note) override {
    HypertextView::Update(note);
    if (table != nullptr) table->UpdateTable(GetParentNode());
  }
  void SelectTextPane() override { LCommander::SwitchTarget(this); }
  void DoSwitchPanes() override { ++switches; }

  AttributeListTable* table = nullptr;
  int edits = 0;
  int keyChanges = 0;
  int switches = 0;

 private:
  // Static because it runs to feed the base constructor, before the object exists.
  static SWindowInfo Info() {
    SWindowInfo info;
    info.bounds = SRect(100, 100, 500, 400);
    return info;
  }
};

class AttributeListTableTest : public NoteDocumentTest {
 protected:
  // The 400 by 90 frame matters to the tests: the value column takes what the name column leaves
  // of the width, and dragging out is measured from the bottom at 90.
  AttributeListTableTest() {
    viewer = new KeyViewer(document);
    viewer->ForHypertext(model);
    viewer->SetParent(plans);
    table = new AttributeListTable(Info(60, SRect(0, 0, 400, 90), viewer, {true, true, true, false}),
                                   SViewInfo{}, viewer);
    table->FinishCreate();
    table->SetViewer(viewer);
    table->SetTextTraitsID(135);
    viewer->table = table;
    viewer->Show();
  }
  // Goes straight to LayoutTable(), so the edits count stays as it was. The change leaves nothing
  // to undo, which the CanUndo() checks rely on.
  void KeyAttributes(const std::string& names) {
    plans->Set("KeyAttributes", names);
    viewer->LayoutTable(plans);
  }
  // Rows and columns count from 1, hence the loop up to and including CountRows().
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (std::uint32_t row = 1; row <= table->CountRows(); ++row) names.push_back(table->Get({row, 1}));
    return names;
  }
  InPlaceValueEditor* EditorOf(std::uint32_t row) const { return table->GetEditPane({row, 2}); }

  KeyViewer* viewer;
  AttributeListTable* table;
};

TEST_F(AttributeListTableTest, OneRowPerKnownKeyAttributeWithItsValueEditorInTheValueColumn) {
  plans->Set("URL", std::string("https://example.org"));
  KeyAttributes("Badge;NoSuchThing;General;Checked;URL");  // General is a category
  EXPECT_THAT(Names(), ElementsAre("Badge", "Checked", "URL"));
  EXPECT_EQ(table->GetColWidth(1), 165);
  EXPECT_EQ(table->GetColWidth(2), 400 - 165);
  // Rows are 18 high and an editor fills 17 of them: row 3 starts at 2 * 18 = 36 and ends at 53.
  // The left edge, 166, is one pixel past the name column of 165.
  EXPECT_EQ(EditorOf(1)->GetFrame(), SRect(166, 0, 400, 17));
  EXPECT_EQ(EditorOf(3)->GetFrame(), SRect(166, 36, 400, 53));
  EXPECT_EQ(table->Get({1, 2}), "Apple");
  EXPECT_EQ(table->Get({3, 2}), "https://example.org");
  EXPECT_EQ(table->Get({2, 2}), "false");

  // A second layout replaces the old rows instead of adding to them.
  KeyAttributes("URL");
  EXPECT_THAT(Names(), ElementsAre("URL"));
  EXPECT_EQ(EditorOf(1)->GetAttribute()->Name(), "URL");
  // Without a note the given name is ignored, the result is 0 and the earlier row goes.
  EXPECT_EQ(table->LayoutTable(nullptr, {"Badge"}), 0u);
  EXPECT_EQ(table->CountRows(), 0u);
}

TEST_F(AttributeListTableTest, ACommittedEditIsOneUndoableChangeThatTheSavedDocumentHolds) {
  KeyAttributes("Badge;Checked");
  EditorOf(1)->StartEditing();
  Type(EditorOf(1)->GetHost(), "Pear");
  Key(EditorOf(1)->GetHost(), Qt::Key_Return);
  EXPECT_EQ(plans->GetString("Badge"), "Pear");
  EditorOf(2)->GetCheckBox()->SimulateHotSpotClick();
  EXPECT_TRUE(plans->GetBoolean("Checked"));

  // Undo runs backwards: the check box clicked last comes back first, then the text.
  ASSERT_TRUE(Undo());
  EXPECT_FALSE(plans->GetBoolean("Checked"));
  EXPECT_EQ(table->Get({2, 2}), "false") << "the row follows the change";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Badge"), "Apple");
  EXPECT_EQ(table->Get({1, 2}), "Apple");
  // Two edits and two undos leave nothing, so each edit posted exactly one change.
  EXPECT_FALSE(CanUndo());
  ASSERT_TRUE(Redo());
  EXPECT_EQ(plans->GetString("Badge"), "Pear");
  EXPECT_THAT(Saved(), HasSubstr("Pear"));
}

TEST_F(AttributeListTableTest, AnUnchangedValuePostsNothingAndDefaultTakesTheOwnValueAway) {
  KeyAttributes("Badge");
  EditorOf(1)->StartEditing();
  Key(EditorOf(1)->GetHost(), Qt::Key_Return);
  EXPECT_FALSE(CanUndo());

  // The text is set and the commit message sent by hand, in place of typing and Return.
  EditorOf(1)->GetHost()->SetText("#default");
  EditorOf(1)->ListenToMessage(msg_ValueCommitted, nullptr);
  // The own value is removed, not replaced by the text "#default".
  EXPECT_FALSE(plans->HasImmediate("Badge"));
  EXPECT_EQ(table->Get({1, 2}), "") << "the cell shows the default again";
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Badge"), "Apple");
}

TEST_F(AttributeListTableTest, TabMovesToTheNextTextRowSkippingCheckBoxesAndWrapping) {
  KeyAttributes("Badge;Checked;URL;Color");
  EventRecord tab;
  tab.what = EventRecord::kKeyDown;
  tab.character = EventRecord::kTabChar;
  // The key goes to the table itself while no editor is active.
  table->HandleKeyPress(tab);
  EXPECT_FALSE(table->HasActivePane()) << "no row in focus: nothing";

  // Tab goes from row 1 to 3, 4 and back to 1; row 2 is passed over.
  EditorOf(1)->StartEditing();
  Key(EditorOf(1)->GetHost(), Qt::Key_Tab);
  EXPECT_TRUE(EditorOf(3)->IsActive()) << "Checked shows a check box";
  Key(EditorOf(3)->GetHost(), Qt::Key_Tab);
  EXPECT_TRUE(EditorOf(4)->IsActive());
  Key(EditorOf(4)->GetHost(), Qt::Key_Tab);
  EXPECT_TRUE(EditorOf(1)->IsActive()) << "from the last back to the first";
  Key(EditorOf(1)->GetHost(), Qt::Key_Tab, {}, Qt::AltModifier);
  EXPECT_EQ(viewer->switches, 1) << "Option-Tab switches panes";
  EXPECT_TRUE(EditorOf(1)->IsActive());
}

TEST_F(AttributeListTableTest, DroppedAttributesJoinOrMoveWithinTheKeyAttributes) {
  struct Case {
    std::string before;
    std::string dropped;
    SPoint where;  // in the table; rows are 18 high
    std::string after;
    int edits;  // a new name lays the table out again
  };
  // The half of the row under the mouse decides the side. Row 2 spans 18 to 36 with its middle at
  // 27, so Color dropped at 30 goes after Checked. A name already listed leaves its old place, so
  // it appears once.
  const std::vector<Case> cases = {
      {"Badge;Checked;URL", "URL", SPoint(10, 12), "Badge;URL;Checked", 0},     // lower half of row 1
      {"Badge;Checked;URL", "URL", SPoint(10, 3), "URL;Badge;Checked", 0},      // upper half of row 1
      {"Badge;Checked;URL", "Badge", SPoint(10, 80), "Checked;URL;Badge", 0},   // below the last row
      {"Badge;Checked", "Color", SPoint(200, 2), "Color;Badge;Checked", 1},
      {"Badge;Checked", "Color", SPoint(200, 30), "Badge;Checked;Color", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dropped + " into " + c.before);
    KeyAttributes(c.before);
    viewer->edits = 0;
    // DoAccept() gets just the name; the place comes from this call.
    table->InsideDropArea(c.where);
    EXPECT_TRUE(table->DoAccept(c.dropped));
    EXPECT_EQ(plans->GetString("KeyAttributes"), c.after);
    EXPECT_EQ(viewer->edits, c.edits);
    // The rows must follow the list even when a move made no call to EditTable().
    EXPECT_EQ(Names(), ArgList(c.after, ';').GetList());
  }
}

TEST_F(AttributeListTableTest, ANameDraggedFarBelowTheTableLeavesTheKeyAttributes) {
  KeyAttributes("Badge;Checked;Badge;URL");
  // The margin below the table is 20 pixels: 110 still counts as inside, 111 is out.
  EXPECT_FALSE(table->DraggingOutOfTable("Badge", SPoint(10, 90 + 20)));
  EXPECT_TRUE(table->DraggingOutOfTable("Badge", SPoint(10, 90 + 21)));
  EXPECT_FALSE(table->DraggingOutOfTable("Color", SPoint(10, 200))) << "not a key attribute";
  // Removing Checked also drops the second Badge, because the list is rebuilt without repeats.
  table->DoDelete("Checked");
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Badge;URL") << "duplicates go too";
  EXPECT_THAT(Names(), ElementsAre("Badge", "URL"));
  EXPECT_EQ(viewer->keyChanges, 1);
}

TEST_F(AttributeListTableTest, TextDroppedOnAValueCellBecomesTheValueAndElsewhereIsRefused) {
  KeyAttributes("Badge;URL");
  table->InsideDropArea(SPoint(10, 4));  // a name cell
  // A typed null picks the overload for text drags.
  TextDrag* none = nullptr;
  EXPECT_FALSE(table->Accept(none, 0, SRect())) << "nothing is read from a refused drop";
  table->InsideDropArea(SPoint(200, 4));
  EXPECT_FALSE(table->IsAcceptable(static_cast<URLDrag*>(nullptr))) << "Badge is no URL";
  // With rows 18 high, y = 22 falls in row 2, the URL row; x = 200 is past the name column.
  table->InsideDropArea(SPoint(200, 22));
  EXPECT_TRUE(table->IsAcceptable(static_cast<URLDrag*>(nullptr)));
}

// The drop's place comes from the desktop's event: only a value cell takes text.
TEST_F(AttributeListTableTest, TextDroppedThroughTheDesktopLandsInTheValueCellUnderTheMouse) {
  KeyAttributes("Badge;URL");
  QWidget* widget = table->GetWidget();
  const std::string before = plans->GetString("Badge");
  QMimeData text;
  text.setText("urgent");
  const struct {
    QPoint at;
    bool taken;
    std::string badge;
  } cases[] = {{QPoint(10, 4), false, before}, {QPoint(200, 4), true, "urgent"}};
  // Entering is accepted at both points, since the mouse may still move on to a value cell; the
  // refusal comes at the drop. The refused case runs first, so Badge must still hold its earlier
  // value.
  for (const auto& c : cases) {
    QDragEnterEvent enter(c.at, Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &enter);
    EXPECT_TRUE(enter.isAccepted()) << c.at.x();
    QDropEvent drop(QPointF(c.at), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &drop);
    EXPECT_EQ(drop.isAccepted(), c.taken) << c.at.x();
    EXPECT_EQ(plans->GetString("Badge"), c.badge) << c.at.x();
  }
}

}  // namespace
