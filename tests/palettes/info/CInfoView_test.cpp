// The note Info window as a person uses it: the note's name, dates and
// counts; its attributes by category, a value edited (a number that is not
// one refused with a message, a prototype's value only after the warning), the
// note's own value removed so that the default shows at once, a user
// attribute deleted, each one step of Undo and kept when saved; the buttons
// following the selected cell, Copy, the column widths and the size the
// window is opened at again.
#include "palettes/info/CInfoView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>

#include "document/ViewFactory.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "palettes/attributes/AttributeEditor.h"
#include "palettes/AttributePaletteTest.h"
#include "textwindow/AttributeTable.h"
#include "textwindow/TitlePane.h"

namespace {

// The tests work a real window made by ViewFactory: they pick a cell, press its buttons and then
// compare the note, the table and the saved text. Effort is a user attribute with default 3, and
// plans has its own value 4, so a shown 3 or 4 tells which of the two is in use. Questions and
// text prompts are answered from queued replies, which have to be set before the action that asks.
class InfoWindowTest : public AttributePaletteTest {
 protected:
  InfoWindowTest() {
    CInfoView::Register();
    Attribute* effort = model->Attributes()->CreateBasicAttribute("Effort", "User", true, kNumberType);
    effort->SetDefault("3");
    plans->Set("Effort", "4");
    plans->SetText("Red green blue");
    // A child with two words, so that plans, with three of its own, has one descendant and five
    // words in all.
    step = model->MakeNode("Step", plans, nullptr, 0, 0);
    step->SetText("four five");
    // The set-up itself changes the document; clearing the mark lets a test show that a refused
    // edit changed nothing.
    document->SetModified(false);
  }

  CInfoView* Open(Node* note) {
    return dynamic_cast<CInfoView*>(ViewFactory::Create(model, ViewFactory::kInfo, note, false));
  }
  // Chooses the category in the pop-up, as a person does.
  static void ShowCategory(CInfoView* window, const std::string& category) {
    auto* popup = window->Get<LPopupButton>(CInfoView::kCategoryPopup);
    // Menu items are numbered from 1 up to and including the count. A category that is not in the
    // menu leaves the choice as it was.
    for (int item = 1; item <= popup->CountMenuItems(); ++item) {
      if (popup->GetMenuItemText(item) == category) popup->SetValue(item);
    }
  }
  // Clicks the cell of the attribute's row in that column; false when no row shows it.
  static bool ClickCell(CInfoView* window, const std::string& attribute, std::uint32_t column) {
    AttributeTable* table = window->GetTable();
    for (std::uint32_t row = 1; row <= table->CountRows(); ++row) {
      const Attribute* shown = table->GetAttribute(row);
      // A row may have no attribute, so the pointer is tested before its name is read.
      if (shown == nullptr || shown->Name() != attribute) continue;
      table->SelectCell({row, column});
      // Selecting the cell is followed by the table's click message, sent by hand in place of a
      // mouse click, so that whatever listens to the table hears of the new selection.
      table->BroadcastMessage(msg_TableClick, table);
      return true;
    }
    return false;
  }
  // The value column of the attribute's row; "?" when no row shows it.
  static std::string ShownValue(CInfoView* window, const std::string& attribute) {
    AttributeTable* table = window->GetTable();
    for (std::uint32_t row = 1; row <= table->CountRows(); ++row) {
      const Attribute* shown = table->GetAttribute(row);
      // Reads the cell as the table gives it, not the note's value, so a table left out of date
      // after an edit or an Undo is caught.
      if (shown != nullptr && shown->Name() == attribute) return table->GetString({row, CInfoView::kValueColumn});
    }
    return "?";
  }
  static bool Enabled(CInfoView* window, PaneIDT button) { return window->GetControl(button)->IsEnabled(); }
  static std::string Title(CInfoView* window, PaneIDT button) { return window->GetControl(button)->GetDescriptor(); }
  static void Press(CInfoView* window, PaneIDT button) { window->GetControl(button)->SimulateHotSpotClick(); }

  static constexpr int kNumberType = 2;
  Node* step = nullptr;
};

TEST_F(InfoWindowTest, TheWindowShowsTheNotesNameDatesAndCounts) {
  CInfoView* window = Open(plans);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetType(), CInfoView::kKind);
  EXPECT_EQ(window->GetDescriptor(), "Info: Plans");
  EXPECT_EQ(window->Get<TitlePane>(CInfoView::kTitleStrip)->GetText(), "Plans");
  EXPECT_EQ(window->GetStaticText(CInfoView::kCreated), plans->Created().LongDateString());
  EXPECT_EQ(window->GetStaticText(CInfoView::kModified), plans->Modified().LongDateString());
  // "Red green blue" has 3 + 1 + 5 + 1 + 4 = 14 characters, spaces included.
  EXPECT_EQ(window->GetStaticText(CInfoView::kTextLength), "14");
  EXPECT_EQ(window->GetStaticText(CInfoView::kWords), "3");
  EXPECT_EQ(window->GetStaticText(CInfoView::kFamily), "1 children, 1 descendants");
  EXPECT_EQ(window->GetStaticText(CInfoView::kAllWords), "5 words including descendants");
  EXPECT_EQ(window->GetStaticText(CInfoView::kLinks), "0 inbound, 0 outbound");
  // The user attributes show first when there are some.
  EXPECT_EQ(window->Get<LPopupButton>(CInfoView::kCategoryPopup)->GetMenuItemText(
                window->Get<LPopupButton>(CInfoView::kCategoryPopup)->GetValue()),
            "User");
  EXPECT_EQ(ShownValue(window, "Effort"), "4");

  // Renaming the note retitles the strip and the window.
  plans->SetName("Schemes");
  plans->Changed(1);
  EXPECT_EQ(window->Get<TitlePane>(CInfoView::kTitleStrip)->GetText(), "Schemes");
  EXPECT_EQ(window->GetDescriptor(), "Info: Schemes");
}

// Covers both outcomes of an edit on the same selected cell: a refusal that leaves note, table and
// document untouched, then an accepted number that can be undone, redone and saved.
TEST_F(InfoWindowTest, ANumberThatDoesNotParseIsRefusedAndTheNoteKeepsItsValue) {
  CInfoView* window = Open(plans);
  ASSERT_TRUE(ClickCell(window, "Effort", CInfoView::kValueColumn));
  dialogs_->AnswerText("four");
  window->EditSelected();
  std::vector<std::string> refusals;
  // Picks out the refusals by their wording, so other recorded warnings do not disturb the count;
  // there must be exactly one.
  for (const std::string& warning : dialogs_->Warnings()) {
    if (warning.find("is not a number") != std::string::npos) refusals.push_back(warning);
  }
  ASSERT_EQ(refusals.size(), 1u) << testing::PrintToString(dialogs_->Warnings());
  EXPECT_EQ(refusals[0], "\u201Cfour\u201D is not a number, so Effort keeps its value.");
  EXPECT_EQ(plans->GetString("Effort"), "4");
  EXPECT_EQ(ShownValue(window, "Effort"), "4");
  EXPECT_FALSE(document->IsModified());

  // A number is taken, one step of Undo, and saved.
  dialogs_->AnswerText(" 7.5 ");
  Press(window, CInfoView::kEditButton);
  EXPECT_EQ(plans->GetString("Effort"), "7.5");
  EXPECT_EQ(ShownValue(window, "Effort"), "7.5");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Effort"), "4");
  EXPECT_EQ(ShownValue(window, "Effort"), "4");
  ASSERT_TRUE(Redo());
  EXPECT_EQ(ShownValue(window, "Effort"), "7.5");
  // Runs after Redo, so the saved text must hold the new value and not the 4 that Undo had brought
  // back.
  EXPECT_NE(Saved().find("<attribute name=\"Effort\" >7.5</attribute>"), std::string::npos);
}

// The one button has two roles, set by the selected column: on a value cell it removes the note's
// own value, and on a name cell it deletes the attribute.
TEST_F(InfoWindowTest, UseDefaultShowsTheInheritedValueAtOnceAndUndoBringsTheOwnBack) {
  CInfoView* window = Open(plans);
  ASSERT_TRUE(ClickCell(window, "Effort", CInfoView::kValueColumn));
  EXPECT_EQ(Title(window, CInfoView::kDeleteButton), CInfoView::kUseDefault);
  EXPECT_TRUE(Enabled(window, CInfoView::kDeleteButton));
  Press(window, CInfoView::kDeleteButton);
  // The note no longer has a value of its own, so the table falls back from 4 to the attribute's
  // default of 3.
  EXPECT_FALSE(plans->HasImmediate("Effort"));
  EXPECT_EQ(ShownValue(window, "Effort"), "3");
  // The button is titled Delete at other times, so this makes sure that the note itself is still
  // there.
  EXPECT_EQ(model->FindNodeNamed("Plans"), plans);
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(plans->HasImmediate("Effort"));
  EXPECT_EQ(ShownValue(window, "Effort"), "4");

  // A built-in attribute's value can go back to its default too, but not the attribute.
  ShowCategory(window, "Appearance");
  ASSERT_TRUE(ClickCell(window, "Badge", CInfoView::kValueColumn));
  EXPECT_EQ(Title(window, CInfoView::kDeleteButton), CInfoView::kUseDefault);
  EXPECT_TRUE(Enabled(window, CInfoView::kDeleteButton));
  ASSERT_TRUE(ClickCell(window, "Badge", CInfoView::kNameColumn));
  EXPECT_EQ(Title(window, CInfoView::kDeleteButton), CInfoView::kDelete);
  // A built-in attribute cannot be deleted, so the button is off on its name, while Edit stays on
  // because its default can be changed.
  EXPECT_FALSE(Enabled(window, CInfoView::kDeleteButton));
  EXPECT_TRUE(Enabled(window, CInfoView::kEditButton));
}

// The same edit is made twice, declined and then confirmed, so only the answer to the warning can
// explain why 4 stays the first time and becomes 9 the second.
TEST_F(InfoWindowTest, APrototypesValueChangesOnlyAfterTheWarning) {
  plans->SetBoolean("IsPrototype", true);
  CInfoView* window = Open(plans);
  ASSERT_TRUE(ClickCell(window, "Effort", CInfoView::kValueColumn));
  dialogs_->AnswerText("9");
  questions_->AnswerSetDefault(Questions::Confirmation{false, false});
  window->EditSelected();
  EXPECT_EQ(plans->GetString("Effort"), "4");
  dialogs_->AnswerText("9");
  questions_->AnswerSetDefault(Questions::Confirmation{true, false});
  window->EditSelected();
  EXPECT_EQ(plans->GetString("Effort"), "9");
  // Shows that the warning was really asked both times; an edit that skipped it would leave an
  // answer unused.
  EXPECT_TRUE(questions_->AllAnswered());
}

TEST_F(InfoWindowTest, ABuiltInAttributesDefaultIsEditedFromItsNameOnlyAfterTheWarning) {
  CInfoView* window = Open(plans);
  ShowCategory(window, "Appearance");
  ASSERT_TRUE(ClickCell(window, "Badge", CInfoView::kNameColumn));
  // The built-in default is read from the model and not written into the test, so the last check
  // holds whatever it is.
  const std::string before = model->Attributes()->GetAttribute("Badge")->GetDefaultValueAsString();
  questions_->AnswerSetDefault(Questions::Confirmation{false, false});
  Press(window, CInfoView::kEditButton);
  EXPECT_TRUE(questions_->AllAnswered());
  // Declining the warning must stop before the attribute editor opens.
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // Confirmed, the attribute editor offers the default alone.
  questions_->AnswerSetDefault(Questions::Confirmation{true, false});
  bool nameLocked = false;
  // Set up before the button is pressed, because the editor is modal and Press returns only when
  // it has closed. The lambda fills in the default and clicks OK, which lets Press go on.
  WhenDialogShows([&nameLocked] {
    LWindow* dialog = LWindow::FetchWindowObject(QApplication::activeModalWidget());
    // A failed assertion here leaves only the lambda, not the test; nameLocked then stays false
    // and the check after Press fails as well.
    ASSERT_NE(dialog, nullptr);
    nameLocked = !dialog->FindPaneByID(AttributeEditor::kName)->IsEnabled();
    dialog->FindPaneByID(AttributeEditor::kDefault)->SetDescriptor("flag");
    dynamic_cast<LControl*>(dialog->FindPaneByID(AttributeEditor::kOK))->SimulateHotSpotClick();
  });
  Press(window, CInfoView::kEditButton);
  EXPECT_TRUE(nameLocked);
  EXPECT_EQ(model->Attributes()->GetAttribute("Badge")->GetDefaultValueAsString(), "flag");
  // Another note shows the new default too, so the edit reached the attribute and not just the
  // note whose window is open.
  EXPECT_EQ(market->GetString("Badge"), "flag");
  ASSERT_TRUE(Undo());
  EXPECT_EQ(model->Attributes()->GetAttribute("Badge")->GetDefaultValueAsString(), before);
}

TEST_F(InfoWindowTest, AUserAttributeIsDeletedFromItsNameAndComesBackWithUndo) {
  CInfoView* window = Open(plans);
  ASSERT_TRUE(ClickCell(window, "Effort", CInfoView::kNameColumn));
  EXPECT_EQ(Title(window, CInfoView::kDeleteButton), CInfoView::kDelete);
  ASSERT_TRUE(Enabled(window, CInfoView::kDeleteButton));
  Press(window, CInfoView::kDeleteButton);
  // GetAttribute is still called through after the deletion: an unknown name is told by IsValid
  // being false, not by a null pointer.
  EXPECT_FALSE(model->Attributes()->GetAttribute("Effort")->IsValid());
  EXPECT_EQ(ShownValue(window, "Effort"), "?");
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(model->Attributes()->GetAttribute("Effort")->IsValid());
  // The value 4 was the note's own, so Undo has to restore the notes' values along with the
  // attribute; the attribute alone would show its default, 3.
  EXPECT_EQ(ShownValue(window, "Effort"), "4");
}

// The text copied depends on the column selected: the value cell gives "4" and the name cell gives
// "Effort".
TEST_F(InfoWindowTest, CopyTakesTheSelectedCellsText) {
  CInfoView* window = Open(plans);
  ASSERT_TRUE(ClickCell(window, "Effort", CInfoView::kValueColumn));
  ASSERT_TRUE(window->ProcessCommand(cmd_Copy));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "4");
  ASSERT_TRUE(ClickCell(window, "Effort", CInfoView::kNameColumn));
  ASSERT_TRUE(window->ProcessCommand(cmd_Copy));
  EXPECT_EQ(QApplication::clipboard()->text().toStdString(), "Effort");
}

TEST_F(InfoWindowTest, TheColumnsShareTheTableAndTheWindowOpensAgainAtItsDraggedSize) {
  CInfoView* window = Open(plans);
  AttributeTable* table = window->GetTable();
  struct Case {
    std::int32_t tableWidth;
    std::int32_t names;
    std::int32_t values;
  };
  // At 450 the names take 200 and the values the other 250; at 300 each takes half. In both cases
  // the two columns fill the table exactly.
  for (const Case& c : {Case{450, 200, 250}, Case{300, 150, 150}}) {
    // Widens or narrows the window by what the table lacks, which works only while the table's
    // width follows the window's one for one; the assertion below checks that.
    window->ResizeWindowTo(window->GetFrame().Width() + c.tableWidth - table->GetFrame().Width(),
                           window->GetFrame().Height());
    ASSERT_EQ(table->GetFrame().Width(), c.tableWidth);
    EXPECT_EQ(table->GetColWidth(CInfoView::kNameColumn), c.names) << c.tableWidth;
    EXPECT_EQ(table->GetColWidth(CInfoView::kValueColumn), c.values) << c.tableWidth;
  }
  const std::int32_t templateWidth = 460;
  const std::int32_t templateHeight = 520;
  window->ResizeWindowTo(templateWidth + 100, templateHeight + 40);
  // Opened on another note, so the size of 560 by 560 is remembered for this kind of window and
  // not for the single note.
  CInfoView* again = Open(market);
  ASSERT_NE(again, nullptr);
  ASSERT_NE(again, window);
  EXPECT_EQ(again->GetFrame().Width(), templateWidth + 100);
  EXPECT_EQ(again->GetFrame().Height(), templateHeight + 40);
  // Never below the window's own size.
  again->ResizeWindowTo(templateWidth - 60, templateHeight - 60);
  // The window before was dragged to 400 by 460, below 460 by 520 in both directions, so this one
  // opens at the larger size.
  CInfoView* third = Open(garden);
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetFrame().Width(), templateWidth);
  EXPECT_EQ(third->GetFrame().Height(), templateHeight);
}

}  // namespace
