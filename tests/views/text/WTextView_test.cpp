/*
 * Sends key and mouse events to a text pane in a window and checks its text, selection, scroll
 * position, command status and drawn pixels. The fixture adds a change counter and short undo and
 * redo name lists to the base class's pane, window, application, log and clock. Tests usually set
 * the text and selection directly, send events through the window, then read the result back from
 * the pane or its engine. Positions come from GetPoint in the pane's own coordinates, so clicks
 * add 10 to reach window coordinates. Tests that read the log clear it after their setup, so that
 * it counts only the keys that follow.
 */
#include "views/text/WTextView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/commanders/LListener.h"
#include "framework/commanders/LPeriodical.h"
#include "framework/commanders/StringLists.h"
#include "framework/text/TextEngine.h"
#include "support/ScriptedMouse.h"
#include "views/text/MovieMedia.h"
#include "views/text/MovieObjects.h"
#include "views/text/TextPaneWindowTest.h"

using testing::ElementsAre;

namespace {

// Counts text change messages and ignores the others. Nothing resets the count, but each test gets
// a new fixture, so it starts from zero.
class TextChanges : public LListener {
 public:
  void ListenToMessage(MessageT message, void* param) override {
    if (message == msg_StyledTextChanged) ++count;
  }
  int count = 0;
};

class WTextViewTest : public TextPaneWindowTest {
 protected:
  WTextViewTest() {
    pane->AddListener(&changes);
    // List entries are looked up from one, at the step's kind plus one: kind 1 gives the second
    // entry, "Undo". The entries must therefore stay in the order of the kinds.
    StringLists::Register(WTextView::kUndoStrings, {"Can't Undo", "Undo", "Undo Typing", "Undo Cut", "Undo Paste"});
    StringLists::Register(WTextView::kRedoStrings, {"Can't Redo", "Redo", "Redo Typing", "Redo Cut", "Redo Paste"});
  }

  void TypeText(const std::string& text) {
    for (char c : text) {
      if (c == '\r') {
        Type(window, Qt::Key_Return, "\r");
      } else {
        // Qt's letter key codes follow the capital letters of ASCII, so 'd' becomes Key_A + 3,
        // which is Key_D. The event's text keeps the character as given, in its own case.
        Type(window, Qt::Key_A + (std::toupper(c) - 'A'), QString(QChar(c)));
      }
    }
  }

  std::pair<std::int32_t, std::int32_t> Selection() {
    std::int32_t start = 0, end = 0;
    pane->GetTextSelection(start, end);
    return {start, end};
  }

  // Asks the pane for a command's status as a menu would. The item's name is handed back only when
  // the caller passes a string for it; the mark is dropped.
  bool Enabled(CommandT command, std::string* name = nullptr) {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string itemName;
    pane->FindCommandStatus(command, enabled, usesMark, mark, itemName);
    if (name != nullptr) *name = itemName;
    return enabled;
  }

  static int DarkPixels(const QImage& image, const QRect& area) {
    int dark = 0;
    // QRect's bottom() and right() are the last pixels inside the rectangle, so the loops include
    // them. The area must lie inside the image, because pixel() needs valid coordinates.
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) dark += qGray(image.pixel(x, y)) < 100 ? 1 : 0;
    }
    return dark;
  }

  TextChanges changes;
};

// Keys typed into the window reach the pane, which draws the text.
TEST_F(WTextViewTest, TheProgramNamesEveryKindOfStepTheEngineUndoes) {
  // Registers the full lists over the short ones from the fixture. "Undo Change" below is not in
  // the fixture's list, so that check fails unless this call replaces it.
  WTextView::RegisterTexts();
  EXPECT_EQ(StringLists::Get(WTextView::kUndoStrings, TextUndoKind::kNone + 1), "Can't Undo");
  EXPECT_EQ(StringLists::Get(WTextView::kRedoStrings, TextUndoKind::kNone + 1), "Can't Redo");
  EXPECT_EQ(StringLists::Get(WTextView::kUndoStrings, TextUndoKind::kTyping + 1), "Undo Typing");
  EXPECT_EQ(StringLists::Get(WTextView::kRedoStrings, TextUndoKind::kPaste + 1), "Redo Paste");
  EXPECT_EQ(StringLists::Get(WTextView::kUndoStrings, TextUndoKind::kObjectChange + 1), "Undo Change");
}

TEST_F(WTextViewTest, TypedKeysGoIntoTheTextAndAreDrawn) {
  TypeText("hello\rworld");
  EXPECT_EQ(pane->GetText(), "hello\rworld");
  EXPECT_EQ(Selection(), std::make_pair(11, 11));
  // One change for each key: five letters, the return and five letters.
  EXPECT_EQ(changes.count, 11);
  const QImage image = Render();
  image.save("/tmp/lorrimond-wtextview.png");
  SPoint second;
  std::int16_t height = 0;
  // Offset 6 is the "w", the first character after "hello" and its return, so this gives the top
  // and height of the second line. The areas below are split at that height.
  pane->GetPoint(6, 0, second, height);
  EXPECT_GT(second.v, 5);
  EXPECT_GT(DarkPixels(image, QRect(0, 0, 60, second.v)), 20);          // "hello"
  EXPECT_GT(DarkPixels(image, QRect(0, second.v, 60, height)), 20);     // "world"
  // Covers x 150 to 299 and y 0 to 199, ending at the corner pixel that the next line reads.
  EXPECT_EQ(DarkPixels(image, QRect(150, 0, 150, 200)), 0);             // nothing to the right
  EXPECT_EQ(image.pixel(299, 199), QColor(Qt::white).rgb());            // the background is erased
}

// Which keys the pane keeps and which go up the chain.
TEST_F(WTextViewTest, KeysAreTypedMovedOrPassedUp) {
  pane->UseText("some text");
  pane->SetTextSelection(4, 4);
  // Of the keys sent below, only Command+X and Escape match this list, which is why the log must
  // end with two entries.
  application->keys = {U'x', EventRecord::kEscapeChar};
  log.clear();
  Type(window, Qt::Key_Return, "\r");
  Type(window, Qt::Key_Tab, "\t");
  EXPECT_EQ(pane->GetText(), "some\r\t text");
  // The caret stands at 6, after the tab. The line starts at 5, just after the return, so the move
  // stops there and not at 0.
  Type(window, Qt::Key_Left, {}, Qt::ControlModifier);  // Command+Left: start of the line
  EXPECT_EQ(Selection(), std::make_pair(5, 5));
  Type(window, Qt::Key_Home, {}, Qt::ControlModifier);  // Control+Home: start of the text
  EXPECT_EQ(Selection(), std::make_pair(0, 0));
  Type(window, Qt::Key_End, {}, Qt::ControlModifier);   // Control+End: its end
  EXPECT_EQ(Selection(), std::make_pair(11, 11));
  pane->SetTextSelection(5, 5);
  Type(window, Qt::Key_X, "x", Qt::ControlModifier);    // Command+X is a command, not a key for the text
  Type(window, Qt::Key_Escape, QString(QChar(27)));
  EXPECT_EQ(pane->GetText(), "some\r\t text");
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(WTextViewTest, AReadOnlyPaneHandlesEditingCommandsButChangesNothing) {
  pane->UseText("read only");
  pane->SetTextSelection(0, 4);
  // Copied before the flag is set, so there is text to paste and a selection to cut. The commands
  // below are then disabled by the read-only flag and not for want of something to work on.
  pane->Copy();
  pane->FeatureFlag(TextFeature::kReadOnly, TextFeature::kSet);
  for (CommandT command :
       {cmd_Undo, cmd_Cut, cmd_Paste, cmd_Clear, cmd_Redo, cmd_PasteUnformatted}) {
    // The pane answers true even for a command it reports as disabled, so the command counts as
    // handled and goes no further.
    EXPECT_TRUE(pane->ObeyCommand(command, nullptr)) << command;
    EXPECT_FALSE(Enabled(command)) << command;
  }
  EXPECT_EQ(pane->GetText(), "read only");
  application->keys = {U'z'};
  log.clear();
  Type(window, Qt::Key_Z, "z");
  EXPECT_EQ(pane->GetText(), "read only");
  EXPECT_EQ(log.size(), 1u);  // the application took it
  EXPECT_TRUE(Enabled(cmd_Copy));
}

TEST_F(WTextViewTest, EditingCommandsChangeTheTextAndTheirStatus) {
  TypeText("abc");
  std::string name;
  EXPECT_TRUE(Enabled(cmd_Undo, &name));
  EXPECT_EQ(name, "Undo Typing");
  // Typing leaves a caret and no selected range, so there is nothing to cut until Select All.
  EXPECT_FALSE(Enabled(cmd_Cut));
  pane->ObeyCommand(cmd_SelectAll, nullptr);
  EXPECT_EQ(Selection(), std::make_pair(0, 3));
  EXPECT_TRUE(Enabled(cmd_Cut));
  pane->ObeyCommand(cmd_Cut, nullptr);
  EXPECT_EQ(pane->GetText(), "");
  EXPECT_TRUE(Enabled(cmd_Paste));
  // Two pastes make two undo steps: undoing once takes "abcabc" back to "abc", not to the empty
  // text.
  pane->ObeyCommand(cmd_Paste, nullptr);
  pane->ObeyCommand(cmd_Paste, nullptr);
  EXPECT_EQ(pane->GetText(), "abcabc");
  pane->ObeyCommand(cmd_Undo, nullptr);
  EXPECT_EQ(pane->GetText(), "abc");
  EXPECT_TRUE(Enabled(cmd_Redo, &name));
  EXPECT_EQ(name, "Redo Paste");
  pane->ObeyCommand(cmd_Redo, nullptr);
  EXPECT_EQ(pane->GetText(), "abcabc");

  // A step of the unspecified kind (1) can be undone but not redone.
  pane->Put(0, 0, "x", TextFlavor::kUTF8, 0, {});
  EXPECT_TRUE(Enabled(cmd_Undo));
  pane->ObeyCommand(cmd_Undo, nullptr);
  // Index -1 still reports the undone step as kind 1, yet Redo is off. Its name falls back to
  // "Redo", the second entry of the fixture's list.
  EXPECT_EQ(pane->GetIndUndoInfo(-1), 1);
  EXPECT_FALSE(Enabled(cmd_Redo, &name));
  EXPECT_EQ(name, "Redo");
}

// The Undo item changes once per run of deletions; typing ends the run.
TEST_F(WTextViewTest, ARunOfDeletionsMarksTheCommandStatusOnce) {
  TypeText("abcdef");
  pane->SetTextSelection(6, 6);
  std::vector<bool> marked;
  const std::vector<std::pair<int, QString>> keys = {
      {Qt::Key_Backspace, {}}, {Qt::Key_Backspace, {}}, {Qt::Key_A, "a"}, {Qt::Key_Backspace, {}}};
  for (const auto& [key, text] : keys) {
    // Cleared before each key, so the value read afterwards belongs to that key alone.
    LCommander::SetUpdateCommandStatus(false);
    Type(window, key, text);
    marked.push_back(LCommander::GetUpdateCommandStatus());
  }
  // The text goes "abcde", "abcd", "abcda", "abcd". The second deletion continues the first one's
  // run and marks nothing; the last follows a typed letter and so starts a new run.
  EXPECT_THAT(marked, ElementsAre(true, false, true, true));
  EXPECT_EQ(pane->GetText(), "abcd");
}

TEST_F(WTextViewTest, SelectAllSelectsEverythingWithoutScrolling) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line of text\r";
  pane->UseText(text);
  pane->SetTextSelection(0, 0);
  const SPoint before = pane->GetScrollPosition();
  pane->SelectAll();
  // Sixty lines of 13 characters, the return included, so the selection runs from 0 to 780.
  EXPECT_EQ(Selection(), std::make_pair(0, std::int32_t(text.size())));
  EXPECT_EQ(pane->GetScrollPosition(), before);
}

// Typing past the bottom scrolls the image so that the caret stays in the
// frame; the text stays at the image's origin.
TEST_F(WTextViewTest, TheImageFollowsTheTextAndTheCaretStaysInView) {
  for (int i = 0; i < 30; ++i) TypeText("line\r");
  TypeText("last");
  EXPECT_GT(pane->GetScrollPosition().v, 0);
  SRect dest, frame;
  pane->GetDestRect(dest);
  EXPECT_EQ(dest.TopLeft(), SPoint(0, 0));
  pane->CalcLocalFrameRect(frame);
  SPoint caret;
  std::int16_t height = 0;
  pane->GetPoint(pane->GetTextLength(), 0, caret, height);
  // Caret and frame are both in image coordinates, so the caret's one pixel wide box can be tested
  // against the frame and its bottom against the image's height.
  EXPECT_TRUE(frame.Contains(SRect(caret.h, caret.v, caret.h + 1, caret.v + height)));
  EXPECT_GE(pane->GetImageSize().height, caret.v + height);
  // Scrolling the pane scrolls the text.
  pane->ScrollImageTo(0, 0, false);
  pane->GetDestRect(dest);
  EXPECT_EQ(dest.TopLeft(), SPoint(0, 0));
  SRect view;
  // Scrolling moves the view rectangle over the text, while the destination rectangle stays at the
  // origin.
  pane->GetViewRect(view);
  EXPECT_EQ(view.Top(), 0);
}

// A click in a pane that is not the target, inside its outlined selection,
// keeps the selection; elsewhere it puts the caret there.
TEST_F(WTextViewTest, AClickIntoAnInactivePaneKeepsAnOutlinedSelection) {
  pane->UseText("click inside the selection");
  pane->SetTextSelection(6, 12);
  // Takes the target away from the pane, so the next click is the one that activates it.
  ASSERT_TRUE(LCommander::SwitchTarget(window));
  SPoint inside;
  std::int16_t height = 0;
  // Offset 8 lies within the selected word "inside", 6 to 12. Half the line height is added below,
  // so that the click falls in the middle of the line.
  pane->GetPoint(8, 0, inside, height);
  // The button comes up where it went down: no drag.
  ScriptedMouseScope mouse;
  mouse.Mouse().Script({{SPoint(inside.h, inside.v + height / 2), false}});
  Click(window, SPoint(10 + inside.h, 10 + inside.v + height / 2));
  EXPECT_TRUE(pane->IsTarget());
  EXPECT_EQ(Selection(), std::make_pair(6, 12));

  ASSERT_TRUE(LCommander::SwitchTarget(window));
  SPoint outside;
  pane->GetPoint(2, 0, outside, height);
  Click(window, SPoint(10 + outside.h, 10 + outside.v + height / 2));
  EXPECT_TRUE(pane->IsTarget());
  // Offset 2 is outside 6 to 12, so this activating click drops the old selection.
  EXPECT_EQ(Selection(), std::make_pair(2, 2));
}

// Pictures draw as the images they hold, movies as their placeholder.
TEST_F(WTextViewTest, EmbeddedObjectsAreDrawnInTheirFrames) {
  QImage red(24, 16, QImage::Format_RGB32);
  red.fill(Qt::red);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  red.save(&buffer, "PNG");
  TextEngine* engine = pane->GetWEHandle();
  // The handlers are installed before the objects go in, and the movie's own handler is registered
  // under its tag.
  engine->InstallStandardObjectHandlers();
  engine->InstallObjectHandler(MovieMedia::kTag,
                               std::make_shared<MovieObjects>(nullptr, [] { return std::filesystem::path(); }));
  pane->UseText("a  b");
  // An object takes one place in the text. With the picture at 1, offset 3 falls between the two
  // spaces, so the movie becomes character 3; the frames are asked for by these offsets.
  pane->SetTextSelection(1, 1);
  engine->InsertObject(TextObjectType::kPicture, png.toStdString(), SPoint(24, 16));
  pane->SetTextSelection(3, 3);
  const MovieMedia movie(pane, MovieFileReference{0, 0, "clip.mov"}, 0);
  engine->InsertObject(MovieMedia::kTag, movie.MakeDataHandle(), SPoint(40, 30));
  pane->SetTextSelection(0, 0);
  const QImage image = Render();
  image.save("/tmp/lorrimond-wtextview-objects.png");
  const SRect picture = engine->GetObjectFrame(1);
  EXPECT_EQ(picture.Width(), 24);
  // The middle of the 24 by 16 picture, well away from its edges.
  EXPECT_EQ(image.pixel(picture.Left() + 12, picture.Top() + 8), QColor(Qt::red).rgb());
  const SRect film = engine->GetObjectFrame(3);
  EXPECT_EQ(film.Height(), 30);
  EXPECT_EQ(image.pixel(film.Left() + 2, film.Top() + 2), QColor(40, 40, 40).rgb());
  // Reading the stored data back shows that the file name survives the trip through the engine.
  EXPECT_EQ(MovieMedia(engine->GetObjectData(3)).GetFile().name, "clip.mov");
}

// Dragging after a click in the target pane selects from the click to the mouse.
TEST_F(WTextViewTest, DraggingSelectsFromTheClick) {
  pane->UseText("drag across these words");
  SPoint from, to;
  std::int16_t height = 0;
  pane->GetPoint(5, 0, from, height);
  pane->GetPoint(12, 0, to, height);
  ScriptedMouseScope mouse;
  // The first step holds the button at the end point and the second releases it there. Offsets 5
  // to 12 cover "across" and the space after it.
  mouse.Mouse().Script({{{10 + to.h, 10 + to.v + 2}}, {{10 + to.h, 10 + to.v + 2}, false}});
  Click(window, SPoint(10 + from.h, 10 + from.v + height / 2));
  EXPECT_EQ(Selection(), std::make_pair(5, 12));

  pane->GetPoint(16, 0, from, height);
  pane->GetPoint(1, 0, to, height);
  mouse.Mouse().Script({{{10 + to.h, 10 + to.v + 2}}, {{10 + to.h, 10 + to.v + 2}, false}});
  Click(window, SPoint(10 + from.h, 10 + from.v + height / 2));
  // The drag went from 16 back to 1, but the selection is reported with the lower offset first.
  EXPECT_EQ(Selection(), std::make_pair(1, 16));  // backwards too
}

TEST_F(WTextViewTest, NativeCopyHoldsEveryFlavourWithItsLength) {
  pane->UseText("native");
  const std::string native = pane->CopyIntoNativeH(0, 6);
  std::uint32_t length = 0;
  // The data opens with a four byte length in the machine's own byte order, followed by that many
  // bytes of text. memcpy reads it without needing the bytes to be aligned.
  std::memcpy(&length, native.data(), 4);
  EXPECT_EQ(length, 6u);
  EXPECT_EQ(native.substr(4, 6), "native");
}

TEST_F(WTextViewTest, PanelsPrintTheEnginesPages) {
  std::string text;
  for (int i = 0; i < 100; ++i) text += "printed\r";
  pane->UseText(text);
  std::int32_t across = 0, down = 0;
  pane->CountPanels(across, down);
  EXPECT_EQ(across, 1);
  EXPECT_GT(down, 2);
  // Panels are numbered from one, so the last one down is valid while the next one down, or a
  // second one across, is refused.
  EXPECT_TRUE(pane->ScrollToPanel(1, down));
  EXPECT_FALSE(pane->ScrollToPanel(1, down + 1));
  EXPECT_FALSE(pane->ScrollToPanel(2, 1));
}

TEST_F(WTextViewTest, APlaceSavedIsRestored) {
  std::string text;
  for (int i = 0; i < 60; ++i) text += "line\r";
  pane->UseText(text);
  pane->ScrollImageTo(0, 120, false);
  const std::string place = pane->SavePlace();
  // Moves away from the saved place, so that position 120 can come back only from the saved
  // string.
  pane->ScrollImageTo(0, 0, false);
  pane->RestorePlace(place);
  EXPECT_EQ(pane->GetScrollPosition(), SPoint(0, 120));
  SRect view;
  pane->GetViewRect(view);
  EXPECT_EQ(view.Top(), 120);
}

// The caret blinks each half second; between blinks, and until input comes,
// the pane asks for no idle time.
TEST_F(WTextViewTest, TheCaretBlinksEachHalfSecondAndThePaneSleepsBetween) {
  TypeText("hello");
  ASSERT_TRUE(pane->IsIdling());
  const TextEngine* engine = pane->GetWEHandle();
  ASSERT_NE(engine, nullptr);
  // One idle pass at the clock's present time. The clock moves only when the test advances it, so
  // the blink times are exact.
  const auto pass = [this] {
    EventRecord event;
    event.when = clock_.Ticks();
    LPeriodical::DevoteTimeToIdlers(event);
  };
  pass();
  EXPECT_EQ(LPeriodical::TicksUntilDue(clock_.Ticks()), TextEngine::kCaretTicks);
  // Either state may come first, so the test compares with this one: one period later it must
  // differ, and two periods later it must match again.
  const bool shown = engine->CaretShown();
  clock_.AdvanceTicks(TextEngine::kCaretTicks);
  pass();
  EXPECT_NE(engine->CaretShown(), shown);
  EXPECT_EQ(LPeriodical::TicksUntilDue(clock_.Ticks()), TextEngine::kCaretTicks);
  clock_.AdvanceTicks(TextEngine::kCaretTicks);
  pass();
  EXPECT_EQ(engine->CaretShown(), shown);
}

}  // namespace
