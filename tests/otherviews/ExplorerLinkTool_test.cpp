// The toolbar's link tool in the Explorer's text part, which has no link
// button: selected text links from its middle, a caret links the whole note;
// let go over a note on the left, the link is made.
#include <gtest/gtest.h>

#include "document/DocumentCommands.h"
#include "framework/windows/UDesktop.h"
#include "model/document/SelectionPolicy.h"
#include "model/links/Link.h"
#include "model/links/LinkManager.h"
#include "otherviews/ChartView.h"
#include "otherviews/Explorer.h"
#include "otherviews/ExplorerWindowTest.h"
#include "otherviews/OutlView.h"
#include "support/FakeClock.h"
#include "support/ScriptedMouse.h"
#include "support/ScriptedQuestions.h"
#include "views/text/QnsWTextView.h"

namespace {

class ExplorerLinkToolTest : public ExplorerWindowTest {
 protected:
  ExplorerLinkToolTest() { plans->SetText("Plans for spring"); }
};

TEST_F(ExplorerLinkToolTest, TheLinkToolLinksFromTheTextPart) {
  struct Case {
    const char* what;
    long start, length;
    std::int32_t sourceStart, sourceLength;
  };
  Explorer* explorer = Open(plans);
  ASSERT_NE(explorer, nullptr);
  explorer->Show();
  for (const Case& c : {Case{"selected text", 6, 6, 6, 6}, Case{"a caret", 3, 0, -1, 0}}) {
    SCOPED_TRACE(c.what);
    explorer->SelectTextPane();
    ASSERT_FALSE(explorer->MapIsActive());
    explorer->GetQnsWTextView()->SetTextSelection(std::int32_t(c.start), std::int32_t(c.start + c.length));
    // The press starts over the text, as after a press on the toolbar's tool.
    SRect text;
    explorer->GetTextArea()->CalcPortFrameRect(text);
    SPoint from = text.Center(), to;
    explorer->GetTextArea()->PortToGlobalPoint(from);
    ASSERT_TRUE(explorer->Pane()->Locate(stock, to));
    ScopedInstall<ScriptedQuestions, Questions> questions;
    questions->AnswerEditLink(Questions::LinkChoice::kOK, {"agree", ""});
    ScriptedMouseScope mouse;
    FakeClockScope clock{STime(0)};
    mouse.Mouse().OnLook([&clock] { clock.Clock().AdvanceTicks(1); });
    mouse.Mouse().Script({{from, true}, {to, true}, {to, false}});
    explorer->TrackLinkTool();
    const LinkBundle made = model->Links()->ListLinksFrom(plans, false);
    ASSERT_EQ(made.size(), 1u) << "the tool made no link";
    EXPECT_EQ(made[0]->DestNode(), stock);
    EXPECT_EQ(made[0]->GetSourceStart(), c.sourceStart);
    EXPECT_EQ(made[0]->GetSourceLength(), c.sourceLength);
    model->Links()->Clear();
  }
}

}  // namespace
