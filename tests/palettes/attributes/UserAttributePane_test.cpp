// The user attributes panel and the attribute editor it opens: an attribute
// made through the editor (one undoable edit), given a default and a type in
// place, renamed through the editor with the notes' values following it,
// deleted as one undoable edit; the editor's own rules for its fields; an
// attribute dragged from another document's list defined here.
#include "palettes/attributes/UserAttributePane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>

#include "framework/controls/LControl.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/PDialog.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "palettes/attributes/AttributeEditor.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/attributes/AttributeTypes.h"
#include "palettes/attributes/CAttributeList.h"
#include "palettes/PaletteDrags.h"
#include "actions/edits/attributes/CreateAttributeAction.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// The modal dialog on the screen now.
LWindow* ModalDialog() { return LWindow::FetchWindowObject(QApplication::activeModalWidget()); }

// What the user does in the attribute editor once it shows.
struct EditorInput {
  std::string name;
  int type = 0;
  std::string defaultValue;
  bool sequential = false;
  bool confirm = true;
};

class UserAttributePaneTest : public AttributePaletteTest {
 protected:
  UserAttributePaneTest() {
    palette = OpenPalette();
    panel = ShowTab<UserAttributePane>(palette, 1);
    list = panel->Get<CAttributeList>(UserAttributePane::kList);
  }

  // Presses the button that opens the editor and fills it in as the input says.
  void RunEditor(PaneIDT button, const EditorInput& input) {
    WhenDialogShows([input, this] {
      LWindow* dialog = ModalDialog();
      ASSERT_NE(dialog, nullptr);
      auto field = [dialog](PaneIDT id) { return dialog->FindPaneByID(id); };
      TypeName(dialog, input.name);
      dynamic_cast<LControl*>(field(AttributeEditor::kType))->SetValue(AttributeTypes::ItemOf(input.type));
      field(AttributeEditor::kDefault)->SetDescriptor(input.defaultValue);
      // The dialog brings itself in line before the user looks again.
      QTimer::singleShot(50, [input, this, field] {
        sequentialShown = field(AttributeEditor::kSequential)->IsVisible();
        dynamic_cast<LControl*>(field(AttributeEditor::kSequential))->SetValue(input.sequential ? 1 : 0);
        okEnabled = field(AttributeEditor::kOK)->IsEnabled();
        // A disabled OK cannot end the dialog: the user cancels.
        const PaneIDT end = input.confirm && okEnabled ? AttributeEditor::kOK : AttributeEditor::kCancel;
        dynamic_cast<LControl*>(field(end))->SimulateHotSpotClick();
      });
    });
    Press(panel, button);
  }
  // Types the name into the name field, replacing its text, as keys pressed there.
  static void TypeName(LWindow* dialog, const std::string& name) {
    QWidget* field = dialog->FindPaneByID(AttributeEditor::kName)->GetWidget();
    const auto key = [field](int code, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
      QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
      QCoreApplication::sendEvent(field, &press);
    };
    key(Qt::Key_A, {}, Qt::ControlModifier);
    key(Qt::Key_Backspace, {});
    for (const QChar c : QString::fromStdString(name)) key(0, QString(c));
  }
  std::vector<std::string> Rows() const {
    std::vector<std::string> rows;
    for (std::uint32_t row = 1; row <= list->CountRows(); ++row) rows.push_back(list->GetAttribute({row, 1})->Name());
    return rows;
  }
  Attribute* Defined(const std::string& name) const {
    Attribute* attribute = model->Attributes()->GetAttribute(name);
    return attribute->IsValid() && !attribute->IsHidden() ? attribute : nullptr;
  }

  AttributeView* palette = nullptr;
  UserAttributePane* panel = nullptr;
  CAttributeList* list = nullptr;
  bool sequentialShown = false;
  bool okEnabled = false;
};

TEST_F(UserAttributePaneTest, AnAttributeMadeInTheEditorIsListedAndOneUndoRemovesIt) {
  RunEditor(UserAttributePane::kNew, {"Effort", AttributeTypes::kNumber, "3", true});
  EXPECT_TRUE(sequentialShown);
  EXPECT_TRUE(okEnabled);
  Attribute* effort = Defined("Effort");
  ASSERT_NE(effort, nullptr);
  EXPECT_EQ(effort->GetType(), AttributeTypes::kNumber);
  EXPECT_TRUE(effort->IsSequential());
  EXPECT_THAT(Rows(), ElementsAre("Effort"));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(Defined("Effort"), nullptr);
  EXPECT_TRUE(Rows().empty());
  ASSERT_TRUE(Redo());
  EXPECT_THAT(Rows(), ElementsAre("Effort"));
}

TEST_F(UserAttributePaneTest, TheEditorHidesTheSequentialBoxButForNumbersAndDropsIt) {
  RunEditor(UserAttributePane::kNew, {"Mood", 0, "calm", true});
  EXPECT_FALSE(sequentialShown);
  ASSERT_NE(Defined("Mood"), nullptr);
  EXPECT_EQ(Defined("Mood")->GetDefaultValueAsString(), "calm");
  EXPECT_FALSE(Defined("Mood")->IsSequential());
}

TEST_F(UserAttributePaneTest, AnEmptyNameKeepsOKDisabledAndCancelPostsNothing) {
  RunEditor(UserAttributePane::kNew, {"", 0, "", false, false});
  EXPECT_FALSE(okEnabled);
  RunEditor(UserAttributePane::kNew, {"Never", 0, "x", false, false});
  EXPECT_TRUE(okEnabled);
  EXPECT_EQ(Defined("Never"), nullptr);
}

TEST_F(UserAttributePaneTest, TheChosenAttributesDefaultAndTypeChangeInPlaceAndAreSaved) {
  RunEditor(UserAttributePane::kNew, {"Mood", 0, "calm"});
  ASSERT_TRUE(list->Select(Defined("Mood")));
  EXPECT_EQ(panel->GetEditText(UserAttributePane::kDefault), "calm");
  EXPECT_TRUE(panel->GetControl(UserAttributePane::kApply)->IsEnabled());
  panel->SetEditText(UserAttributePane::kDefault, "sunny");
  Press(panel, UserAttributePane::kApply);
  EXPECT_EQ(Defined("Mood")->GetDefaultValueAsString(), "sunny");
  EXPECT_EQ(market->GetString("Mood"), "sunny");
  EXPECT_THAT(Saved(), HasSubstr("Name=\"Mood\""));
  EXPECT_THAT(Saved(), HasSubstr("default=\"sunny\""));
}

TEST_F(UserAttributePaneTest, ApplyIsOneUndoableEditThatConvertsTheNotesValuesAndMarksTheDocumentChanged) {
  RunEditor(UserAttributePane::kNew, {"Effort", 0, "1"});
  plans->Set("Effort", std::string("3"));
  ASSERT_TRUE(list->Select(Defined("Effort")));
  document->SetModified(false);
  panel->SelectPopupButtonChoice(UserAttributePane::kType, AttributeTypes::ItemOf(AttributeTypes::kNumber));
  panel->SetEditText(UserAttributePane::kDefault, "2");
  Press(panel, UserAttributePane::kApply);
  EXPECT_TRUE(document->IsModified());
  Attribute* effort = Defined("Effort");
  ASSERT_NE(effort, nullptr);
  EXPECT_EQ(effort->GetType(), AttributeTypes::kNumber);
  EXPECT_EQ(effort->GetDefaultValueAsString(), "2");
  EXPECT_EQ(plans->Get(effort)->AsNumber(), 3.0) << "the note's own value is a number now";
  EXPECT_EQ(market->GetString("Effort"), "2");

  ASSERT_TRUE(Undo());
  EXPECT_EQ(effort->GetType(), 0);
  EXPECT_EQ(effort->GetDefaultValueAsString(), "1");
  EXPECT_EQ(plans->Get(effort)->AsNumber(), std::nullopt) << "the note's own value is text again";
  EXPECT_EQ(plans->GetString("Effort"), "3");
}

// The other attribute's values would be lost on every note that has both.
TEST_F(UserAttributePaneTest, RenamingOntoANameAnotherAttributeHoldsIsRefusedWithAMessage) {
  RunEditor(UserAttributePane::kNew, {"Mood", 0, "calm"});
  RunEditor(UserAttributePane::kNew, {"Weather", 0, "fair"});
  plans->Set("Mood", std::string("stormy"));
  plans->Set("Weather", std::string("rain"));
  ASSERT_TRUE(list->Select(Defined("Mood")));
  bool stayed = false;
  WhenDialogShows([&stayed] {
    LWindow* dialog = ModalDialog();
    ASSERT_NE(dialog, nullptr);
    TypeName(dialog, "Weather");
    QTimer::singleShot(50, [dialog, &stayed] {
      dynamic_cast<LControl*>(dialog->FindPaneByID(AttributeEditor::kOK))->SimulateHotSpotClick();
      // Refused, the dialog is still there for another name; the user gives up.
      QTimer::singleShot(50, [dialog, &stayed] {
        stayed = ModalDialog() == dialog;
        if (stayed) dynamic_cast<LControl*>(dialog->FindPaneByID(AttributeEditor::kCancel))->SimulateHotSpotClick();
      });
    });
  });
  list->BroadcastMessage(msg_EditChosen, list);
  EXPECT_TRUE(stayed);
  EXPECT_THAT(dialogs_->Warnings(), testing::Contains(HasSubstr("\u201CWeather\u201D")));
  ASSERT_NE(Defined("Mood"), nullptr);
  EXPECT_EQ(plans->GetString("Mood"), "stormy");
  EXPECT_EQ(plans->GetString("Weather"), "rain");
}

TEST_F(UserAttributePaneTest, RenamingInTheEditorTakesTheNotesValuesAlong) {
  RunEditor(UserAttributePane::kNew, {"Mood", 0, "calm"});
  plans->Set("Mood", std::string("stormy"));
  ASSERT_TRUE(list->Select(Defined("Mood")));
  // The double click on the row is what opens the editor on the attribute.
  WhenDialogShows([] {
    LWindow* dialog = ModalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->FindPaneByID(AttributeEditor::kName)->GetDescriptor(), "Mood");
    TypeName(dialog, "Weather");
    QTimer::singleShot(50, [dialog] {
      dynamic_cast<LControl*>(dialog->FindPaneByID(AttributeEditor::kOK))->SimulateHotSpotClick();
    });
  });
  list->BroadcastMessage(msg_EditChosen, list);
  EXPECT_EQ(Defined("Mood"), nullptr);
  ASSERT_NE(Defined("Weather"), nullptr);
  EXPECT_EQ(plans->GetString("Weather"), "stormy");
  EXPECT_THAT(Rows(), ElementsAre("Weather"));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Mood"), "stormy");
}

TEST_F(UserAttributePaneTest, DeletingIsOneUndoableEditThatLeavesTheNotesValues) {
  RunEditor(UserAttributePane::kNew, {"Mood", 0, "calm"});
  plans->Set("Mood", std::string("stormy"));
  ASSERT_TRUE(list->Select(Defined("Mood")));
  Press(panel, UserAttributePane::kDelete);
  EXPECT_EQ(Defined("Mood"), nullptr);
  EXPECT_TRUE(Rows().empty());
  EXPECT_FALSE(panel->GetControl(UserAttributePane::kDelete)->IsEnabled());
  ASSERT_TRUE(Undo());
  ASSERT_NE(Defined("Mood"), nullptr);
  EXPECT_EQ(plans->GetString("Mood"), "stormy");
}

TEST_F(UserAttributePaneTest, DefaultOnlyModePostsTheAttributesOwnNameTypeAndFlag) {
  RunEditor(UserAttributePane::kNew, {"Effort", AttributeTypes::kNumber, "1", true});
  Attribute* effort = Defined("Effort");
  ASSERT_NE(effort, nullptr);
  WhenDialogShows([] {
    LWindow* dialog = ModalDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->FindPaneByID(AttributeEditor::kName)->IsEnabled());
    EXPECT_FALSE(dialog->FindPaneByID(AttributeEditor::kType)->IsEnabled());
    dialog->FindPaneByID(AttributeEditor::kName)->SetDescriptor("Other");
    dialog->FindPaneByID(AttributeEditor::kDefault)->SetDescriptor("5");
    dynamic_cast<LControl*>(dialog->FindPaneByID(AttributeEditor::kOK))->SimulateHotSpotClick();
  });
  AttributeEditor(model, effort, true).Edit(nullptr);
  EXPECT_EQ(effort->Name(), "Effort");
  EXPECT_EQ(effort->GetType(), AttributeTypes::kNumber);
  EXPECT_TRUE(effort->IsSequential());
  EXPECT_EQ(effort->GetDefaultValueAsString(), "5");
}

TEST_F(UserAttributePaneTest, AnAttributeDraggedFromAnotherDocumentsListIsDefinedHereByOneEdit) {
  TovraDoc* other = TovraDoc::Create(&application);
  other->Testing(true);
  Hypertext* elsewhere = other->GetHypertext();
  elsewhere->PostAction(std::make_unique<CreateAttributeAction>(elsewhere, "Effort", AttributeTypes::kNumber, false, "3"));
  other->ProcessCommand(cmd_Attributes);
  AttributeView* otherPalette = nullptr;
  for (LWindow* window : UDesktop::GetWindows()) {
    auto* found = dynamic_cast<AttributeView*>(window);
    if (found != nullptr && found->GetHypertext() == elsewhere) otherPalette = found;
  }
  ASSERT_NE(otherPalette, nullptr);
  auto* otherList = ShowTab<UserAttributePane>(otherPalette, 1)->Get<CAttributeList>(UserAttributePane::kList);
  ASSERT_EQ(otherList->CountRows(), 1u);

  bool taken = false;
  const auto carried = palette_drags::DragFrom([&] { Click(otherPalette, palette_drags::RowPoint(*otherList, 1)); },
                                               [&](const QMimeData& data) { return taken = palette_drags::DropOwn(*list, data); });
  ASSERT_NE(carried, nullptr) << "the press that moved away dragged the row";
  EXPECT_TRUE(taken);
  const Attribute* effort = model->Attributes()->GetAttribute("Effort");
  ASSERT_TRUE(effort->IsValid());
  EXPECT_NE(effort, elsewhere->Attributes()->GetAttribute("Effort")) << "a definition of its own";
  EXPECT_EQ(effort->GetType(), AttributeTypes::kNumber);
  EXPECT_EQ(effort->GetDefaultValueAsString(), "3");
  EXPECT_EQ(list->CountRows(), 1u);

  // This document's own definition is refused, dragged from its own list.
  bool ownTaken = true;
  palette_drags::DragFrom([&] { Click(palette, palette_drags::RowPoint(*list, 1)); },
                          [&](const QMimeData& data) { return ownTaken = palette_drags::DropOwn(*list, data); });
  EXPECT_FALSE(ownTaken);

  ASSERT_TRUE(Undo());
  EXPECT_FALSE(model->Attributes()->GetAttribute("Effort")->IsValid());
  EXPECT_EQ(list->CountRows(), 0u);
  delete other;
}

}  // namespace
