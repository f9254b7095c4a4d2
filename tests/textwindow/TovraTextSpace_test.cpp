/*
 * Tests a note's text window as a whole: its opening and restoring, its layout, title, key
 * attributes, links, buttons and drops. A test usually prepares a note or the document's
 * preferences, opens the window, drives it by calls, messages or simulated events, and reads the
 * result from the panes as well as from the note. The preparation comes first because the window
 * takes up the note's state as it opens; some later changes to the note need a call such as
 * EnableWebButton before the panes are checked. Changes to the note are followed through Undo and
 * Redo and, in several tests, into the saved document.
 */
#include "textwindow/TovraTextSpace.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QMimeData>

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QImage>
#include <QMouseEvent>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <QWidget>

#include "actions/edits/notes/NodeDeleteAction.h"
#include "actions/menus/ColorMenu.h"
#include "actions/menus/StyleMenu.h"
#include "document/DocumentViewWindows.h"
#include "document/DocumentWindows.h"
#include "document/ViewFactory.h"
#include "document/ViewWindows.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/SMacMenu.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LBevelButton.h"
#include "framework/controls/LPopupButton.h"
#include "framework/windows/LWindow.h"
#include "framework/windows/Window.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/History.h"
#include "views/CommandPolicy.h"
#include "views/DocumentViewMaker.h"
#include "support/ScopedInstall.h"
#include "model/attributes/Attribute.h"
#include "model/content/Content.h"
#include "support/FakeClock.h"
#include "support/MovieFiles.h"
#include "support/ScriptedMouse.h"
#include "textwindow/NoteWindowBase.h"
#include "views/Linkable.h"
#include "foundation/files/SFile.h"
#include "textwindow/FileButton.h"
#include "textwindow/TextSidebar.h"
#include "textwindow/TovraTitlePane.h"
#include "views/drag/Drag.h"
#include "views/drag/DragReference.h"
#include "views/text/QnsWTextView.h"
#include "model/content/CAppleScript.h"
#include "model/content/ScriptingPolicy.h"
#include "model/content/SoundPolicy.h"
#include "model/content/USound.h"
#include "textwindow/ScriptButton.h"
#include "textwindow/SoundButton.h"
#include <QUrl>

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Gives the note plans four key attributes. The row numbers used in the tests follow from this
// order: Badge is row 1, Checked row 2, URL row 3 and Color row 4.
class NoteWindowTest : public NoteWindowBase {
 protected:
  NoteWindowTest() {
    plans->Set("KeyAttributes", std::string("Badge;Checked;URL;Color"));
    // Setting up the attributes counts as preparation, so the document starts each test
    // unmodified.
    document->SetModified(false);
  }
  static SRect FrameOf(const LPane* pane) {
    SRect frame;
    // Port coordinates give the frames of all panes one common origin, so panes with different
    // parents can be compared directly.
    pane->CalcPortFrameRect(frame);
    return frame;
  }
  AttributeListTable* Table(TovraTextSpace* window) { return window->GetAttributeListTable(); }
  // Column 2 holds the value and its editor, column 1 the attribute's name; rows count from 1. The
  // table is asked anew on each call, so the answer follows the rows as they stand after a
  // reordering.
  InPlaceValueEditor* EditorOf(TovraTextSpace* window, std::uint32_t row) {
    return Table(window)->GetEditPane({row, 2});
  }
};

TEST_F(NoteWindowTest, TheDocumentOpensTheNoteWindowForTheTextKindAndEachOpeningCountsAReading) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->GetParentNode(), plans);
  EXPECT_EQ(window->GetType(), 5);
  EXPECT_EQ(window->GetQnsWTextView()->GetText(), "The plans");
  EXPECT_EQ(window->WindowTitle(), "Plans");
  EXPECT_EQ(plans->GetLong("ReadCount"), 1);
  // Going to the note that is already shown counts as a reading too: one for the opening and two
  // for these calls make the 3 expected below.
  window->GoTo(plans, 0, false);
  window->GoTo(plans, 0, false);
  EXPECT_EQ(plans->GetLong("ReadCount"), 3);
  EXPECT_EQ(window->KeyAttributeCount(), 4u);
  EXPECT_THAT(std::vector<std::string>({Table(window)->Get({1, 1}), Table(window)->Get({4, 1})}),
              ElementsAre("Badge", "Color"));
}

// A window saved with the document comes back showing its note laid out
// once, as a window opened on the note does: restoring its place and state
// lays the text out no second time, for a long note's layout is the most of
// the window's opening.
TEST_F(NoteWindowTest, ARestoredWindowLaysItsNoteOutOnce) {
  const std::string rtf = "{\\rtf1\\ansi{\\fonttbl{\\f0 Serif;}}\\b The\\b0  plans}";
  plans->GetContent().SetRTF(rtf);
  // Market gets the same text and the same RTF as plans, so that its window, opened in the
  // ordinary way, can serve as the measure for the restored one.
  market->SetText("The plans");
  market->GetContent().SetRTF(rtf);
  auto* opened = dynamic_cast<TovraTextSpace*>(document->ViewFactory(TextSpace::kKind, market, true));
  ASSERT_NE(opened, nullptr);

  SavedWindow saved;
  saved.note = plans;
  saved.kind = ViewFactory::GetKind(TextSpace::kKind);
  saved.frame = SRect(120, 140, 620, 540);
  ASSERT_TRUE(DocumentViewWindows(*document).RestoreWindow(saved));
  auto* restored = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, plans));
  ASSERT_NE(restored, nullptr);
  EXPECT_EQ(restored->GetQnsWTextView()->GetText(), "The plans");
  // Both views hold equal text, so a higher count in the restored one would mean that restoring
  // touched its text more often than opening does.
  EXPECT_EQ(restored->GetQnsWTextView()->GetModCount(), opened->GetQnsWTextView()->GetModCount());
}

// Restored at a width of its own, a window lays its note out once, at that
// width, whatever the note's shape (many looks in one long word, many short
// runs, many paragraphs of hanging indents): its lines are those of the same
// note opened first and given that width after.
TEST_F(NoteWindowTest, ARestoredWindowLaysItsNoteOutOnceAtTheWidthItIsPlacedAt) {
  // Builds a document of count characters without a space, each preceded by the next format switch
  // in turn. With the switches \f0 and \f1 it begins "\f0 x\f1 y\f0 x", so the whole text is one
  // word whose look changes at every letter.
  const auto switched = [](const std::string& fonts, int count, const std::vector<std::string>& switches) {
    std::string rtf = "{\\rtf1\\ansi{\\fonttbl" + fonts + "}{\\colortbl;\\red255\\green255\\blue0;}\n";
    for (int i = 0; i < count; ++i) rtf += switches[std::size_t(i) % switches.size()] + (i % 2 == 0 ? "x" : "y");
    return rtf + "}";
  };
  std::string indents = "{\\rtf1\\ansi{\\fonttbl{\\f0 Serif;}}\n";
  // The first line is indented by 720 - 360 = 360 twips and the lines wrapped after it by 720,
  // which gives the hanging indent.
  for (int i = 0; i < 300; ++i) indents += "\\pard\\fi-360\\li720 \\bullet\\tab item " + std::to_string(i) + " of a list\\par\n";
  const std::vector<std::pair<std::string, std::string>> shapes = {
      {"fonts", switched("{\\f0 " + std::string(2000, 'N') + ";}{\\f1 Serif;}", 3000, {"\\f0 ", "\\f1 "})},
      {"mixed", switched("{\\f0 Serif;}", 3000, {"\\b ", "\\i ", "\\ul ", "\\highlight1 ", "\\strike ", "\\fs30 ", "\\plain "})},
      {"indents", indents + "}"}};
  // This frame is 420 wide and 400 high. The restored window gets it as part of its saved state,
  // the opened one by a move and a resize afterwards.
  const SRect frame(120, 140, 540, 540);
  for (const auto& [shape, rtf] : shapes) {
    SCOPED_TRACE(shape);
    // Two notes of equal content are needed for each shape, because one is shown by a restored
    // window and the other by a window opened normally.
    Node* restoredNote = model->MakeNode("Restored " + shape, desk, nullptr, 0, 0);
    Node* openedNote = model->MakeNode("Opened " + shape, desk, nullptr, 0, 0);
    for (Node* note : {restoredNote, openedNote}) {
      note->SetText("placeholder");
      note->GetContent().SetRTF(rtf);
    }
    SavedWindow saved;
    saved.note = restoredNote;
    saved.kind = ViewFactory::GetKind(TextSpace::kKind);
    saved.frame = frame;
    ASSERT_TRUE(DocumentViewWindows(*document).RestoreWindow(saved));
    auto* restored = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, restoredNote));
    auto* opened = dynamic_cast<TovraTextSpace*>(document->ViewFactory(TextSpace::kKind, openedNote, true));
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(opened, nullptr);
    opened->GetWindow()->MoveWindowTo(frame.Left(), frame.Top());
    opened->GetWindow()->ResizeWindowTo(frame.Width(), frame.Height());
    TextEngine& laid = *restored->GetQnsWTextView()->GetWEHandle();
    TextEngine& fresh = *opened->GetQnsWTextView()->GetWEHandle();
    // The restored window must know its width before it lays the text out; laying out at a default
    // width first would make this 2 or more. The other window does just that, as the next check
    // confirms, and still has to arrive at the same lines.
    EXPECT_EQ(laid.WholeLayouts(), 1);
    EXPECT_GT(fresh.WholeLayouts(), 1) << "the window opened was not given a width of its own";
    ASSERT_EQ(laid.GetTextLength(), fresh.GetTextLength());
    ASSERT_EQ(laid.GetDestRect(), fresh.GetDestRect());
    ASSERT_EQ(laid.CountLines(), fresh.CountLines());
    ASSERT_EQ(laid.CountRuns(), fresh.CountRuns());
    // The counts were asserted to be equal above, so one index is valid in both engines, here for
    // the runs and below for the lines.
    for (std::int32_t run = 0; run < laid.CountRuns(); ++run) {
      std::int32_t start = 0, end = 0, freshStart = 0, freshEnd = 0;
      laid.GetRunRange(run, start, end);
      fresh.GetRunRange(run, freshStart, freshEnd);
      ASSERT_EQ(std::pair(start, end), std::pair(freshStart, freshEnd)) << "run " << run;
    }
    for (std::int32_t line = 0; line < laid.CountLines(); ++line) {
      std::int32_t start = 0, end = 0, freshStart = 0, freshEnd = 0;
      laid.GetLineRange(line, start, end);
      fresh.GetLineRange(line, freshStart, freshEnd);
      ASSERT_EQ(std::pair(start, end), std::pair(freshStart, freshEnd)) << "line " << line;
    }
  }
}

TEST_F(NoteWindowTest, TheStyleMenuWithItsColourSubmenuIsUpOnlyWithTheWindow) {
  // The bar has to exist before AddMenus is called and while FromMenuBar looks the menus up by
  // their numbers.
  LMenuBar bar;
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  const auto inBar = [](ResIDT id) { return SMacMenu::FromMenuBar(id) != nullptr; };
  window->AddMenus();
  EXPECT_TRUE(inBar(StyleMenu::kMenuID));
  EXPECT_TRUE(inBar(ColorMenu::kMenuID));
  const std::unique_ptr<SMenu> style = SMacMenu::FromMenuBar(StyleMenu::kMenuID);
  ASSERT_NE(style, nullptr);
  // The colour submenu hangs from the last item of the Style menu, so an item added after it would
  // break this lookup.
  const QList<QAction*> items = static_cast<SMacMenu&>(*style).GetHandle()->actions();
  ASSERT_FALSE(items.isEmpty());
  EXPECT_NE(items.last()->menu(), nullptr) << "the Color item has no submenu";
  window->RemoveMenus();
  EXPECT_FALSE(inBar(StyleMenu::kMenuID));
  EXPECT_FALSE(inBar(ColorMenu::kMenuID));
}

TEST_F(NoteWindowTest, TheTitleIsEditedInPlaceAndReturnRenamesTheNoteAsOneUndoableStep) {
  // The strip is set to show before the window opens, since the test goes on to edit in it and
  // asserts that it is visible.
  plans->SetBoolean("ShowTitle", true);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* title = dynamic_cast<TovraTitlePane*>(window->GetTitlePane());
  ASSERT_NE(title, nullptr);
  ASSERT_TRUE(title->IsVisible());
  title->Edit();
  ASSERT_TRUE(title->IsEditing());
  title->Select(0, -1);
  // The key code is the same for each letter; the text passed with it decides what is typed. As
  // the whole name is selected, the first letter replaces it.
  for (const char c : std::string("Goals")) Type(window, Qt::Key_A, QString(QChar(c)));
  Type(window, Qt::Key_Return, "\r");
  EXPECT_EQ(plans->Name(), "Goals");
  EXPECT_EQ(window->WindowTitle(), "Goals");
  EXPECT_TRUE(window->GetQnsWTextView()->IsTarget()) << "Return gives the keyboard back to the text";
  // A single undo brings the old name back, although five letters and Return were typed.
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->Name(), "Plans");
  ASSERT_TRUE(Redo());
  EXPECT_THAT(Saved(), HasSubstr("Goals"));
}

TEST_F(NoteWindowTest, KeyAttributesOfEachTypeAreEditedUndoablyAndSaved) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  EditorOf(window, 1)->StartEditing();
  Type(EditorOf(window, 1)->GetHost(), "Quince");
  Key(EditorOf(window, 1)->GetHost(), Qt::Key_Tab);  // commits and moves on to URL
  ASSERT_TRUE(EditorOf(window, 3)->IsActive());
  Type(EditorOf(window, 3)->GetHost(), "https://example.org/plans");
  Key(EditorOf(window, 3)->GetHost(), Qt::Key_Return);
  // A click on the check box is an edit complete in itself, with no Return or Tab to commit it.
  EditorOf(window, 2)->GetCheckBox()->SimulateHotSpotClick();
  EditorOf(window, 4)->StartEditing();
  Type(EditorOf(window, 4)->GetHost(), "#00ff00");
  Key(EditorOf(window, 4)->GetHost(), Qt::Key_Return);

  EXPECT_EQ(plans->GetString("Badge"), "Quince");
  EXPECT_EQ(plans->GetString("URL"), "https://example.org/plans");
  EXPECT_TRUE(plans->GetBoolean("Checked"));
  EXPECT_EQ(plans->GetColor("Color"), PColor(0, 0xFFFF, 0));

  // The four commits made four steps: Badge, URL, Checked and Color. That nothing can be undone
  // afterwards shows that opening the editors and moving between them added no steps of their own.
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(Undo()) << step;
  EXPECT_FALSE(CanUndo());
  EXPECT_EQ(plans->GetString("Badge"), "Apple");
  EXPECT_EQ(plans->GetString("URL"), "");
  EXPECT_FALSE(plans->GetBoolean("Checked"));
  EXPECT_EQ(Table(window)->Get({1, 2}), "Apple") << "the table shows the value again";
  for (int step = 0; step < 4; ++step) ASSERT_TRUE(Redo()) << step;
  const std::string saved = Saved();  // saving empties the undo stack
  for (const char* value : {"Quince", "https://example.org/plans", "#00ff00"})
    EXPECT_THAT(saved, HasSubstr(value));
}

TEST_F(NoteWindowTest, TheTextGoesBackIntoTheNoteAndTheSavedDocument) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  QnsWTextView* text = window->GetQnsWTextView();
  LCommander::SwitchTarget(text);
  // An empty selection at the text's length puts the insertion point at the end, so the typed
  // letters follow "The plans".
  text->SetTextSelection(text->GetTextLength(), text->GetTextLength());
  // Each code point goes in as one key event, so "ü" arrives as a single character; the note and
  // the saved document are then compared in UTF-8.
  for (const char32_t c : std::u32string(U" für später")) {
    EventRecord key;
    key.what = EventRecord::kKeyDown;
    key.character = c;
    text->HandleKeyPress(key);
  }
  EXPECT_TRUE(window->IsEdited());
  // Until this call the typed text is held by the window, which reports itself as edited; Inscribe
  // writes it into the note.
  window->Inscribe();
  EXPECT_EQ(plans->GetText(), "The plans für später");
  EXPECT_THAT(Saved(), HasSubstr("The plans für später"));
}

TEST_F(NoteWindowTest, DraggingAKeyAttributeWithinTheTableReordersThem) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  // Rows are 18 high, so y = 18 * 3 + 12 = 66 falls into the fourth row (54 to 72), below its
  // middle at 63. The drop place is therefore after Color. It has to be set before DoAccept, which
  // takes just the attribute's name.
  Table(window)->InsideDropArea(SPoint(10, 18 * 3 + 12));  // lower half of the last row
  ASSERT_TRUE(Table(window)->DoAccept("Badge"));
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Checked;URL;Color;Badge");
  EXPECT_EQ(Table(window)->Get({4, 1}), "Badge");
  // The editor has to move along with the name; otherwise row 4 would show Badge but edit Color.
  EXPECT_EQ(EditorOf(window, 4)->GetAttribute()->Name(), "Badge");
}

// An attribute dragged from a list onto the note's text becomes the last key
// attribute, through the window's table; the text stays as it was.
TEST_F(NoteWindowTest, AnAttributeDroppedOnTheTextBecomesAKeyAttribute) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  QnsWTextView* text = window->GetQnsWTextView();
  QMimeData data;
  data.setData("application/x-lorrimond-Satr", "-");
  data.setData("application/x-lorrimond-Satt", "Width");
  DragReference drag;
  drag.data = &data;
  drag.attributes = Drag::kInsideSenderApplication;
  // Width is not yet a key attribute of the note, so accepting the drop appends it after Color
  // instead of moving an existing entry.
  ASSERT_TRUE(text->DragIsAcceptable(drag));
  ASSERT_TRUE(text->DoDragReceive(drag));
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Badge;Checked;URL;Color;Width");
  EXPECT_EQ(text->Text(), "The plans");
}

// The parts of the window for a window of the given content size: title,
// sidebar, key-attribute table and text area, as the layout computes them.
struct Layout {
  SRect title, sidebar, table, text;
};

TEST_F(NoteWindowTest, ThePartsAreLaidOutByTheTitleSizeTheSidebarAndTheKeyAttributes) {
  plans->SetBoolean("ShowTitle", true);
  plans->SetBoolean("TextSidebar", true);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  const long titleSize = window->GetPreferences()->GetLong("TitleSize");
  // The title strip is 12 pixels high for each step of the title size, plus 12: a size of 3 gives
  // 48. The four key attributes take 18 pixels each, 72 in all.
  const std::int32_t h = std::int32_t(titleSize) * 12 + 12;
  const std::int32_t rows = 4 * 18;
  // Both widths leave room for the sidebar, which is 200 wide. With a strip of 48, the window of
  // 600 by 440 has its table at (200, 48, 600, 120) and its text at (200, 120, 600, 440).
  for (const auto& [width, height] : {std::pair{600, 440}, std::pair{800, 300}}) {
    SCOPED_TRACE(width);
    window->ResizeWindowTo(width, height);
    const Layout expected{SRect(0, 0, width, h), SRect(0, h, 200, height),
                          SRect(200, h, width, h + rows), SRect(200, h + rows, width, height)};
    EXPECT_EQ(FrameOf(window->GetTitlePane()->View()), expected.title);
    EXPECT_EQ(FrameOf(window->GetSidebar()), expected.sidebar);
    EXPECT_EQ(FrameOf(window->GetAttributeListTable()), expected.table);
    EXPECT_EQ(FrameOf(window->GetTextArea()), expected.text);
  }
  // The tool items work as switches: 1 for the key attributes, 2 for the sidebar and 3 for the
  // title. With the table hidden the text moves up to h, and with the title hidden as well to 0.
  window->ToolButton(1);  // hide the key attributes: the text starts under the title
  EXPECT_EQ(FrameOf(window->GetTextArea()).Top(), h);
  window->ToolButton(3);  // hide the title
  EXPECT_EQ(FrameOf(window->GetTextArea()).Top(), 0);
  EXPECT_FALSE(plans->GetBoolean("ShowTitle"));
}

TEST_F(NoteWindowTest, ANarrowWindowHasNoSidebarAndTheNoteRemembersIt) {
  plans->SetBoolean("TextSidebar", true);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  ASSERT_TRUE(window->SidebarVisible());
  // The sidebar needs a window at least 450 wide, so 449 is the widest that must lose it. Losing
  // it is also written into the note's TextSidebar, not just applied to the panes.
  window->ResizeWindowTo(449, 400);
  EXPECT_FALSE(window->SidebarVisible());
  EXPECT_FALSE(plans->GetBoolean("TextSidebar"));
  // The variables start with values other than those expected, so the checks on enabled and name
  // can't pass unless FindCommandStatus sets them.
  bool enabled = true, usesMark = false;
  std::uint16_t mark = 0;
  std::string name;
  window->FindCommandStatus(cmd_ToggleSidebar, enabled, usesMark, mark, name);
  EXPECT_FALSE(enabled);
  EXPECT_EQ(name, "Too narrow for sidebar");
  window->ToolButton(2);
  EXPECT_FALSE(window->SidebarVisible());

  window->ResizeWindowTo(300, 400);
  // Unlike the tool item above, which leaves a narrow window as it is, ToggleSidebar widens it
  // from 300 to the 450 the sidebar needs and then shows the sidebar.
  window->ToggleSidebar();  // widens the window
  EXPECT_EQ(window->GetFrame().Width(), 450);
  EXPECT_TRUE(window->SidebarVisible());
  EXPECT_TRUE(plans->GetBoolean("TextSidebar"));
}

// The sidebar button stands beside a hidden sidebar, over the text's corner
// rather than in a strip of its own, and brings it back; in a
// window too narrow for the sidebar it takes no clicks until the window is
// made wide enough again. Command 1553 brings it back too.
TEST_F(NoteWindowTest, AHiddenSidebarComesBackFromItsButtonAndItsCommand) {
  plans->SetBoolean("TextSidebar", true);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  window->ResizeWindowTo(600, 400);
  auto* button = dynamic_cast<LBevelButton*>(window->FindPaneByID(TovraTextSpace::kSidebarButton));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->IsVisible()) << "the sidebar shows";

  window->ToolButton(2);
  ASSERT_FALSE(window->SidebarVisible());
  EXPECT_TRUE(button->IsVisible());
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_EQ(FrameOf(button).Left(), 0);
  EXPECT_EQ(FrameOf(window->GetTextArea()).Left(), 0) << "the button took a strip of its own";
  button->SimulateHotSpotClick();
  EXPECT_TRUE(window->SidebarVisible());
  EXPECT_TRUE(plans->GetBoolean("TextSidebar"));
  EXPECT_FALSE(button->IsVisible());
  EXPECT_EQ(FrameOf(window->GetTextArea()).Left(), TovraTextSpace::kSidebarWidth);

  window->ResizeWindowTo(449, 400);
  ASSERT_FALSE(window->SidebarVisible());
  EXPECT_TRUE(button->IsVisible());
  EXPECT_FALSE(button->IsEnabled()) << "too narrow";
  // Growing past the limit enables the button again but does not bring the sidebar back, because
  // narrowing the window had turned it off in the note as well.
  window->ResizeWindowTo(500, 400);
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_FALSE(window->SidebarVisible()) << "widening alone leaves it hidden";
  button->SimulateHotSpotClick();
  EXPECT_TRUE(window->SidebarVisible());

  ASSERT_TRUE(window->ProcessCommand(cmd_ToggleSidebar));
  EXPECT_FALSE(window->SidebarVisible());
  ASSERT_TRUE(window->ProcessCommand(cmd_ToggleSidebar));
  EXPECT_TRUE(window->SidebarVisible());
  // The value follows the sidebar even when a command switched it: 1 while the sidebar shows,
  // although the button itself is hidden then.
  EXPECT_EQ(button->GetValue(), 1);
}

// One window goes from note to note; each note brings it back where it stood
// while the note was shown.
TEST_F(NoteWindowTest, EachNoteRemembersWhereItsWindowStoodWhileThePreferenceIsOn) {
  // With this preference off, GoTo shows the next note in the same window, which is what lets one
  // window carry a place for each note.
  document->GetPreferences().keepWindowsOpen = false;
  const SRect place(120, 90, 520, 390);
  const SRect elsewhere(60, 60, 460, 360);
  ASSERT_NE(elsewhere, place);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  for (const bool remember : {true, false}) {
    document->GetPreferences().rememberWindowPositions = remember;
    // Clears the place kept in the first pass. Left in the note, it would make the check for an
    // empty rectangle fail in the second pass, where the preference is off.
    plans->SetWindowPosition(SRect());
    window->DoSetBounds(place);
    window->Inscribe();
    EXPECT_EQ(plans->GetWindowPosition(), remember ? window->GetScaledWindowPlace() : SRect())
        << remember;
    window->GoTo(draft, 0, false);
    ASSERT_EQ(window->GetParentNode(), draft);
    // The window is moved away while draft is shown. Coming back to plans must then move it to
    // place if the preference is on, and must leave it at elsewhere if it is off.
    window->DoSetBounds(elsewhere);
    window->GoTo(plans, 0, false);
    ASSERT_EQ(window->GetParentNode(), plans);
    SRect bounds;
    window->GetGlobalBounds(bounds);
    EXPECT_EQ(bounds == place, remember) << remember;
  }
}

// A window that takes every link dropped on it and keeps the record.
class LinkTarget : public LWindow, public Linkable {
 public:
  explicit LinkTarget(const SRect& bounds) : LWindow(Info(bounds), nullptr) {}
  bool TrackingLink(SPoint, const LinkRecord&) override { return true; }
  // Keeps a copy of the record, so the tests can read it after the drag has ended.
  void MakeLink(SPoint, LinkRecord& record) override { made.push_back(record); }
  std::vector<LinkRecord> made;

 private:
  // Static because it is called to build the argument of the LWindow constructor, before any
  // member of this class exists.
  static SWindowInfo Info(const SRect& bounds) {
    SWindowInfo info;
    info.title = "target";
    info.bounds = bounds;
    return info;
  }
};

TEST_F(NoteWindowTest, ALinkIsDraggedFromTheSelectedTextOrFromTheWholeNote) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  window->DoSetBounds(SRect(20, 40, 420, 340));
  LinkTarget target(SRect(600, 400, 700, 500));
  target.Show();
  target.Select();
  ScriptedMouseScope mouse;
  FakeClockScope clock{STime(0)};
  // Each look at the scripted mouse moves the fake clock on by one tick, so code that watches the
  // mouse sees time pass without the test having to wait.
  mouse.Mouse().OnLook([&clock] { clock.Clock().AdvanceTicks(1); });
  struct Case {
    long start, length;
    std::int32_t sourceStart, sourceLength;
  };
  // Five characters selected from 4 give a link with that very range. Without a selection the link
  // belongs to the whole note, which the record expresses as start -1 and length 0.
  for (const Case& each : {Case{4, 5, 4, 5}, Case{0, 0, -1, 0}}) {
    target.made.clear();
    window->SelectText(each.start, each.length);
    // The press at (100, 100) lies inside the note window, which covers 20 to 420 by 40 to 340.
    // The mouse then moves to (650, 450) in the middle of the target and is released there.
    mouse.Mouse().Script(
        {{SPoint(100, 100), true}, {SPoint(650, 450), true}, {SPoint(650, 450), false}});
    window->ListenToMessage(msg_LinkDrag, nullptr);
    ASSERT_EQ(target.made.size(), 1u) << each.length;
    EXPECT_EQ(target.made[0].source, plans);
    EXPECT_EQ(target.made[0].sourceStart, each.sourceStart);
    EXPECT_EQ(target.made[0].sourceLength, each.sourceLength);
  }
}

// Pressing the link button and moving out of the drag square drags a link
// from the whole note; a press that stays inside the square drags nothing and
// comes up as the button's menu.
TEST_F(NoteWindowTest, ADragFromTheLinkButtonDragsALinkFromTheNote) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  window->DoSetBounds(SRect(20, 40, 420, 340));
  LinkTarget target(SRect(600, 400, 700, 500));
  target.Show();
  ScriptedMouseScope mouse;
  FakeClockScope clock{STime(0)};
  mouse.Mouse().OnLook([&clock] { clock.Clock().AdvanceTicks(1); });
  auto* button = dynamic_cast<LBevelButton*>(window->FindPaneByID(TovraTextSpace::kLinkButton));
  ASSERT_NE(button, nullptr);
  QWidget* widget = button->GetWidget();
  const QPointF press(widget->width() / 2.0, widget->height() / 2.0);
  struct Case {
    const char* what;
    QPointF moveBy;
    std::size_t links;
  };
  // The first and the last case bound the square on the right: a move of 4 leaves it, while 3
  // across and 3 down stays inside. The second case does the same check upward, with a move of 5.
  const Case cases[] = {
      {"out of the square to the right", {4, 0}, 1},
      {"out of the square upward", {0, -5}, 1},
      {"inside the square", {3, 3}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    target.made.clear();
    window->SelectText(0, 0);
    // The script is set for the last case too. If a drag began there by mistake, it would end on
    // the target and be counted.
    mouse.Mouse().Script(
        {{SPoint(100, 100), true}, {SPoint(650, 450), true}, {SPoint(650, 450), false}});
    // A press that comes up as the menu: close the menu as soon as it shows.
    QTimer::singleShot(0, [] {
      // The cases that drag a link put up no menu, so there may be no popup here to close.
      if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
    });
    QMouseEvent down(QEvent::MouseButtonPress, press, widget->mapToGlobal(press), Qt::LeftButton,
                     Qt::LeftButton, Qt::NoModifier);
    // sendEvent returns after the widget has handled the event, so press, move and release are
    // dealt with strictly in this order, and made can be read right after the last one.
    QCoreApplication::sendEvent(widget, &down);
    const QPointF to = press + c.moveBy;
    QMouseEvent move(QEvent::MouseMove, to, widget->mapToGlobal(to), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &move);
    QMouseEvent up(QEvent::MouseButtonRelease, to, widget->mapToGlobal(to), Qt::LeftButton,
                   Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &up);
    ASSERT_EQ(target.made.size(), c.links);
    if (c.links == 0) continue;
    EXPECT_EQ(target.made[0].source, plans);
    EXPECT_EQ(target.made[0].sourceStart, -1);
    EXPECT_EQ(target.made[0].sourceLength, 0);
  }
}

TEST_F(NoteWindowTest, TheSelectedTextLinksToANoteAsOneUndoableEdit) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  window->SelectText(4, 5);
  window->LinkSelectionTo(market);
  const auto links = model->Links()->ListLinksFrom(plans, false);
  ASSERT_EQ(links.size(), 1u);
  EXPECT_EQ(links[0]->DestNode(), market);
  EXPECT_EQ(links[0]->GetSourceStart(), 4);
  EXPECT_EQ(links[0]->GetSourceLength(), 5);
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(model->Links()->ListLinksFrom(plans, false).empty());

  // Here an empty selection makes no link at all, in contrast to the dragged link, which then
  // starts from the whole note.
  window->SelectText(0, 0);
  window->LinkSelectionTo(market);
  EXPECT_TRUE(model->Links()->ListLinksFrom(plans, false).empty()) << "no text, no link";
}

TEST_F(NoteWindowTest, AMovieGoesIntoTheTextAtTheInsertionPointOnlyWhenEditable) {
  const std::filesystem::path path = user.Home() / "clip.avi";
  movie_files::Write(path, movie_files::MJPEG({Qt::red}, 16, 16));
  SFile file = SFile::At(path);
  // These three bytes are U+FFFC, the object replacement character, in UTF-8. It marks the movie's
  // place in the text, so the insertion at 3 turns "The plans" into "The", the mark and " plans".
  const std::string object = "\xEF\xBF\xBC";
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  // The read-only pass comes first because it must leave the text as it was; after the editable
  // pass the mark would already be there.
  for (const bool editable : {false, true}) {
    document->GetPreferences().readOnly = !editable;
    window->SelectText(3, 0);
    window->ImportMovie(file);
    EXPECT_EQ(window->GetQnsWTextView()->GetText(), editable ? "The" + object + " plans" : "The plans");
  }
  document->GetPreferences().readOnly = false;
}

TEST_F(NoteWindowTest, TheAttributeBrowserListsTheChosenCategoryWithTheNotesValues) {
  plans->SetBoolean("TextSidebar", true);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  window->GetSidebar()->ShowAttributes();
  window->ShowAttributesFor("Appearance");
  AttributeTable* table = window->GetAttributeTable();
  ASSERT_GT(table->CountRows(), 0u);
  // The name column takes 0.6 of the table's width, 200 * 0.6 = 120, and the value column the
  // remaining 80.
  EXPECT_EQ(table->GetColWidth(1), 120) << "0.6 of a table 200 wide";
  EXPECT_EQ(table->GetColWidth(2), 80);
  // Badge may stand in any row of the category. The flag makes the test fail if the row is
  // missing, since the loop alone would then check nothing.
  bool sawBadge = false;
  for (std::uint32_t row = 1; row <= table->CountRows(); ++row) {
    if (table->GetString({row, 1}) != "Badge") continue;
    sawBadge = true;
    EXPECT_EQ(table->GetString({row, 2}), "Apple");
  }
  EXPECT_TRUE(sawBadge);
}

TEST_F(NoteWindowTest, TheKeyAttributesPopUpAddsRemovesClearsAndInheritsThem) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* popup = dynamic_cast<LPopupButton*>(window->FindPaneByID(TovraTextSpace::kKeyAttributesPopup));
  ASSERT_NE(popup, nullptr);
  // Looks the item up by its text, as the pop-up lists many attributes. Items count from 1, so 0
  // means not found. ASSERT_NE then leaves just this function: the failure is recorded, but the
  // test that called it goes on.
  const auto choose = [&](const std::string& item) {
    int index = 0;
    for (int i = 1; i <= popup->CountMenuItems(); ++i)
      if (popup->GetMenuItemText(i) == item) index = i;
    ASSERT_NE(index, 0) << item;
    popup->SetValue(index);  // broadcasts the choice to the window
  };
  choose("Badge");
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Checked;URL;Color") << "a key attribute chosen again goes";
  EXPECT_EQ(window->KeyAttributeCount(), 3u);
  // The choices build on each other: Badge went in the step before, and ReadCount, not yet in the
  // list, is appended at its end.
  choose("ReadCount");
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Checked;URL;Color;ReadCount");
  // Choosing "none" stores an empty list in the note itself, while "normal" removes the note's own
  // value so that the inherited one applies again. Hence HasImmediate is true after the first and
  // false after the second.
  choose("none");
  EXPECT_TRUE(plans->HasImmediate("KeyAttributes"));
  EXPECT_EQ(plans->GetString("KeyAttributes"), "");
  EXPECT_EQ(window->KeyAttributeCount(), 0u);
  EXPECT_FALSE(window->GetAttributeListTable()->IsVisible()) << "no key attributes, no table";
  choose("normal");
  EXPECT_FALSE(plans->HasImmediate("KeyAttributes"));
}

TEST_F(NoteWindowTest, TheLinkButtonListsThePlainOutboundLinksAndFollowsThem) {
  // A source start of -1 with length 0 makes this a link from the whole note, not from a stretch
  // of its text.
  LinkRecord toMarket(plans, -1, 0, SRect(-1, -1, -1, -1));
  toMarket.dest = market;
  model->Links()->Add(model->CreateLink(toMarket));
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* button = dynamic_cast<LBevelButton*>(window->FindPaneByID(TovraTextSpace::kLinkButton));
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->CountMenuItems(), 4) << "make, browse, a separator and the link";
  EXPECT_EQ(button->GetMenuItemText(4), " -->Market");
  // With windows not kept open, following the link changes the note in this window, which the last
  // check relies on. Item 4 is the first link, after the three fixed items.
  document->GetPreferences().keepWindowsOpen = false;
  window->DoLinkMenu(4);
  EXPECT_EQ(window->GetParentNode(), market);
}

// With KeepWindowsOpen on (as it is unless the user turns it off), a note
// reached from a note window opens in its own window, at the link's anchor,
// and the window it was reached from keeps its note.
TEST_F(NoteWindowTest, ALinkFollowedWhileWindowsStayOpenOpensTheDestinationInItsOwnWindow) {
  market->SetText("Fish and bread");
  LinkRecord toMarket(plans, -1, 0, SRect(-1, -1, -1, -1));
  toMarket.dest = market;
  // The anchor covers characters 5 to 7 of "Fish and bread", the word "and"; the opened window
  // must have its selection start there.
  toMarket.destStart = 5;
  toMarket.destLength = 3;
  model->Links()->Add(model->CreateLink(toMarket));
  ScopedInstall<DocumentViewMaker, ViewMaker> maker;
  ASSERT_TRUE(document->GetPreferences().keepWindowsOpen);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);

  ASSERT_TRUE(window->GetCommands()->FollowDefaultLink());
  EXPECT_EQ(window->GetParentNode(), plans);
  auto* own = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, market));
  ASSERT_NE(own, nullptr);
  EXPECT_NE(own, window);
  EXPECT_EQ(own->GetTextSelection().Start(), 5);

  // Once more: the open window comes forward; no third opens.
  own->SelectText(9, 0);
  // The selection was put at 9, which is neither the anchor's 5 nor the note's start. The 0
  // expected below can thus come only from the menu having moved it.
  window->DoLinkMenu(4);
  EXPECT_EQ(document->FindView(TextSpace::kKind, market), own);
  EXPECT_EQ(window->GetParentNode(), plans);
  EXPECT_EQ(own->GetTextSelection().Start(), 0) << "the menu goes to the note's start";
}

// The menu lists the links as they stand: one deleted elsewhere, or whose
// destination is deleted, leaves it and can no longer be chosen; a new one
// joins it.
TEST_F(NoteWindowTest, TheLinkMenuFollowsTheNotesLinksAsTheyChange) {
  const auto linkTo = [this](Node* dest) {
    LinkRecord record(plans, -1, 0, SRect(-1, -1, -1, -1));
    record.dest = dest;
    return model->Links()->Add(model->CreateLink(record));
  };
  // The pointer is kept so that this very link can be deleted below; it must not be used after
  // that.
  Link* toMarket = linkTo(market);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* button = dynamic_cast<LBevelButton*>(window->FindPaneByID(TovraTextSpace::kLinkButton));
  ASSERT_NE(button, nullptr);
  ASSERT_EQ(button->CountMenuItems(), 4);

  model->Links()->Delete(toMarket);
  EXPECT_EQ(button->CountMenuItems(), 3) << "the deleted link is still listed";
  // Just the three fixed items are left, so item 4 names nothing. The window must stay on plans,
  // and no window on market may open.
  window->DoLinkMenu(4);
  EXPECT_EQ(window->GetParentNode(), plans);
  EXPECT_EQ(document->FindView(TextSpace::kKind, market), nullptr);

  linkTo(draft);
  ASSERT_EQ(button->CountMenuItems(), 4) << "the new link is missing";
  EXPECT_EQ(button->GetMenuItemText(4), " -->Draft");
  linkTo(market);
  // Plans now links to draft and to market. Deleting draft hides it and takes its entry away, so
  // the menu counts 3 fixed items and 1 link, with Market moved up to item 4.
  document->PostAction(std::make_unique<NodeDeleteAction>(draft));
  ASSERT_TRUE(draft->IsHidden());
  ASSERT_EQ(button->CountMenuItems(), 4) << "the deleted destination is still listed";
  EXPECT_EQ(button->GetMenuItemText(4), " -->Market");
}

TEST_F(NoteWindowTest, TheLinkButtonsPictureSaysWhetherTheNoteLinksElsewhere) {
  LinkRecord toMarket(plans, -1, 0, SRect(-1, -1, -1, -1));
  toMarket.dest = market;
  model->Links()->Add(model->CreateLink(toMarket));
  for (const auto& [note, picture] : {std::pair{plans, "links.png"}, std::pair{draft, "nolinks.png"}}) {
    TovraTextSpace* window = Open(note);
    ASSERT_NE(window, nullptr);
    auto* button = dynamic_cast<LBevelButton*>(window->FindPaneByID(TovraTextSpace::kLinkButton));
    ASSERT_NE(button, nullptr);
    // Just the file's name is compared, since the directory depends on where the pictures are
    // installed; the next check makes sure that the file is really there.
    EXPECT_EQ(std::filesystem::path(button->GetIconFile()).filename(), picture) << note->Name();
    EXPECT_TRUE(std::filesystem::exists(button->GetIconFile())) << button->GetIconFile();
  }
}

TEST_F(NoteWindowTest, AFileGivenToTheFileButtonBecomesTheNotesFile) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* button = dynamic_cast<FileButton*>(window->FindPaneByID(TovraTextSpace::kFileButton));
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->HasFile());
  const std::filesystem::path path = user.Home() / "report.txt";
  std::ofstream(path) << "text";
  SFile file = SFile::At(path);
  // The message carries a pointer to the file, as a drop on the button would. The note then keeps
  // the path as text in its File attribute.
  window->ListenToMessage(msg_FileDropped, &file);
  EXPECT_EQ(plans->GetString("File"), path.string());
  EXPECT_TRUE(button->HasFile());
  std::filesystem::remove(path);
  // Removing the file leaves the note's File attribute as it was. The button is brought up to date
  // by this call, and having a path is then not enough: the file must exist as well.
  window->EnableFileButton();
  EXPECT_FALSE(button->HasFile()) << "the file is gone";
}

TEST_F(NoteWindowTest, TheWebButtonOffersTheNotesURL) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* button = window->FindPaneByID(TovraTextSpace::kWebButton);
  EXPECT_FALSE(button->IsEnabled());
  EXPECT_EQ(button->GetDescriptor(), "(no URL to view)");
  plans->Set("URL", std::string("https://example.org"));
  // The URL was set directly in the note after the window opened, so the button is asked to read
  // it again before its state and its description are checked.
  window->EnableWebButton();
  EXPECT_TRUE(button->IsEnabled());
  EXPECT_EQ(button->GetDescriptor(), "https://example.org");
}

TEST_F(NoteWindowTest, TheWindowDraws) {
  plans->SetBoolean("ShowTitle", true);
  plans->SetBoolean("TextSidebar", true);
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  const QImage image = window->GetWidget()->grab().toImage();
  const SRect table = FrameOf(window->GetAttributeListTable());
  const auto gridGrey = [&](std::int32_t x, std::int32_t y) {
    const QRgb pixel = image.pixel(x, y);
    // Grey means that the three channels are equal. The level may differ from 0xD0 by one, to
    // allow for rounding when the line is drawn.
    return std::abs(qRed(pixel) - 0xD0) <= 1 && qRed(pixel) == qGreen(pixel) && qGreen(pixel) == qBlue(pixel);
  };
  // The first row takes the offsets 0 to 17 from the table's top, so its grid line lies in the
  // last of them, 17.
  EXPECT_TRUE(gridGrey(table.Left() + 20, table.Top() + 17)) << "the grid line under the first key attribute";
  EXPECT_TRUE(gridGrey(table.Left() + 164, table.Top() + 5)) << "the line after the name column";
  EXPECT_LT(qGray(image.pixel(5, 5)), 64) << "the title strip in the note's dark title colour";
  // Left of the text's scroll bar.
  EXPECT_EQ(image.pixel(table.Right() - 40, image.height() - 10) & 0xFFFFFF, 0xFFFFFFu) << "the text area";
}

// The sound and script buttons show whether the viewed note has a sound or a
// script; a sound or script dropped on them goes to the note, and their menus
// clear it again.
TEST_F(NoteWindowTest, TheSoundAndScriptButtonsFollowTheNoteAndTakeWhatIsDropped) {
  document->GetPreferences().keepWindowsOpen = false;
  // Three bytes are enough here, as the test asks whether the note has a sound and doesn't play
  // it.
  const Bytes kept{1, 2, 3};
  plans->GetSoundPolicy()->SetSound(&kept);
  plans->GetScriptingPolicy()->SetScript(std::make_unique<CAppleScript>(Bytes{'x'}, CAppleScript::kNoteMode));
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  auto* sound = dynamic_cast<SoundButton*>(window->FindPaneByID(TextSpace::kSoundButton));
  auto* script = dynamic_cast<ScriptButton*>(window->FindPaneByID(TovraTextSpace::kScriptButton));
  ASSERT_NE(sound, nullptr);
  ASSERT_NE(script, nullptr);
  EXPECT_TRUE(sound->HasFile());
  EXPECT_TRUE(script->HasFile());

  // The same window goes on to market, which has neither sound nor script, so both buttons have to
  // be switched off by the change of note alone.
  window->GoTo(market, 0, false);
  ASSERT_EQ(window->GetParentNode(), market);
  EXPECT_FALSE(sound->HasFile());
  EXPECT_FALSE(script->HasFile());

  auto dropped = std::make_unique<CAppleScript>(Bytes{'s'}, CAppleScript::kNoteMode);
  // The message carries the address of the unique_ptr, so the receiver is able to take the script
  // over. For that reason dropped is not used again after this line.
  script->BroadcastMessage(msg_ScriptDropped, &dropped);
  ASSERT_NE(market->KeptScript(), nullptr);
  EXPECT_EQ(*market->KeptScript(), Bytes{'s'});
  EXPECT_TRUE(script->HasFile());
  USound given(&kept);
  sound->BroadcastMessage(msg_SoundDropped, &given);
  EXPECT_TRUE(market->GetSoundPolicy()->HasSound());
  EXPECT_TRUE(sound->HasFile());

  // The menu messages carry a pointer to the number of the chosen item. Item 3 clears the script
  // and item 6 the sound, so a change in the order of either menu has to be followed here.
  std::int32_t clear = 3;
  script->BroadcastMessage(msg_ScriptMenu, &clear);
  EXPECT_EQ(market->KeptScript(), nullptr);
  EXPECT_FALSE(script->HasFile());
  clear = 6;
  sound->BroadcastMessage(msg_SoundMenu, &clear);
  EXPECT_FALSE(market->GetSoundPolicy()->HasSound());
  EXPECT_FALSE(sound->HasFile());
}

// The tool pop-up's message without its item changes nothing.
TEST_F(NoteWindowTest, TheToolMessageWithoutAnItemIsIgnored) {
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  const bool shown = window->KeyAttributesShown();
  window->ListenToMessage(msg_ToolChosen, nullptr);
  EXPECT_EQ(window->KeyAttributesShown(), shown);
  // The same message with item 1 does switch the key attributes, which shows that the call before
  // was ignored for want of an item and not because the window doesn't listen.
  std::int32_t item = 1;
  window->ListenToMessage(msg_ToolChosen, &item);
  EXPECT_NE(window->KeyAttributesShown(), shown);
}

// A URL dropped on the text becomes the note's address and key attribute as
// one edit, which undo takes back whole.
TEST_F(NoteWindowTest, AURLDroppedOnTheTextIsUndoneInOneStep) {
  plans->Set("URL", std::string("https://example.org/old"));
  TovraTextSpace* window = Open(plans);
  ASSERT_NE(window, nullptr);
  QMimeData data;
  data.setUrls({QUrl("https://example.org/new")});
  DragReference drag;
  drag.data = &data;
  ASSERT_TRUE(window->GetQnsWTextView()->DoDragReceive(drag));
  EXPECT_EQ(plans->GetString("URL"), "https://example.org/new");
  // URL was a key attribute already, so the drop changes the address and leaves the list without a
  // second entry.
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Badge;Checked;URL;Color");
  // Takes URL out of the list, so that the second drop has to change both the address and the key
  // attributes. One undo must then restore "Badge" along with the earlier address.
  plans->Set("KeyAttributes", std::string("Badge"));
  data.setUrls({QUrl("https://example.org/newer")});
  ASSERT_TRUE(window->GetQnsWTextView()->DoDragReceive(drag));
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Badge;URL");
  ASSERT_TRUE(CanUndo());
  Undo();
  EXPECT_EQ(plans->GetString("URL"), "https://example.org/new");
  EXPECT_EQ(plans->GetString("KeyAttributes"), "Badge");
  // The second undo takes back the first drop. The list set directly in between is no step of its
  // own, or this call would have undone that instead.
  Undo();
  EXPECT_EQ(plans->GetString("URL"), "https://example.org/old");
}

}  // namespace
