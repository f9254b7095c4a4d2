// The note window's text commands go to its text helper for the viewed note,
// and Print prints its text without the spelling marks and puts checking as
// you type back.
#include <gtest/gtest.h>

#include "document/ViewWindows.h"
#include "framework/commanders/LCommander.h"
#include "textwindow/NoteDocumentTest.h"
#include "textwindow/TovraTextSpace.h"
#include "views/PdfPrinting.h"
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
    document->ProcessCommand(HypertextView::cmd_OpenSelected);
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
  EXPECT_TRUE(Status(TextSpace::cmd_ImportMovie).first);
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
