// The window's name editor over the map pane: a note's name edited in place,
// typed as the user types, committed as an undoable rename, given up with
// Escape or by cancelling, a new note left without a name taken away again,
// and a name split in two; the map stays still while the editor is open and
// lays out again once it closes, however it closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <string>

#include "framework/InputMethodEvents.h"
#include "framework/commanders/Commands.h"
#include "textwindow/Editor.h"
#include "views/map/MapPaneTest.h"

namespace map_pane_test {
namespace {

class MapNameEditingTest : public MapPaneTest {
 protected:
  MapNameEditingTest() {
    editor = new Editor(Info(MapPane::editorPaneID, SRect(0, 0, 100, 20), view), SViewInfo{},
                        STextViewInfo{}, view);
    editor->Hide();
    editor->FinishCreate();
    pane->SetEditor(editor);
  }

  // Opens the editor on the note's name as a held press would.
  void EditName(Node* note) {
    pane->Select(note, false, false);
    pane->EditInPlace();
    ASSERT_EQ(editor->Current(), note);
  }
  void Press(int key, const QString& text = {}, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Type(view, key, text, modifiers);
  }
  void TypeOver(const std::string& text) {
    editor->Select(0, -1);
    for (const char c : text) Press(Qt::Key_A, QString(QChar(c)));
  }
  void Undo() { ASSERT_TRUE(document->ProcessCommand(cmd_Undo)); }
  bool LayoutEnabled() const { return model->GetLayoutIsEnabled(); }

  Editor* editor;
};

TEST_F(MapNameEditingTest, ANameTypedOverTheTitleIsCommittedByReturnAndUndone) {
  EditName(alpha);
  EXPECT_TRUE(editor->IsVisible());
  EXPECT_EQ(editor->Get(), "Alpha");
  EXPECT_FALSE(LayoutEnabled());
  // The editor lies over the note's title.
  const SRect title = Record(alpha).titleRect;
  EXPECT_TRUE(Record(alpha).frame.Contains(editor->Bounds())) << editor->Bounds().ToString();
  EXPECT_LE(std::abs(editor->Bounds().Top() - title.Top()), 4);

  TypeOver("Omega");
  EXPECT_EQ(editor->Get(), "Omega");
  EXPECT_EQ(alpha->GetString("Name"), "Alpha");
  Press(Qt::Key_Return, "\r");
  EXPECT_EQ(alpha->GetString("Name"), "Omega");
  EXPECT_EQ(editor->Current(), nullptr);
  EXPECT_FALSE(editor->IsVisible());
  EXPECT_TRUE(LayoutEnabled());
  EXPECT_TRUE(pane->IsTarget());

  Undo();
  EXPECT_EQ(alpha->GetString("Name"), "Alpha");
}

TEST_F(MapNameEditingTest, GivingUpTheEditLeavesTheNameAndLaysOutWhatChangedMeanwhile) {
  struct Case {
    const char* how;
    bool escape;
  };
  for (const Case& c : {Case{"Escape", true}, Case{"cancel", false}}) {
    EditName(alpha);
    TypeOver("Changed");
    const SRect before = Record(beta).frame;
    // A change while the editor is open waits for it to close.
    beta->SetDouble("Xpos", 12);
    pane->Layout(false);
    EXPECT_EQ(Record(beta).frame, before) << c.how;
    if (c.escape) {
      Press(Qt::Key_Escape, "\x1b");
    } else {
      pane->CancelEditor();
    }
    EXPECT_EQ(alpha->GetString("Name"), "Alpha") << c.how;
    EXPECT_EQ(editor->Current(), nullptr) << c.how;
    EXPECT_TRUE(LayoutEnabled()) << c.how;
    EXPECT_EQ(Record(beta).frame.Left() - before.Left(), 4 * 36) << c.how;
    beta->SetDouble("Xpos", 8);
    pane->Layout(false);
  }
}

TEST_F(MapNameEditingTest, ANewNoteLeftWithoutANameGoesAndItsElderSiblingIsSelected) {
  Node* fresh = model->MakeNode("", root, gamma, 20, 20);
  Node* withText = model->MakeNode("", root, fresh, 20, 25);
  withText->SetText("kept for its text");
  pane->Layout(false);

  EditName(withText);
  Press(Qt::Key_Return, "\r");
  EXPECT_FALSE(withText->IsHidden());

  EditName(fresh);
  Press(Qt::Key_Return, "\r");
  EXPECT_TRUE(fresh->IsHidden());
  EXPECT_EQ(Selected(), std::vector<Node*>{gamma});
  Undo();
  EXPECT_FALSE(fresh->IsHidden());
}

TEST_F(MapNameEditingTest, ControlReturnSplitsTheNameAtTheCaret) {
  alpha->SetName("First Second");
  pane->Layout(false);
  EditName(alpha);
  editor->Select(0, 0);
  Press(Qt::Key_Return, "\r", Qt::MetaModifier);
  EXPECT_EQ(alpha->GetString("Name"), "First Second");
  EXPECT_EQ(editor->Current(), nullptr);

  EditName(alpha);
  editor->Select(6, 6);
  Press(Qt::Key_Return, "\r", Qt::MetaModifier);
  EXPECT_EQ(alpha->GetString("Name"), "First");
  EXPECT_TRUE(LayoutEnabled());
}

TEST_F(MapNameEditingTest, UndoingASplitGivesTheNoteItsWholeNameBack) {
  alpha->SetName("First Second");
  pane->Layout(false);
  EditName(alpha);
  editor->Select(6, 6);
  Press(Qt::Key_Return, "\r", Qt::MetaModifier);
  ASSERT_EQ(alpha->GetString("Name"), "First");
  Undo();
  EXPECT_EQ(alpha->GetString("Name"), "First Second");
}

TEST_F(MapNameEditingTest, NoEditorOpensWhereEditingInPlaceIsOffOrTheTitleIsTooShort) {
  Preferences().inPlaceEditing = false;
  pane->Select(alpha, false, false);
  pane->EditInPlace();
  EXPECT_EQ(editor->Current(), nullptr);
  Preferences().inPlaceEditing = true;

  Record(alpha).titleRect.SetBottom(Record(alpha).titleRect.Top() + 8);
  pane->EditInPlace();
  EXPECT_EQ(editor->Current(), nullptr);
  EXPECT_TRUE(LayoutEnabled());
}

// A name typed through an input method (an accent, then a CJK word picked
// from its candidates) goes to the editor with the keyboard focus and is
// committed and undone as a typed name is.
TEST_F(MapNameEditingTest, ANameComposedThroughAnInputMethodIsCommittedAndUndone) {
  EditName(alpha);
  editor->Select(0, -1);
  QWidget* focus = view->GetMacWindow()->focusWidget();
  ASSERT_EQ(focus, editor->GetWidget());
  EXPECT_TRUE(AskInputMethodQuery(focus, Qt::ImEnabled).toBool());

  SendInputMethodEvent(focus, Composing(QStringLiteral("\u00B4")));
  EXPECT_TRUE(editor->InlineSession());
  SendInputMethodEvent(focus, Committing(QStringLiteral("\u00E9")));
  SendInputMethodEvent(focus, Composing(QStringLiteral("\u304B\u3093")));
  SendInputMethodEvent(focus, Composing(QStringLiteral("\u6F22\u5B57")));
  EXPECT_EQ(editor->Get(), "\u00E9");
  SendInputMethodEvent(focus, Committing(QStringLiteral("\u6F22\u5B57")));
  EXPECT_EQ(editor->Get(), "\u00E9\u6F22\u5B57");
  EXPECT_EQ(alpha->GetString("Name"), "Alpha");

  Press(Qt::Key_Return, "\r");
  EXPECT_EQ(alpha->GetString("Name"), "\u00E9\u6F22\u5B57");
  Undo();
  EXPECT_EQ(alpha->GetString("Name"), "Alpha");
}

}  // namespace
}  // namespace map_pane_test
