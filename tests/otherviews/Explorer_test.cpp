// The Explorer over the map window fixture's document: it opens from the
// document's command on the selected note in outline form, choosing a note on
// the left shows its text on the right, the form changes keep the note, the
// splitter moves the split and stops at both ends, the root shows no text,
// the key attributes take their rows above the text, notes move among their
// siblings undoably, and a shown note deleted leaves no text behind.
#include "otherviews/Explorer.h"

#include <gtest/gtest.h>

#include <memory>

#include "actions/edits/notes/NodeDeleteAction.h"
#include "actions/menus/StyleMenu.h"
#include "document/DocumentCommands.h"
#include "framework/controls/LControl.h"
#include "framework/menus/LMenuBar.h"
#include "model/links/Link.h"
#include "model/links/LinkRecord.h"
#include "otherviews/ExplorerWindowTest.h"
#include "views/MapPolicy.h"
#include "model/links/LinkManager.h"
#include "support/FakeClock.h"
#include "support/ScriptedQuestions.h"
#include "framework/commanders/EventRecord.h"
#include "framework/panes/SMouseDownEvent.h"
#include "framework/windows/UDesktop.h"
#include "model/document/SelectionPolicy.h"
#include "otherviews/ChartView.h"
#include "otherviews/OutlView.h"
#include "otherviews/PaneSizer.h"
#include "support/ScriptedMouse.h"
#include "textwindow/AttributeListTable.h"
#include "views/text/QnsWTextView.h"

namespace {

class ExplorerTest : public ExplorerWindowTest {
 protected:
  ExplorerTest() {
    plans->SetText("Plans for spring");
    market->SetText("Stalls and prices");
  }
  static std::string Text(Explorer* explorer) {
    QnsWTextView* pane = explorer->GetQnsWTextView();
    return pane != nullptr ? pane->GetText() : "(no pane)";
  }
  static std::int32_t LeftWidth(Explorer* explorer) {
    return explorer->FindPaneByID(Explorer::kLeftPart)->GetFrame().Width();
  }
  static SRect RightFrame(Explorer* explorer) { return explorer->FindPaneByID(Explorer::kRightPart)->GetFrame(); }
};

TEST_F(ExplorerTest, ItOpensOnTheSelectedNoteInOutlineForm) {
  Explorer* explorer = Open(plans);
  ASSERT_NE(explorer, nullptr);
  EXPECT_EQ(explorer->GetType(), Explorer::kKind);
  EXPECT_EQ(explorer->GetDescriptor(), "Plans");
  EXPECT_EQ(explorer->GetForm(), Explorer::kOutlineForm);
  EXPECT_EQ(Text(explorer), "Plans for spring");
  EXPECT_EQ(explorer->Pane()->GetParent(), desk);
  EXPECT_TRUE(explorer->Pane()->IsInView(market));
}

TEST_F(ExplorerTest, ChoosingANoteOnTheLeftShowsItsTextAndKeepsTheTextTyped) {
  Explorer* explorer = Open(plans);
  explorer->GetQnsWTextView()->SetTextSelection(0, 0);
  explorer->GetQnsWTextView()->Put(0, 0, "New ", TextFlavor::kUTF8, 0, {});
  explorer->Edited();
  explorer->Pane()->Select(market, true, false);
  EXPECT_EQ(explorer->GetDescriptor(), "Market");
  EXPECT_EQ(Text(explorer), "Stalls and prices");
  EXPECT_EQ(plans->GetText(), "New Plans for spring");
  EXPECT_EQ(model->Selection()->GetSelectedCell(), market);
}

TEST_F(ExplorerTest, ChangingTheFormKeepsTheNoteAndThePopupShowsTheForm) {
  Explorer* explorer = Open(plans);
  explorer->Pane()->Select(stock, true, false);
  const std::int32_t map = Explorer::kMapForm;
  explorer->ListenToMessage(msg_FormChosen, const_cast<std::int32_t*>(&map));
  EXPECT_EQ(explorer->GetForm(), Explorer::kMapForm);
  EXPECT_EQ(explorer->GetDescriptor(), "Stock");
  EXPECT_EQ(explorer->Pane()->GetParent(), desk);
  auto* popup = dynamic_cast<LControl*>(explorer->FindPaneByID(Explorer::kFormPopup));
  EXPECT_EQ(popup->GetValue(), Explorer::kMapForm);
  explorer->ChooseForm(Explorer::kChartForm);
  EXPECT_EQ(explorer->GetDescriptor(), "Stock");
  EXPECT_EQ(popup->GetValue(), Explorer::kChartForm);
  EXPECT_EQ(Text(explorer), "");
}

TEST_F(ExplorerTest, TheSplitterMovesTheSplitAndStopsAtEitherEnd) {
  Explorer* explorer = Open(plans);
  PaneSizer* sizer = explorer->Sizer();
  const std::int32_t width = explorer->GetFrame().Width();
  EXPECT_EQ(sizer->GetValue(), LeftWidth(explorer));
  EXPECT_EQ(sizer->GetMinValue(), Explorer::kLeastLeft);
  EXPECT_EQ(sizer->GetMaxValue(), width - Explorer::kLeastRight);
  struct Case {
    const char* what;
    std::int32_t to;
    std::int32_t split;
  };
  const Case cases[] = {{"within", 420, 420}, {"past the left end", 20, 200}, {"past the right end", width + 50,
                                                                               width - 150}};
  for (const Case& c : cases) {
    ScriptedMouseScope mouse;
    const std::int32_t from = sizer->GetValue() - 4;
    mouse.Mouse().Script({{{from, 100}}, {{c.to - 4, 100}}, {{c.to - 4, 100}, false}});
    SMouseDownEvent press;
    press.wherePort = SPoint(from, 100);
    sizer->TrackHotSpot(press);
    EXPECT_EQ(LeftWidth(explorer), c.split) << c.what;
    EXPECT_EQ(RightFrame(explorer).Left(), c.split) << c.what;
    EXPECT_EQ(RightFrame(explorer).Right(), width) << c.what;
    EXPECT_EQ(sizer->GetValue(), c.split) << c.what;
  }
}

TEST_F(ExplorerTest, TheRootShowsNoTextWhileTheLeftPartHasTheKeyboard) {
  Explorer* explorer = Open(plans);
  explorer->SelectMapPane();
  ASSERT_TRUE(explorer->MapIsActive());
  explorer->DoGoTo(desk, 0);
  EXPECT_EQ(explorer->Current(), nullptr);
  EXPECT_EQ(Text(explorer), "");
  EXPECT_EQ(explorer->GetDescriptor(), Explorer::kUntitled);
  // Space (or Option-Tab) hands the keyboard to the text.
  EventRecord space;
  space.what = EventRecord::kKeyDown;
  space.character = U' ';
  ASSERT_EQ(LCommander::GetTarget(), explorer->Pane());
  LCommander::GetTarget()->ProcessKeyPress(space);
  EXPECT_FALSE(explorer->MapIsActive());
}

TEST_F(ExplorerTest, ThreeKeyAttributesTakeFiftyFourPixelsAboveTheText) {
  market->SetSet("KeyAttributes", "Color;Width;Height");
  Explorer* explorer = Open(market);
  AttributeListTable* table = explorer->GetAttributeListTable();
  ASSERT_NE(table, nullptr);
  EXPECT_TRUE(table->IsVisible());
  EXPECT_EQ(table->GetFrame().Height(), 54);
  EXPECT_EQ(explorer->GetTextArea()->GetFrame().Top(), table->GetFrame().Bottom());
}

TEST_F(ExplorerTest, ANoteMovesUpAmongItsSiblingsUndoably) {
  Explorer* explorer = Open(plans);
  explorer->Pane()->Select(market, true, false);
  explorer->SelectMapPane();
  EXPECT_TRUE(StatusOf(explorer, 1201).enabled);
  explorer->ProcessCommand(1201);
  EXPECT_EQ(ChildNames(desk), (std::vector<std::string>{"Market", "Plans", "Stock"}));
  EXPECT_FALSE(StatusOf(explorer, 1201).enabled);
  EXPECT_FALSE(StatusOf(explorer, 1508).enabled);
  ASSERT_TRUE(Undo());
  EXPECT_EQ(ChildNames(desk), (std::vector<std::string>{"Plans", "Market", "Stock"}));
}

TEST_F(ExplorerTest, AShownNoteDeletedLeavesNoTextBehind) {
  Explorer* explorer = Open(market);
  document->PostAction(std::make_unique<NodeDeleteAction>(market));
  EXPECT_EQ(explorer->Current(), nullptr);
  EXPECT_NE(Text(explorer), "Stalls and prices");
  EXPECT_TRUE(Undo());
  EXPECT_EQ(market->GetText(), "Stalls and prices");
}

// The scale pop-up beside the form pop-up scales the left part, and follows
// the scale the commands set.
TEST_F(ExplorerTest, TheScalePopUpScalesTheLeftPart) {
  Explorer* explorer = Open(plans);
  auto* scale = dynamic_cast<LControl*>(explorer->FindPaneByID(Explorer::kScaleButton));
  ASSERT_NE(scale, nullptr);
  EXPECT_EQ(explorer->GetScaleButton(), scale);
  EXPECT_EQ(scale->GetValue(), explorer->Pane()->GetScaleSetting());
  scale->SetValue(3);
  EXPECT_EQ(explorer->Pane()->GetScaleSetting(), 3);
  explorer->SelectMapPane();
  explorer->GetMapPolicy()->Magnify();
  EXPECT_EQ(explorer->Pane()->GetScaleSetting(), 4);
  EXPECT_EQ(scale->GetValue(), 4);
}

// While the note's own text window is open the Explorer's text takes no
// typing, so that the two never write the note over each other.
TEST_F(ExplorerTest, TheTextTakesNoTypingWhileTheNotesOwnWindowIsOpen) {
  model->Selection()->SetSelection(plans, false);
  ASSERT_TRUE(document->ProcessCommand(cmd_OpenSelected));
  ASSERT_NE(document->FindView(TextSpace::kKind, plans), nullptr);
  Explorer* explorer = Open(plans);
  ASSERT_NE(explorer, nullptr);
  EXPECT_FALSE(explorer->GetQnsWTextView()->IsEnabled());
  explorer->Pane()->Select(market, true, false);
  ASSERT_EQ(explorer->Current(), market);
  EXPECT_TRUE(explorer->GetQnsWTextView()->IsEnabled());
}

// The text's Style menu is in the menu bar only while the text part has the
// keyboard.
TEST_F(ExplorerTest, TheStyleMenuGoesWhileTheLeftPartHasTheKeyboard) {
  LMenuBar bar;
  Explorer* explorer = Open(plans);
  const auto styleShown = [] { return SMacMenu::FromMenuBar(StyleMenu::kMenuID) != nullptr; };
  explorer->SelectTextPane();
  explorer->SelectMapPane();
  EXPECT_FALSE(styleShown());
  explorer->SelectTextPane();
  EXPECT_TRUE(styleShown());
}

// With the left part at the keyboard, the link tool drags a new link from the
// note chosen there; let go over another note there, it links the two.
TEST_F(ExplorerTest, TheLinkToolLinksTheChosenNoteToANoteOnTheLeft) {
  Explorer* explorer = Open(plans);
  explorer->Show();
  explorer->SelectMapPane();
  ASSERT_TRUE(explorer->MapIsActive());
  SPoint from, to;
  ASSERT_TRUE(explorer->Pane()->Locate(plans, from));
  ASSERT_TRUE(explorer->Pane()->Locate(stock, to));
  EXPECT_TRUE(explorer->TrackingLink(to, LinkRecord(plans, -1, 0, SRect(-1, -1, -1, -1))));
  EXPECT_FALSE(explorer->TrackingLink(from, LinkRecord(plans, -1, 0, SRect(-1, -1, -1, -1))))
      << "a link from the shown note cannot end on it";
  ScopedInstall<ScriptedQuestions, Questions> questions;
  questions->AnswerEditLink(Questions::LinkChoice::kOK, {"agree", ""});
  ScriptedMouseScope mouse;
  FakeClockScope clock{STime(0)};
  mouse.Mouse().OnLook([&clock] { clock.Clock().AdvanceTicks(1); });
  mouse.Mouse().Script({{from, true}, {to, true}, {to, false}});
  explorer->TrackLinkTool();
  const LinkBundle made = model->Links()->ListLinksFrom(plans, false);
  ASSERT_EQ(made.size(), 1u);
  EXPECT_EQ(made[0]->DestNode(), stock);
  EXPECT_EQ(made[0]->Name(), "agree");
  ASSERT_TRUE(Undo());
  EXPECT_TRUE(model->Links()->ListLinksFrom(plans, false).empty());
}

}  // namespace
