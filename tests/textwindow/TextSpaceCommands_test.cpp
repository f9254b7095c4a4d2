// The note window's text commands go to its text helper for the viewed note;
// Other Size asks for a size, Find Again finds on, Return follows the default
// link; Print prints the text without the spelling marks and puts checking as
// you type back.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "document/ViewWindows.h"
#include "framework/commanders/EventRecord.h"
#include "framework/commanders/LCommander.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/content/Content.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "views/CommandPolicy.h"
#include "views/FontMenu.h"
#include "framework/text/TextTags.h"
#include "textwindow/NoteDocumentTest.h"
#include "textwindow/TovraTextSpace.h"
#include "views/PdfPrinting.h"
#include "views/ViewCommands.h"
#include "views/text/QnsWTextView.h"
#include "views/text/TextHelper.h"

namespace {

constexpr CommandT kPrintCommand = 9;

class TextSpaceCommandsTest : public NoteDocumentTest {
 protected:
  TextSpaceCommandsTest() {
    TovraTextSpace::Register();
    plans->SetText("The plans for the year");
    plans->Select();
    document->ProcessCommand(cmd_OpenSelected);
    window = dynamic_cast<TovraTextSpace*>(document->FindView(TextSpace::kKind, plans));
  }
  ~TextSpaceCommandsTest() override {
    LCommander::SwitchTarget(nullptr);
    ViewWindows::Register("TovraTextSpace", {});
    ViewWindows::Register("TextSpace", {});
  }
  std::pair<bool, bool> Status(CommandT command) {
    bool enabled = false, usesMark = false;
    std::uint16_t mark = 0;
    std::string name;
    window->FindCommandStatus(command, enabled, usesMark, mark, name);
    return {enabled, mark == TextHelper::kCheckMark};
  }

  TovraTextSpace* window = nullptr;
};

// The Font menu's check mark follows the selected text, not the map's font.
TEST_F(TextSpaceCommandsTest, TheFontMenuMarksTheFontOfTheSelectedText) {
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  std::int16_t base = 0;
  pane->GetOneAttribute(5, TextTag::kFont, &base, 2);
  int other = base;
  for (const char* name : {"Monospace", "Serif", "Sans Serif"}) {
    if (other == base) other = FontMenu::GetFNum(name);
  }
  ASSERT_NE(other, base);
  pane->SetTextSelection(0, 3);
  window->GetCommands()->SetFont(other);
  EXPECT_EQ(window->CurrentFont(), other);
  pane->SetTextSelection(4, 9);
  EXPECT_EQ(window->CurrentFont(), base);
  pane->SetTextSelection(0, 9);
  EXPECT_EQ(window->CurrentFont(), -1) << "two fonts: none marked";
}

TEST_F(TextSpaceCommandsTest, TextCommandsActOnTheSelectionOfTheViewedNote) {
  ASSERT_NE(window, nullptr);
  ASSERT_NE(window->GetTextHelper(), nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  pane->SetTextSelection(0, 9);
  EXPECT_EQ(Status(402), std::make_pair(true, false));
  EXPECT_TRUE(window->ObeyCommand(402, nullptr));
  EXPECT_EQ(Status(402), std::make_pair(true, true));
  const int size = pane->GetFontSize(0);
  EXPECT_TRUE(window->ObeyCommand(1040, nullptr));  // Bigger: the text, not the map
  EXPECT_GT(pane->GetFontSize(0), size);
  EXPECT_EQ(pane->GetFontSize(12), size);
  EXPECT_TRUE(window->ObeyCommand(413, nullptr));
  EXPECT_EQ(plans->Justification(), 1);
  EXPECT_EQ(Status(413), std::make_pair(true, true));
  EXPECT_TRUE(Status(cmd_ImportMovie).first);
}

// Evaluate, offered while text is selected, replaces the selected expression
// by its value for the viewed note; the note's text keeps it.
TEST_F(TextSpaceCommandsTest, EvaluateReplacesTheSelectedExpressionByItsValue) {
  AgentActionLanguage::Install();
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  pane->SetTextSelection(4, 4);
  EXPECT_EQ(Status(cmd_Evaluate), std::make_pair(false, false)) << "nothing selected to evaluate";
  struct Case {
    std::string expression;
    std::string value;
  };
  const Case cases[] = {{"6*7", "42"}, {"$Name", "Plans"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expression);
    pane->SetTextSelection(0, pane->GetTextLength());
    pane->Insert("Sum: " + c.expression + ".");
    pane->SetTextSelection(5, 5 + long(c.expression.size()));
    EXPECT_EQ(Status(cmd_Evaluate), std::make_pair(true, false));
    EXPECT_TRUE(window->ObeyCommand(cmd_Evaluate, nullptr));
    EXPECT_EQ(pane->Text(), "Sum: " + c.value + ".");
  }
  window->DoInscribe(plans);
  EXPECT_EQ(plans->GetText(), "Sum: Plans.");
}

// Other Size asks for a size and gives it to the selection; a size the
// window does not take, text that is no number, or a cancel leaves it.
TEST_F(TextSpaceCommandsTest, OtherSizeGivesTheSelectionTheSizeTheUserTypes) {
  ASSERT_NE(window, nullptr);
  QnsWTextView* pane = window->GetQnsWTextView();
  const int size = pane->GetFontSize(0);
  ASSERT_NE(size, 20);
  EXPECT_TRUE(Status(cmd_OtherSize).first);
  struct Case {
    std::optional<std::string> answer;
    int expected;
  };
  for (const Case& each : {Case{"5", size}, Case{"145", size}, Case{"big", size}, Case{std::nullopt, size},
                           Case{" 20 ", 20}}) {
    pane->SetTextSelection(0, 9);
    dialogs_->AnswerText(each.answer);
    EXPECT_TRUE(window->ObeyCommand(cmd_OtherSize, nullptr));
    EXPECT_EQ(pane->GetFontSize(0), each.expected) << each.answer.value_or("cancelled");
    EXPECT_EQ(pane->GetFontSize(12), size);
  }
  EXPECT_TRUE(window->IsEdited());
  window->Inscribe();
  EXPECT_EQ(plans->GetContent().GetStyle(0).Size(), 20);
}

TEST_F(TextSpaceCommandsTest, FindAgainFindsTheNextOccurrenceOfWhatWasLastFound) {
  ASSERT_NE(window, nullptr);
  plans->SetText("The plans for the year, and plans after");
  EXPECT_FALSE(Status(cmd_FindAgain).first);
  ASSERT_TRUE(window->GetCommands()->FindText("plans", false, true));
  EXPECT_EQ(window->GetTextSelection().Start(), 4);
  EXPECT_TRUE(Status(cmd_FindAgain).first);
  EXPECT_TRUE(window->ObeyCommand(cmd_FindAgain, nullptr));
  EXPECT_EQ(window->GetTextSelection().Start(), 28);
  EXPECT_EQ(window->GetTextSelection().Length(), 5u);
}

// Return that the text does not take (a read-only note) follows the note's
// default link.
TEST_F(TextSpaceCommandsTest, ReturnFollowsTheDefaultLink) {
  ASSERT_NE(window, nullptr);
  document->GetPreferences().keepWindowsOpen = false;
  LinkRecord record(plans, -1, 0, SRect(-1, -1, -1, -1));
  record.dest = market;
  model->Links()->Add(model->CreateLink(record));
  plans->SetBoolean("ReadOnly", true);
  window->GoTo(plans, 0, false);
  QnsWTextView* pane = window->GetQnsWTextView();
  LCommander::SwitchTarget(pane);
  EventRecord key;
  key.what = EventRecord::kKeyDown;
  key.character = EventRecord::kReturnChar;
  EXPECT_TRUE(pane->ProcessKeyPress(key));
  EXPECT_EQ(window->GetParentNode(), market);
}

TEST_F(TextSpaceCommandsTest, PrintPrintsTheTextAndPutsCheckingAsYouTypeBack) {
  ASSERT_NE(window, nullptr);
  PdfPrintScope print;
  EXPECT_TRUE(Status(kPrintCommand).first);
  for (const bool checking : {true, false}) {
    print.Next();
    window->GetQnsWTextView()->SetCheckAsYouType(checking);
    EXPECT_TRUE(window->ObeyCommand(kPrintCommand, nullptr));
    EXPECT_EQ(window->GetQnsWTextView()->CheckingSpelling(), checking);
    const PrintedPdf pdf = print.Printed();
    EXPECT_EQ(pdf.Pages(), 1);
  }
}

}  // namespace
