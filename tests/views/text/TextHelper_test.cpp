// The text commands on a note text pane: faces, sizes, colours and
// justification with their check marks, bigger and smaller, line breaks
// removed, dates, the addresses found in text, and web search, dictionary
// and web links from the selection.
#include "views/text/TextHelper.h"

#include <gtest/gtest.h>

#include "foundation/seams/SScrap.h"
#include "foundation/time/STime.h"
#include "model/links/LinkRecord.h"
#include "prefs/desktop/Browser.h"
#include "support/FakeClock.h"
#include "support/RecordingOpener.h"
#include "support/ScriptedDialogs.h"
#include "support/ScopedInstall.h"
#include "support/ScriptedQuestions.h"
#include "views/ViewCommands.h"
#include "views/text/NoteTextPaneTest.h"

namespace {

class TextHelperTest : public NoteTextPaneTest {
 protected:
  void Load(const std::string& text) {
    alpha->SetText(text);
    pane->Layout(alpha);
  }
  void SelectAll() { pane->SetTextSelection(0, pane->GetTextLength()); }
  bool Obey(CommandT command, Node* note) { return helper.ObeyCommand(note, command, nullptr); }
  // Enabled and checked, or nothing when the helper does not answer.
  std::optional<std::pair<bool, bool>> Status(CommandT command) {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    if (!helper.FindCommandStatus(alpha, command, enabled, usesMark, mark, name)) return std::nullopt;
    EXPECT_TRUE(usesMark || mark == 0) << command;
    return std::make_pair(enabled, mark == TextHelper::kCheckMark);
  }

  TextHelper helper{pane, viewer->GetTextPolicy()};
};

TEST_F(TextHelperTest, BiggerAndSmallerStepByPointsUpToTwelveAndByHalvesAbove) {
  struct Case {
    int size;
    CommandT command;
    int wanted;
  };
  const Case cases[] = {{11, 1040, 12}, {12, 1040, 18}, {12, 1041, 11}, {13, 1041, 9}, {24, 1040, 36}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.size) + " " + std::to_string(c.command));
    Load("Some text");
    SelectAll();
    helper.SetFontSize(alpha, c.size);
    ASSERT_EQ(pane->GetFontSize(0), c.size);
    EXPECT_TRUE(Obey(c.command, alpha));
    EXPECT_EQ(pane->GetFontSize(0), c.wanted);
    EXPECT_EQ(pane->GetFontSize(8), c.wanted);
  }
}

TEST_F(TextHelperTest, FacesToggleAndAreCheckedWhenTheWholeSelectionHasThem) {
  Load("Bold words here");
  SelectAll();
  EXPECT_EQ(Status(401), std::make_pair(true, true));
  EXPECT_EQ(Status(402), std::make_pair(true, false));
  EXPECT_TRUE(Obey(402, alpha));
  EXPECT_EQ(Status(402), std::make_pair(true, true));
  EXPECT_EQ(Status(401), std::make_pair(true, false));
  EXPECT_EQ(Status(403), std::make_pair(true, false));
  // Outline and shadow are never shown as on: the text cannot have them.
  EXPECT_EQ(Status(405), std::make_pair(true, false));
  EXPECT_EQ(Status(406), std::make_pair(true, false));
  // Part of the selection bold is not the whole selection.
  pane->SetTextSelection(0, 10);
  EXPECT_EQ(Status(402), std::make_pair(true, true));
  pane->SetTextSelection(0, 4);
  EXPECT_TRUE(Obey(402, alpha));
  pane->SetTextSelection(0, 10);
  EXPECT_EQ(Status(402), std::make_pair(true, false));
  EXPECT_EQ(Status(401), std::make_pair(true, false));
}

TEST_F(TextHelperTest, JustificationSizesAndColoursAreSetAndChecked) {
  Load("Some text");
  SelectAll();
  struct Case {
    CommandT command;
    std::vector<CommandT> checked;
    std::vector<CommandT> unchecked;
  };
  const Case cases[] = {
      {413, {413}, {412, 414}},
      {414, {414}, {412, 413}},
      {412, {412}, {413, 414}},
      {1028, {1028}, {1022, 1027, 1263}},
      {1263, {1263}, {1022, 1028}},
      {1035, {1035}, {1030, 1031}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    EXPECT_TRUE(Obey(c.command, alpha));
    for (const CommandT checked : c.checked) EXPECT_EQ(Status(checked), std::make_pair(true, true)) << checked;
    for (const CommandT other : c.unchecked) EXPECT_EQ(Status(other), std::make_pair(true, false)) << other;
  }
  EXPECT_EQ(alpha->Justification(), 0);
  Obey(414, alpha);
  EXPECT_EQ(alpha->Justification(), -1);
  EXPECT_EQ(pane->GetFontSize(0), 48);
}

// Commands the helper owns are handled, doing nothing, without a note; the
// rest go on.
TEST_F(TextHelperTest, AnswersItsOwnCommandsAlsoWithoutANoteAndNoOthers) {
  Load("Some text");
  SelectAll();
  for (const CommandT command : {401, 413, 1229, 1563, 1559, 1014}) {
    EXPECT_TRUE(Obey(command, nullptr)) << command;
  }
  EXPECT_EQ(alpha->Justification(), 0);
  EXPECT_EQ(pane->Text(), "Some text");
  for (const CommandT command : {9, 1002, 1238, 1239, 1240, 3000}) {
    EXPECT_FALSE(Obey(command, alpha)) << command;
    EXPECT_FALSE(Status(command).has_value()) << command;
  }
  // The web search is not answered here, and a web link needs a selection.
  EXPECT_FALSE(Status(1560).has_value());
  EXPECT_EQ(Status(1229), std::make_pair(true, false));
  pane->SetTextSelection(2, 2);
  EXPECT_EQ(Status(1229), std::make_pair(false, false));
}

TEST_F(TextHelperTest, RemovingLineBreaksJoinsLinesWithOneBlank) {
  struct Case {
    const char* what;
    std::string text;
    std::string wanted;
  };
  const Case cases[] = {
      {"between two letters a blank", "one\rtwo", "one two"},
      {"after a blank it goes", "one \rtwo", "one two"},
      {"before a blank it goes", "one\r two", "one two"},
      {"of two in a row the first goes", "one\r\rtwo", "one\rtwo"},
      // The second break is looked at no more once it moves into the first's
      // place; the third then lies between a break and a letter.
      {"three in a row keep one and a blank", "one\r\r\rtwo", "one\r two"},
      {"several lines", "a\rb\rc", "a b c"},
      {"a break at the end becomes a blank", "end\r", "end "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Load(c.text);
    SelectAll();
    EXPECT_TRUE(Obey(1219, alpha));
    EXPECT_EQ(pane->Text(), c.wanted);
    const TextSpan selection = pane->GetSelectionSpan();
    EXPECT_EQ(selection.Start(), 0);
    EXPECT_EQ(selection.Length(), c.wanted.size());
  }
  // Only the selection.
  Load("a\rb\rc");
  pane->SetTextSelection(0, 2);
  helper.RemoveLineBreaks();
  EXPECT_EQ(pane->Text(), "a b\rc");
}

TEST_F(TextHelperTest, DatesAndTimesReplaceTheSelection) {
  const STime now(STime(3, 5, 2009).GetNew() + 14 * 3600 + 7 * 60);
  FakeClockScope clock(now);
  struct Case {
    CommandT command;
    std::string inserted;
  };
  const Case cases[] = {
      {1550, now.ShortDateString()},
      {1551, now.TimeString()},
      {1552, now.ShortDateString() + " " + now.TimeString()},
  };
  for (const Case& c : cases) {
    Load("at XX.");
    pane->SetTextSelection(3, 5);
    EXPECT_TRUE(Obey(c.command, alpha));
    EXPECT_EQ(pane->Text(), "at " + c.inserted + ".");
  }
}

TEST_F(TextHelperTest, FindsTheFirstWordThatNamesAnAddress) {
  struct Case {
    std::string text;
    std::string url;
  };
  const Case cases[] = {
      {"see example.com or www.example.com", "http://www.example.com"},
      {"mail me@example.com now", "mailto:me@example.com"},
      {"mailto:me@example.com", "mailto:me@example.com"},
      {"go to https://example.com/a.b.c", "https://example.com/a.b.c"},
      {"ftp://x first then www.a.org", "ftp://x"},
      {"nothing here.", ""},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(TextHelper::ScanForURL(c.text), c.url) << c.text;
}

// The selected words reach the address percent-encoded, so they cannot add
// parameters or break out of the query.
TEST_F(TextHelperTest, WebSearchAndDictionaryEncodeTheSelectedWords) {
  ScopedInstall<RecordingOpener, Browser::Opener> addresses;
  Load("find a&b=c #x here");
  pane->SetTextSelection(5, 13);
  EXPECT_TRUE(Obey(1560, alpha));
  ASSERT_EQ(addresses->opened.size(), 1u);
  EXPECT_EQ(addresses->opened[0],
            "https://www.google.com/search?client=lorrimond&rls=en&q=a%26b%3Dc%20%23x&ie=UTF-8&oe=UTF-8");
  EXPECT_EQ(TextHelper::DictionaryAddress("caf\xC3\xA9 au/lait"), "dict:///caf%C3%A9%20au%2Flait");
  // No word at all: nothing opens.
  Load("");
  EXPECT_TRUE(Obey(1560, alpha));
  EXPECT_EQ(addresses->opened.size(), 1u);
}

// The look-up is the program's own address, handed to the desktop without a
// question; a desktop where no program takes it says so.
TEST_F(TextHelperTest, ADictionaryLookUpGoesToTheDesktopAndSaysSoWhenNothingTakesIt) {
  ScopedInstall<RecordingOpener, Browser::Opener> addresses;
  ScopedInstall<ScriptedDialogs, Dialogs> dialogs;
  ScopedInstall<ScriptedQuestions> questions;
  Load("look up serendipity now");
  pane->SetTextSelection(8, 19);
  EXPECT_EQ(Status(cmd_Dictionary), std::make_pair(true, false));
  EXPECT_TRUE(Obey(cmd_Dictionary, alpha));
  EXPECT_EQ(addresses->opened, std::vector<std::string>{"dict:///serendipity"});
  EXPECT_TRUE(dialogs->Warnings().empty());
  addresses->takes = false;
  EXPECT_TRUE(Obey(cmd_Dictionary, alpha));
  EXPECT_EQ(addresses->opened.size(), 2u);
  EXPECT_EQ(dialogs->Warnings(),
            std::vector<std::string>{"\u201Cserendipity\u201D cannot be looked up: no dictionary program is "
                                     "installed on this desktop."});
  EXPECT_TRUE(questions->AskedQuestions().empty());
  Load("");
  EXPECT_EQ(Status(cmd_Dictionary), std::make_pair(false, false));
}

TEST_F(TextHelperTest, AWebLinkProposesTheAddressInTheSelectionOrTheClipboard) {
  ScopedInstall<ScriptedQuestions> questions;
  SScrap().Clear();
  Load("read www.example.org today");
  struct Case {
    const char* what;
    std::int32_t start, end;
    std::string url;
  };
  const Case cases[] = {
      {"an address in the selection", 0, 20, "http://www.example.org"},
      {"none anywhere", 21, 26, "http://"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    questions->AnswerEditTypedLink(Questions::LinkChoice::kCancel);
    pane->SetTextSelection(c.start, c.end);
    LinkRecord record;
    helper.MakeWebLink(alpha, &record);
    EXPECT_EQ(record.url, c.url);
    EXPECT_EQ(record.source, alpha);
    EXPECT_EQ(record.sourceStart, c.start);
    EXPECT_EQ(record.sourceLength, c.end - c.start);
    EXPECT_EQ(pane->GetSelectionSpan().Start(), c.start);
  }
  EXPECT_EQ(questions->AskedQuestions().size(), 2u);
  // An empty selection asks nothing.
  pane->SetTextSelection(3, 3);
  LinkRecord record;
  helper.MakeWebLink(alpha, &record);
  EXPECT_EQ(questions->AskedQuestions().size(), 2u);
  EXPECT_EQ(record.url, "");
}

}  // namespace
