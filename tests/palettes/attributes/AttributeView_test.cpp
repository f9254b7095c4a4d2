// The Attributes palette: the document's command opens it on the Stamps panel,
// its tabs switch panels and install them with the document, it follows the
// document's notices that concern definitions, passes scrolling and keys on,
// and as a palette stays on the root note and never marks itself modified.
#include "palettes/attributes/AttributeView.h"

#include <gtest/gtest.h>

#include "framework/commanders/EventRecord.h"
#include "model/document/Colors.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/attributes/PanelList.h"
#include "palettes/attributes/StampPanel.h"
#include "palettes/attributes/SystemColorPanel.h"

namespace {

using AttributeViewTest = AttributePaletteTest;

// Opens the palette through the document's command, drives it with calls, keys or wheel turns, and
// reads back the tab in front, the rows or the scroll position. Tests that need stamps or a root
// name in place change the document before opening the palette; the notice test changes it
// afterwards, to see when a list catches up. Rows counts from 1 and shows what the panel displays,
// which can lag behind what the model holds.
std::vector<std::string> Rows(const PanelList* list) {
  std::vector<std::string> rows;
  for (std::uint32_t row = 1; row <= list->CountRows(); ++row) rows.push_back(list->GetText(row));
  return rows;
}

TEST_F(AttributeViewTest, TheDocumentsCommandOpensThePaletteOnTheStampsPanel) {
  AttributeView* palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetType(), AttributeView::kKind);
  EXPECT_EQ(palette->CurrentTab(), 4);
  EXPECT_NE(dynamic_cast<StampPanel*>(palette->Panel(AttributeView::stampPanel)), nullptr);
  EXPECT_TRUE(palette->IsVisible());
  EXPECT_EQ(palette->GetDescriptor(), "Desk : Attributes");
  EXPECT_TRUE(palette->IsReady());
  // The command again hides the palette, as a palette's toggle does.
  document->ProcessCommand(cmd_Attributes);
  EXPECT_FALSE(palette->IsVisible());
}

// ShowPanel takes two kinds of number: 2 is used as the tab itself, while stampPanel leads to tab
// 4 and colorPanel to tab 3.
TEST_F(AttributeViewTest, APanelNumberOrATabNumberBringsItsTabToTheFront) {
  AttributeView* palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  palette->ShowPanel(2);
  EXPECT_EQ(palette->CurrentTab(), 2);
  palette->ShowPanel(AttributeView::stampPanel);
  EXPECT_EQ(palette->CurrentTab(), 4);
  palette->ShowPanel(AttributeView::colorPanel);
  EXPECT_EQ(palette->CurrentTab(), 3);
  EXPECT_NE(dynamic_cast<SystemColorPanel*>(palette->Panel(AttributeView::colorPanel)), nullptr);
}

TEST_F(AttributeViewTest, PanelsAreRebuiltForNoticesWithoutANoteOrOfDefinitionsOnly) {
  AttributeView* palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  auto* colors = ShowTab<SystemColorPanel>(palette, 3);
  ASSERT_NE(colors, nullptr);
  auto* list = colors->Get<PanelList>(SystemColorPanel::kList);
  const std::size_t before = list->CountRows();
  // Adding the colour leaves the list as it was; the notice decides whether it is rebuilt. With N
  // rows before, a notice 0x1 about a note keeps N, and 0x101 about the same note gives N + 1, so
  // the added bit 0x100 makes the difference. Without a note, 0x1 alone is enough.
  model->GetColors()->Add("zz new", PColor(0xFFFF, 0, 0));
  model->Changed(plans, 0x1);
  EXPECT_EQ(list->CountRows(), before);
  model->Changed(plans, 0x101);
  EXPECT_EQ(list->CountRows(), before + 1);
  model->GetColors()->Add("zz newer", PColor(0, 0, 0xFFFF));
  model->Changed(nullptr, 0x1);
  EXPECT_EQ(Rows(list).back(), "zz newer");
}

TEST_F(AttributeViewTest, KeysAndTheWheelScrollTheListsOfThePanels) {
  // The names run from stamp 100 to stamp 139. The list has to be long enough to scroll down by
  // two steps, or the positions checked below could not be reached.
  for (int i = 0; i < 40; ++i) Model().GetStamps().push_back(Stamp("stamp " + std::to_string(100 + i), "$Color=\"red\""));
  AttributeView* palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  auto* stamps = ShowTab<StampPanel>(palette, 4);
  auto* list = stamps->Get<PanelList>(StampPanel::kList);
  ASSERT_GT(list->CountRows(), 20u);
  EventRecord down;
  down.what = EventRecord::kKeyDown;
  down.character = EventRecord::kDownArrowChar;
  EXPECT_TRUE(palette->HandleKeyPress(down));
  // In scroll steps the position goes 1 after the down key, 2 after the wheel's -1, 1 after its +1
  // and 0 after the up key. The last turn of the wheel tries to pass the top and must stay at 0.
  EXPECT_EQ(list->GetScrollPosition().v, AttributeViewPanel::kScrollStep);
  palette->MouseWheel(-1);
  EXPECT_EQ(list->GetScrollPosition().v, 2 * AttributeViewPanel::kScrollStep);
  palette->MouseWheel(1);
  EXPECT_EQ(list->GetScrollPosition().v, AttributeViewPanel::kScrollStep);
  EventRecord up = down;
  up.character = EventRecord::kUpArrowChar;
  EXPECT_TRUE(palette->HandleKeyPress(up));
  palette->MouseWheel(1);
  EXPECT_EQ(list->GetScrollPosition().v, 0);
}

TEST_F(AttributeViewTest, APaletteStaysOnTheRootAndNeverMarksItselfModified) {
  AttributeView* palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  palette->GoTo(market, 0, false);
  EXPECT_EQ(palette->GetParentNode(), desk);
  // The flag is set on the palette, and the document must not pick it up. A palette that passed it
  // on would make a document look edited merely because its window was used.
  palette->SetModified(true);
  EXPECT_FALSE(document->IsModified());
  EXPECT_TRUE(palette->IsInView(garden));
}

TEST_F(AttributeViewTest, AnEmptyRootNameLeavesOnlyTheSeparatorAndTheWord) {
  // The name is emptied before the palette opens. The title is the root's name followed by the
  // separator and the word, so the leading space remains.
  desk->SetName("");
  AttributeView* palette = OpenPalette();
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->WindowTitle(), " : Attributes");
}

}  // namespace
