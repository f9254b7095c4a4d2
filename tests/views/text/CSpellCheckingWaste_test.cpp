/*
 * Drives a text pane that checks spelling, from the flagged runs through to the marks drawn under
 * the words. Each change of text, ignore list or setting leads to a new check, which replaces the
 * runs and the spelling marks in the text engine; in a long text, fast typing puts that check off
 * until a pause. Guesses, Ignore and Learn act on the flagged word around the selection, so tests
 * place the caret first. Runs hold a start and an end in UTF-16 units, with the end not included.
 */
#include "views/text/CSpellCheckingWaste.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "framework/PaneTest.h"
#include "framework/panes/SMouseDownEvent.h"
#include "support/TemporaryFolder.h"
#include "framework/menus/LMenu.h"
#include "views/text/CSpellCheckIgnoreList.h"
#include "views/text/TextMenu.h"
#include "views/text/UserDictionary.h"

namespace {

using Runs = std::vector<SpellingRuns::Run>;

// An offscreen window holding one spell-checking pane, with an ignore list
// over a user dictionary file of the test's own.
class SpellCheckingPaneTest : public PaneTest {
 protected:
  SpellCheckingPaneTest() {
    window = MakeWindow(SRect(0, 0, 400, 200));
    pane = MakePane(window);
    pane->FinishCreate();
    pane->SetIgnoreList(&list);
    window->Show();
  }

  static CSpellCheckingWaste* MakePane(LWindow* window) {
    return new CSpellCheckingWaste(Info(1, SRect(0, 0, 400, 200), window), SViewInfo{}, STextViewInfo{},
                                   window);
  }

  // The text as the user would have it: put in and then told as an edit.
  void SetText(const std::string& text) { pane->UseText(text); }

  // A lower-case letter typed into the window.
  void TypeKey(char letter) {
    // Keys go to the current target, so the pane has to be it before the window gets the key.
    LCommander::SwitchTarget(pane);
    // Qt numbers its letter keys in alphabetical order, so 'c' gives Key_A + 2, which is Key_C.
    // This holds for a to z alone.
    Type(window, Qt::Key_A + (letter - 'a'), QString(QChar(letter)));
  }

  QImage Render() {
    QImage image(400, 200, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    pane->Draw(painter);
    return image;
  }

  std::vector<TextMark> SpellingMarks() const {
    std::vector<TextMark> marks;
    // The engine keeps marks of several styles in one list, search marks among them, so the others
    // are left out here.
    for (const TextMark& mark : pane->GetWEHandle()->GetMarks()) {
      if (mark.style == TextEngine::kSpellingMark) marks.push_back(mark);
    }
    return marks;
  }

  TemporaryFolder folder;
  // Its path is built from folder, so folder must be declared first.
  CSpellCheckIgnoreList list{folder / "Lorrimond user dictionary"};
  LWindow* window = nullptr;
  CSpellCheckingWaste* pane = nullptr;
};

TEST_F(SpellCheckingPaneTest, MarksFlaggedWordsOnlyWhileCheckingAsYouType) {
  SetText("Some text with a wrnog");
  EXPECT_TRUE(pane->GetSpellingRuns().empty());  // checking starts off
  pane->SetCheckAsYouType(true);
  // Turning checking on looks at the text already there. The word wrnog begins at 17 and has five
  // letters, so its run ends at 22, and offset 22 itself no longer counts as misspelled.
  ASSERT_EQ(pane->GetSpellingRuns().Runs(), (Runs{{17, 22}}));  // the last word too
  ASSERT_EQ(SpellingMarks().size(), 1u);
  EXPECT_EQ(SpellingMarks()[0].start, 17);
  EXPECT_EQ(SpellingMarks()[0].end, 22);
  EXPECT_TRUE(pane->GetIsMisspelled(17));
  EXPECT_TRUE(pane->GetIsMisspelled(21));
  EXPECT_FALSE(pane->GetIsMisspelled(22));
  pane->ToggleSpellCheckLive();
  EXPECT_FALSE(pane->CheckingSpelling());
  EXPECT_TRUE(pane->GetSpellingRuns().empty());
  EXPECT_TRUE(SpellingMarks().empty());
  SetText("Another wrnog text");
  EXPECT_TRUE(SpellingMarks().empty());
}

TEST_F(SpellCheckingPaneTest, AMarkedWordIsUnderlinedInRed) {
  SetText("wrnog");
  const QImage before = Render();
  pane->SetCheckAsYouType(true);
  const QImage after = Render();
  after.save("/tmp/lorrimond-spelling.png");
  const std::vector<SRect> word = pane->GetHiliteRgn(0, 5);
  ASSERT_FALSE(word.empty());
  // Red pixels under the word's middle that were not there before.
  int red = 0;
  const SRect& area = word[0];
  // Searches from the middle of the word's box to three pixels below it, where an underline may
  // fall, without leaving the image.
  for (int y = (area.Top() + area.Bottom()) / 2; y < area.Bottom() + 3 && y < after.height(); ++y) {
    for (int x = area.Left(); x < area.Right(); ++x) {
      const QColor now = after.pixelColor(x, y);
      // Red has to lead both other channels by more than 50, so grey edges of the letters do not
      // count. Comparing with the earlier picture then leaves out whatever was there before
      // checking began.
      const bool reddish = now.red() > now.green() + 50 && now.red() > now.blue() + 50;
      if (reddish && now != before.pixelColor(x, y)) ++red;
    }
  }
  EXPECT_GT(red, 5);
}

TEST_F(SpellCheckingPaneTest, OtherMarksStayWhenTheSpellingMarksChange) {
  pane->GetWEHandle()->SetMarks({{0, 4, TextEngine::kSearchMark}});
  SetText("Some wrnog text");
  pane->SetCheckAsYouType(true);
  // One search mark and one spelling mark, for wrnog. Turning checking off must remove the second
  // and leave the first.
  ASSERT_EQ(pane->GetWEHandle()->GetMarks().size(), 2u);
  pane->SetCheckAsYouType(false);
  ASSERT_EQ(pane->GetWEHandle()->GetMarks().size(), 1u);
  EXPECT_EQ(pane->GetWEHandle()->GetMarks()[0].style, TextEngine::kSearchMark);
}

TEST_F(SpellCheckingPaneTest, AGuessReplacesTheWordAroundTheSelection) {
  // The word spans 5 to 10 in the first cases: a caret at 5 is in it, one at 10 is not. After the
  // emoji, which takes two units, wrnog starts at 8, so a caret at 9 is inside it.
  const struct {
    std::string text;
    std::int32_t caret;
    std::string guess;
    std::string result;
  } cases[] = {
      {"Some wrnog text", 7, "wrong", "Some wrong text"},
      {"Some wrnog text", 5, "wrong", "Some wrong text"},     // at the word's start
      {"Some wrnog text", 10, "wrong", "Some wrnog text"},    // just after it: no word
      {"Some wrnog text", 2, "wrong", "Some wrnog text"},
      // UTF-16 offsets after an emoji, and a guess written in UTF-8.
      {"\xF0\x9F\x98\x80 cafe wrnog", 9, "caf\xC3\xA9", "\xF0\x9F\x98\x80 cafe caf\xC3\xA9"},
      {"A teh", 3, "the", "A the"},  // the last word
  };
  pane->SetCheckAsYouType(true);
  for (const auto& c : cases) {
    SetText(c.text);
    pane->SetTextSelection(c.caret, c.caret);
    pane->ReplaceWordAroundSelection(c.guess);
    EXPECT_EQ(pane->GetText(), c.result) << c.text << " at " << c.caret;
  }
  // The replaced word is checked again at once.
  SetText("Some wrnog text");
  pane->SetTextSelection(6, 6);
  const std::vector<std::string> guesses = pane->CopyGuessesForWordAroundSelection();
  ASSERT_NE(std::find(guesses.begin(), guesses.end(), "wrong"), guesses.end());
  pane->ReplaceWordAroundSelection("wrong");
  EXPECT_TRUE(pane->GetSpellingRuns().empty());
  EXPECT_TRUE(SpellingMarks().empty());
  // Offset 2 is in Some, which is spelled correctly, so there is nothing to guess.
  pane->SetTextSelection(2, 2);
  EXPECT_TRUE(pane->CopyGuessesForWordAroundSelection().empty());
}

TEST_F(SpellCheckingPaneTest, AGuessChosenFromTheContextualMenuReplacesTheWord) {
  pane->SetCheckAsYouType(true);
  SetText("I recieve mail");
  pane->SetTextSelection(4, 4);
  const std::vector<std::string> guesses = pane->CopyGuessesForWordAroundSelection();
  ASSERT_FALSE(guesses.empty());
  ASSERT_NE(pane->GetTextMenu(), nullptr);
  LMenu menu(TextMenu::kMenuID, "Text");
  // The guesses follow the menu's fixed items.
  pane->DoContextualItem(&menu, pane->GetTextMenu()->GetCount() + 1);
  EXPECT_EQ(pane->GetText(), "I " + guesses.front() + " mail");
}

TEST_F(SpellCheckingPaneTest, IgnoreAndLearnTakeTheMarkAwayAtOnce) {
  pane->SetCheckAsYouType(true);
  SetText("Flurbish and Quaxle");
  // Flurbish fills 0 to 8, and the word after it fills 9 to 12, so Quaxle runs from 13 to 19.
  ASSERT_EQ(pane->GetSpellingRuns().Runs(), (Runs{{0, 8}, {13, 19}}));
  pane->SetTextSelection(2, 2);
  pane->DoIgnoreSpelling();
  EXPECT_EQ(pane->GetSpellingRuns().Runs(), (Runs{{13, 19}}));
  pane->SetTextSelection(14, 14);
  pane->DoLearnSpelling();
  EXPECT_TRUE(pane->GetSpellingRuns().empty());
  EXPECT_TRUE(SpellingMarks().empty());
  // Later checks of the same pane keep them unmarked.
  SetText("Quaxle, Flurbish and Quaxle again");
  EXPECT_TRUE(pane->GetSpellingRuns().empty());
  // The ignored word must not reach the file.
  EXPECT_EQ(UserDictionary::Read(list.File()), std::vector<std::string>{"Quaxle"});

  // A restart: a new list over the same file knows only the learned word.
  CSpellCheckIgnoreList restarted(list.File());
  pane->SetIgnoreList(&restarted);
  // Changing the list checks the text again by itself. Quaxle was learned and passes; Flurbish was
  // just ignored, so its first place, 8 to 16, is flagged again.
  EXPECT_EQ(pane->GetSpellingRuns().Runs(), (Runs{{8, 16}}));
}

TEST_F(SpellCheckingPaneTest, WithoutAnIgnoreListIgnoreAndLearnDoNothing) {
  pane->SetIgnoreList(nullptr);
  pane->SetCheckAsYouType(true);
  SetText("Snorgle");
  pane->SetTextSelection(1, 1);
  pane->DoIgnoreSpelling();
  pane->DoLearnSpelling();
  // With no list to hold the word, both commands leave the run as it was, and no dictionary file
  // appears.
  EXPECT_EQ(pane->GetSpellingRuns().Runs(), (Runs{{0, 7}}));
  EXPECT_FALSE(std::filesystem::exists(list.File()));
}

TEST_F(SpellCheckingPaneTest, ALongTextIsCheckedAgainOnlyWhenTheUserPauses) {
  pane->SetCheckAsYouType(true);
  const struct {
    std::size_t length;
    bool checkedAtEveryKey;
  } cases[] = {{500, true}, {2000, false}};
  for (const auto& c : cases) {
    std::string text;
    while (text.size() < c.length) text += "a ";
    // Cut to one less than the length and closed with a space, the text is exactly c.length long,
    // so xqz begins a new word there: 500 to 503, or 2000 to 2003.
    text.resize(c.length - 1);
    SetText(text + " ");
    pane->SetTextSelection(pane->GetTextLength(), pane->GetTextLength());
    // A long gap before the first key and short ones of five ticks between the keys make this one
    // burst of fast typing.
    clock_.AdvanceTicks(100);
    for (char key : {'x', 'q', 'z'}) {
      TypeKey(key);
      clock_.AdvanceTicks(5);
    }
    const Runs typed{{std::int32_t(c.length), std::int32_t(c.length) + 3}};
    if (c.checkedAtEveryKey) {
      EXPECT_EQ(pane->GetSpellingRuns().Runs(), typed) << c.length;
      continue;
    }
    EXPECT_NE(pane->GetSpellingRuns().Runs(), typed) << c.length;
    // Called directly, with no time passing, to bring the put-off check up to date.
    pane->CheckSpellingIfNeeded();  // the idle work after the pause
    EXPECT_EQ(pane->GetSpellingRuns().Runs(), typed) << c.length;
  }
}

TEST_F(SpellCheckingPaneTest, KeysTypedSinceTheLastCheckNeverMisplaceAReplacement) {
  pane->SetCheckAsYouType(true);
  std::string text;
  while (text.size() < 2000) text += "a ";
  SetText(text + "wrnog");
  const std::int32_t word = std::int32_t(text.size());
  ASSERT_EQ(pane->GetSpellingRuns().Runs(), (Runs{{word, word + 5}}));
  // Typed fast at the start of a long text: the old run no longer fits the word.
  clock_.AdvanceTicks(100);
  // Two keys at the start move wrnog from 2000 to 2002, and the caret at 2003 is inside it there.
  // Replacing the old span of 2000 to 2005 instead would eat the "a " before the word and leave
  // its last two letters behind.
  pane->SetTextSelection(0, 0);
  TypeKey('i');
  clock_.AdvanceTicks(2);
  TypeKey('i');
  pane->SetTextSelection(word + 3, word + 3);
  pane->ReplaceWordAroundSelection("wrong");
  EXPECT_EQ(pane->GetText(), "ii" + text + "wrong");
}

TEST_F(SpellCheckingPaneTest, AClickPutsTheCaretUnderTheMouseWhetherOrNotThePaneIsTheTarget) {
  SetText("one two three four");
  for (bool target : {false, true}) {
    for (std::int32_t offset : {4, 14, 0}) {
      LCommander::SwitchTarget(target ? pane : nullptr);
      // Selects three, so a click that did nothing would leave 8 to 13 and not pass for a caret.
      pane->SetTextSelection(8, 13);
      SPoint point;
      std::int16_t height = 0;
      pane->GetPoint(offset, 0, point, height);
      // One pixel right of the character's left edge and halfway down its line, so the nearest
      // offset is the one asked for. The pane starts at the window's corner, so its points serve
      // as window points.
      Click(window, SPoint(point.h + 1, point.v + height / 2));
      std::int32_t start = 0, end = 0;
      pane->GetTextSelection(start, end);
      EXPECT_EQ(start, offset) << target << " " << offset;
      EXPECT_EQ(end, offset) << target << " " << offset;
      EXPECT_TRUE(pane->IsTarget()) << target << " " << offset;
    }
  }
}

TEST_F(SpellCheckingPaneTest, AContextualClickOutsideTheSelectionMovesTheCaret) {
  SetText("one two three four");
  const struct {
    std::int32_t offset;
    std::int32_t start, end;
  } cases[] = {
      {5, 4, 7},    // inside the selection: kept
      {15, 15, 15}, // outside: the caret goes there
      {0, 0, 0},
  };
  for (const auto& c : cases) {
    // Selects two before each case, as the last one may have moved the caret.
    pane->SetTextSelection(4, 7);
    SPoint point;
    std::int16_t height = 0;
    pane->GetPoint(c.offset, 0, point, height);
    SMouseDownEvent event;
    event.whereLocal = SPoint(point.h + 1, point.v + height / 2);
    pane->ContextualMenuInsertionPoint(event);
    std::int32_t start = 0, end = 0;
    pane->GetTextSelection(start, end);
    EXPECT_EQ(start, c.start) << c.offset;
    EXPECT_EQ(end, c.end) << c.offset;
  }
}

}  // namespace
