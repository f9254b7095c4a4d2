/*
 * Drives in-place editing of a label from the user's side: a click opens the window's shared
 * editor over the label, keys sent through the window reach that editor, and the label broadcasts
 * numbered messages that are compared as text. The fixture builds the view, label, editor and
 * listener. Because opening an edit and typing may broadcast too, tests clear the listener's
 * record just before the keys they judge. Loops end each round with CloseEditor, so the next click
 * starts a fresh edit.
 */
#include "textwindow/EditorPane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include <string>
#include <vector>

#include "foundation/drawing/SFont.h"
#include "prefs/preferences/Prefs.h"
#include "textwindow/NameEditorTest.h"

namespace {

using Messages = std::vector<std::string>;
using NameEditorTest = LabelTest<EditorPane>;

TEST_F(NameEditorTest, AClickPutsTheEditorOverTheLabelWithTheKeyboard) {
  label->SetText("Alpha");
  ClickLabel();
  ASSERT_TRUE(label->IsEditing());
  EXPECT_TRUE(editor->IsVisible());
  EXPECT_TRUE(editor->IsTarget());
  EXPECT_EQ(editor->Current(), alpha);
  EXPECT_EQ(editor->Get(), "Alpha");
  // The fixture's label runs from 10,10 to 310,34, which makes it 24 high, so the editor is
  // expected to be 23 high.
  SRect labelPort, editorPort;
  label->CalcPortFrameRect(labelPort);
  editor->CalcPortFrameRect(editorPort);
  // Over the label, one pixel short at the bottom.
  EXPECT_EQ(editorPort, SRect(labelPort.Left(), labelPort.Top(), labelPort.Right(), labelPort.Bottom() - 1));

  // Inside a label's frame, which is drawn in black.
  label->CloseEditor();
  label->HasFrame(true);
  label->SetColors(PColor::White(), PColor::White(), true);
  // Render draws into an image the size of the frame, 300 by 24, so 0,0 is a corner and row 23 the
  // bottom edge. Text and background are both white here, so a black pixel can only come from the
  // frame.
  const QImage framed = Render();
  EXPECT_EQ(framed.pixelColor(0, 0), QColor(Qt::black));
  EXPECT_EQ(framed.pixelColor(150, framed.height() - 1), QColor(Qt::black));
  EXPECT_EQ(framed.pixelColor(1, 1), QColor(Qt::white));
  ClickLabel();
  // labelPort is still the rectangle read above, since the label has not moved. The frame takes
  // one pixel on each side and the bottom loses its usual extra one, so the bottom goes from 34 to
  // 32.
  editor->CalcPortFrameRect(editorPort);
  EXPECT_EQ(editorPort,
            SRect(labelPort.Left() + 1, labelPort.Top() + 1, labelPort.Right() - 1, labelPort.Bottom() - 2));
}

// Each row starts an edit of "Alpha", presses the keys, and says what the
// label's listeners heard, whether it is still editing and its text.
struct KeyCase {
  const char* what;
  std::vector<std::pair<int, Qt::KeyboardModifiers>> keys;
  // Message numbers in order of arrival, without their arguments because the fixture's listener
  // has textArguments off. An empty list means that the keys must broadcast nothing.
  Messages heard;
  bool editing;
  std::string text;
};

TEST_F(NameEditorTest, KeysEndOrSteerTheEdit) {
  const Qt::KeyboardModifiers none = Qt::NoModifier;
  // The text is "Alphax" when a row's keys arrive. Escape puts back the starting "Alpha", while
  // Backspace merely deletes the x and leaves the edit open. The typed x lands at the end, so the
  // caret is there too, which the Down and Up rows rely on.
  const KeyCase cases[] = {
      {"Return commits", {{Qt::Key_Return, none}}, {"4020"}, false, "Alphax"},
      {"Escape cancels", {{Qt::Key_Escape, none}}, {"4019", "4019"}, false, "Alpha"},
      {"Tab moves on", {{Qt::Key_Tab, none}}, {"4015"}, true, "Alphax"},
      {"Shift-Tab moves back", {{Qt::Key_Backtab, Qt::ShiftModifier}}, {"4018"}, true, "Alphax"},
      {"Shift-Return keeps editing", {{Qt::Key_Return, Qt::ShiftModifier}}, {"4014"}, true, "Alphax"},
      {"Control-Return", {{Qt::Key_Return, Qt::MetaModifier}}, {"4025"}, true, "Alphax"},
      {"Enter", {{Qt::Key_Enter, Qt::KeypadModifier}}, {"4016"}, true, "Alphax"},
      {"Backspace deletes", {{Qt::Key_Backspace, none}}, {"4022", "4019"}, true, "Alpha"},
      {"Down at the end", {{Qt::Key_Down, none}}, {"4023"}, true, "Alphax"},
      {"Up not at the start moves", {{Qt::Key_Up, none}}, {}, true, "Alphax"},
      {"other control keys are swallowed", {{Qt::Key_Home, none}, {Qt::Key_Return, none}}, {"4020"}, false,
       "Alphax"},
  };
  for (const KeyCase& c : cases) {
    label->SetText("Alpha");
    ClickLabel();
    ASSERT_TRUE(label->IsEditing()) << c.what;
    TypeText("x");
    // Drops what the click and the typed x broadcast, leaving only the row's own keys to compare.
    heard.heard.clear();
    for (const auto& [key, modifiers] : c.keys) {
      // Gives the event the character a real key press would carry. Shift-Tab arrives in Qt as
      // Key_Backtab but still carries a tab; the remaining keys carry no text.
      const QString text = key == Qt::Key_Return || key == Qt::Key_Enter ? QString("\r")
                           : key == Qt::Key_Tab || key == Qt::Key_Backtab ? QString("\t")
                                                                         : QString();
      Press(key, text, modifiers);
    }
    EXPECT_EQ(heard.heard, c.heard) << c.what;
    EXPECT_EQ(label->IsEditing(), c.editing) << c.what;
    EXPECT_EQ(label->GetText(), c.text) << c.what;
    // Many rows leave the edit open; without this the next row would start in the middle of the
    // old edit.
    label->CloseEditor();
  }
}

TEST_F(NameEditorTest, TheEditorsOwnMessagesComeInOrder) {
  // Listens to the editor itself, not the label. Return makes the editor send two messages, 4013
  // and then 4020, of which the label's listeners hear just 4020 in the table above.
  HeardMessages fromEditor;
  editor->AddListener(&fromEditor);
  label->SetText("Alpha");
  ClickLabel();
  fromEditor.heard.clear();
  Press(Qt::Key_Return, "\r");
  // Closing the editor, which takes its keyboard, tells nobody more.
  EXPECT_EQ(fromEditor.heard, (Messages{"4013", "4020"}));
  // Control-Return carries the selection start.
  std::int32_t start = -1;
  // HeardMessages throws this argument away, so a second listener copies the number out during the
  // broadcast. The start value of -1 shows if the message never came.
  class StartOf : public LListener {
   public:
    explicit StartOf(std::int32_t& start) : start_(start) {}
    void ListenToMessage(MessageT message, void* parameter) override {
      // The cast holds for this message alone; other messages may carry a different type or
      // nothing, so the check must come first.
      if (message == msg_ControlReturn) start_ = *static_cast<std::int32_t*>(parameter);
    }
   private:
    std::int32_t& start_;
  } startOf(start);
  editor->AddListener(&startOf);
  ClickLabel();
  // Return closed the first edit, hence the second click. A caret between "Al" and "pha" has start
  // 2, the value expected below.
  label->Select(2, 2);
  Press(Qt::Key_Return, "\r", Qt::MetaModifier);
  EXPECT_EQ(start, 2);
}

TEST_F(NameEditorTest, BackspaceInAnEmptyTextEndsTheEdit) {
  label->SetText("");
  ClickLabel();
  ASSERT_TRUE(label->IsEditing());
  // With text before the caret Backspace deletes and the edit goes on; with nothing to delete it
  // closes the editor and leaves the label empty.
  Press(Qt::Key_Backspace);
  EXPECT_FALSE(label->IsEditing());
  EXPECT_EQ(label->GetText(), "");
  EXPECT_FALSE(editor->IsVisible());
}

TEST_F(NameEditorTest, UpArrowAtTheStartReportsOnlyWithAnEmptySelection) {
  label->SetText("Alpha");
  ClickLabel();
  label->Select(0, 0);
  heard.heard.clear();
  Press(Qt::Key_Up);
  EXPECT_EQ(heard.heard, (Messages{"4024"}));
  // This selection also starts at 0 but is three characters long, so Up is not reported: it goes
  // to the text engine, which collapses the selection.
  label->Select(0, 3);
  heard.heard.clear();
  Press(Qt::Key_Up);
  EXPECT_TRUE(heard.heard.empty());
  EXPECT_EQ(label->Selection().Length(), 0u);  // the engine moved the caret
}

TEST_F(NameEditorTest, EscapeAfterTypingRestoresTheStartingText) {
  label->SetText("Alpha");
  ClickLabel();
  // An end of -1 selects through to the end of the text, so the typing replaces the whole name.
  label->Select(0, -1);
  TypeText("Gamma");
  // The label's text follows the typing while the edit is open, so Escape has to put the old text
  // back, not just close the editor.
  EXPECT_EQ(label->GetText(), "Gamma");
  Press(Qt::Key_Escape);
  EXPECT_FALSE(label->IsEditing());
  EXPECT_EQ(label->GetText(), "Alpha");
}

TEST_F(NameEditorTest, LosingTheKeyboardEndsTheEditKeepingTheText) {
  label->SetText("Alpha");
  ClickLabel();
  TypeText("s");
  // Making another commander the target takes the keyboard from the editor. This ends the edit
  // like a commit, not like Escape: the typed s stays.
  LCommander::SwitchTarget(view);
  EXPECT_FALSE(label->IsEditing());
  EXPECT_EQ(label->GetText(), "Alphas");
  EXPECT_FALSE(editor->IsVisible());
}

TEST_F(NameEditorTest, NoEditWithoutAViewedNoteOrWithoutAnEditor) {
  view->SetParent(nullptr);
  label->SetText("Alpha");
  label->SetView(nullptr);
  ClickLabel();
  EXPECT_FALSE(label->IsEditing());
  EXPECT_FALSE(editor->IsVisible());

  label->SetView(view);
  label->SetEditorPaneID(4444);  // no such pane
  ClickLabel();
  EXPECT_FALSE(label->IsEditing());
  EXPECT_EQ(label->GetText(), "Alpha");
}

TEST_F(NameEditorTest, TheEditorGrowsALineAtATimeOnlyWhenAllowed) {
  label->SetText("");
  for (const bool canGrow : {false, true}) {
    ClickLabel();
    editor->CanGrow(canGrow);
    heard.heard.clear();
    // Read once the edit is open, since opening places the editor over the label and may change
    // its height.
    const std::int32_t before = editor->GetFrame().Height();
    // Enough words to wrap onto a second line, then a third: each growth is
    // one message and one line.
    std::vector<std::int32_t> steps;
    for (int word = 0; word < 40; ++word) {
      TypeText("word ");
      const std::int32_t now = editor->GetFrame().Height();
      // Notes a height only when it differs from the last one noted, or from the starting height
      // while none is. Heights of 20, 20, 35, 35, 50 would give the steps 35 and 50.
      if (now != (steps.empty() ? before : steps.back())) steps.push_back(now);
    }
    // The first step sets the line height that later ones must match. When growing is off there
    // are no steps and the loop does not run.
    for (std::size_t i = 1; i < steps.size(); ++i) EXPECT_EQ(steps[i] - steps[i - 1], steps[0] - before);
    const auto growths = std::count(heard.heard.begin(), heard.heard.end(), "4017");
    EXPECT_EQ(std::size_t(growths), steps.size());
    if (canGrow) {
      EXPECT_GE(growths, 2);
      EXPECT_GT(editor->GetFrame().Height(), before);
    } else {
      EXPECT_EQ(growths, 0);
      EXPECT_EQ(editor->GetFrame().Height(), before);
    }
    label->CloseEditor();
    label->SetText("");
  }
}

TEST_F(NameEditorTest, TheEditorChecksSpellingAsTheViewsPreferencesSay) {
  const std::unique_ptr<Prefs> prefs = Prefs::Create(model);
  for (const bool dynamic : {false, true}) {
    // The same Prefs object is changed and handed to the view again before the click, so the
    // setting is in place when the editor opens.
    prefs->dynamicSpelling = dynamic;
    view->SetPreferences(prefs.get());
    label->SetText("Some wrnog name");
    ClickLabel();
    EXPECT_EQ(editor->CheckingSpelling(), dynamic);
    EXPECT_EQ(editor->GetSpellingRuns().empty(), !dynamic);
    label->CloseEditor();
  }
  // The view outlives this test's body, so it must let go of the preferences before the unique_ptr
  // frees them.
  view->SetPreferences(nullptr);
}

TEST_F(NameEditorTest, TheEditorSwapsTheLabelsColoursUnlessToldNot) {
  label->SetText("Alpha");
  const PColor red(0xFFFF, 0, 0), blue(0, 0, 0xFFFF);
  for (const bool swap : {true, false}) {
    // The label has red text on blue. With swap on, the editor shows blue text on red; with swap
    // off, it keeps the label's own colours.
    label->SetColors(red, blue, swap);
    ClickLabel();
    RGBColor textColor;
    editor->GetOneAttribute(0, TextTag::kColor, &textColor, sizeof textColor);
    EXPECT_EQ(PColor(textColor), swap ? blue : red);
    EXPECT_EQ(PColor(editor->GetBackColor()), swap ? red : blue);
    label->CloseEditor();
  }
}

TEST_F(NameEditorTest, AnEmptyLabelShowsItsHintInGrey) {
  label->SetColors(PColor::Black(), PColor::White(), true);
  label->SetHint("Untitled");
  // The darkest pixel: grey for the hint, black for a text.
  const auto darkest = [](const QImage& image) {
    int lightness = 255;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) lightness = std::min(lightness, image.pixelColor(x, y).lightness());
    }
    return lightness;
  };
  label->SetText("");
  // Accepts a lightness from 112 to 144, since the edges of drawn glyphs blend with the white
  // behind them.
  EXPECT_NEAR(darkest(Render()), 0x80, 0x10);
  label->SetText("Alpha");
  const QImage text = Render();
  EXPECT_LT(darkest(text), 0x30);
  // The text starts after the left margin.
  for (int y = 0; y < text.height(); ++y) {
    for (int x = 0; x < label->LeftMargin(); ++x) ASSERT_EQ(text.pixelColor(x, y), QColor(Qt::white)) << x << "," << y;
  }
}

TEST_F(NameEditorTest, TheTextSizeIsThreeQuartersOfTheHeightUnlessSet) {
  label->ResizeFrameTo(300, 20, false);
  // Three quarters of 20 is 15. Once a size is set, it wins over the one worked out from the
  // height.
  EXPECT_EQ(label->TextSize(), 15);
  label->TextSize(11);
  EXPECT_EQ(label->TextSize(), 11);
}

TEST_F(NameEditorTest, AdjustingTheSizeShrinksALongTextUntilItFitsButNotBelowNine) {
  // Until it is adjusted, the size is three quarters of the frame's height.
  label->ResizeFrameTo(300, 24, false);
  EXPECT_EQ(label->TextSize(), 18);
  // A frame one line of eighteen points high, in the font the desktop gives
  // the label (its families and their heights differ from one machine to the next).
  SFont font(label->Font());
  font.Use(18);
  label->ResizeFrameTo(300, font.Ascent() + font.Descent(), false);
  // Resizing would otherwise leave the size at three quarters of the new height, so 18 is set
  // outright before the fit is tried.
  label->TextSize(18);
  label->SetText("Short");
  label->AdjustFontSizeToFit();
  EXPECT_EQ(label->TextSize(), 18);
  // Starts the second case from 18 again, so that any drop below it comes from the long text
  // alone.
  label->TextSize(18);
  label->SetText("A name long enough that it needs two or more lines at eighteen points in three hundred pixels");
  label->AdjustFontSizeToFit();
  EXPECT_LT(label->TextSize(), 18);
  EXPECT_GE(label->TextSize(), 9);
}

}  // namespace
