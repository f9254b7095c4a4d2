// The link types panel: a type defined with its colour and style, an existing
// one changed keeping its label, and the two types the program needs kept.
#include "palettes/attributes/LinkPanel.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "model/links/LinkType.h"
#include "model/links/LinkTypes.h"
#include "palettes/AttributePaletteTest.h"
#include "palettes/attributes/PanelList.h"

using testing::HasSubstr;

namespace {

// Plays the user of the link types panel: fills in the name, colour and boxes, presses a button,
// then looks the type up in the document's LinkTypes. The constructor opens the palette, brings
// tab 5 to the front and takes the list from the panel that this returns, so the order is fixed. A
// type added straight to LinkTypes needs the panel installed again before the list is searched for
// it.
class LinkPanelTest : public AttributePaletteTest {
 protected:
  LinkPanelTest() {
    palette = OpenPalette();
    panel = ShowTab<LinkPanel>(palette, 5);
    list = panel->Get<PanelList>(LinkPanel::kList);
  }
  // Sets all six boxes, ticking those in the list and clearing the rest, so nothing shown for a
  // type chosen earlier carries over into the next Apply.
  void Fill(const std::string& name, const std::string& color, std::vector<PaneIDT> on) {
    panel->SetEditText(LinkPanel::kName, name);
    panel->SetEditText(LinkPanel::kColor, color);
    for (const PaneIDT box : {LinkPanel::kVisible, LinkPanel::kShowLabel, LinkPanel::kBold, LinkPanel::kDotted,
                              LinkPanel::kDashed, LinkPanel::kStraight}) {
      panel->SetCheckbox(box, std::find(on.begin(), on.end(), box) != on.end());
    }
  }
  LinkTypes& Types() { return *model->GetLinkTypes(); }

  AttributeView* palette = nullptr;
  LinkPanel* panel = nullptr;
  PanelList* list = nullptr;
};

TEST_F(LinkPanelTest, ANewTypeTakesItsColourStyleAndItsNameAsLabelAndIsSaved) {
  Fill("cites", "#336699", {LinkPanel::kVisible, LinkPanel::kBold, LinkPanel::kDotted});
  Press(panel, LinkPanel::kApply);
  ASSERT_TRUE(Types().Has("cites"));
  const LinkType type = Types().Get("cites", false);
  // Two style boxes are ticked, and 136 is 128 + 8, two bits. Visibility and the showing of the
  // label are read separately from the style.
  EXPECT_EQ(type.Style().Bits(), 136u);
  EXPECT_EQ(type.Label(), "cites");
  EXPECT_EQ(type.Color().AsString(), "#336699");
  EXPECT_TRUE(type.Visible());
  EXPECT_FALSE(type.ShowLabel());
  EXPECT_TRUE(list->SelectText("cites"));
  EXPECT_THAT(Saved(), HasSubstr("cites"));
}

TEST_F(LinkPanelTest, ChangingATypeKeepsItsLabelAndDropsStylesNotTicked) {
  // The label differs from the name on purpose: a new type gets its name as label, so a label
  // rebuilt on Apply would read "answers" and be noticed.
  Types().Add("answers", "replies to", PColor(0, 0, 0), "black", true, true, LinkStyle(LinkStyle::kCurved));
  panel->Install(nullptr, nullptr);
  ASSERT_TRUE(list->SelectText("answers"));
  EXPECT_EQ(panel->GetEditText(LinkPanel::kColor), "black");
  EXPECT_TRUE(panel->GetCheckbox(LinkPanel::kShowLabel));
  Fill("answers", "red", {LinkPanel::kDashed});
  Press(panel, LinkPanel::kApply);
  const LinkType type = Types().Get("answers", false);
  EXPECT_EQ(type.Label(), "replies to");
  // The bits must equal the dashed style exactly, which shows that the curved style was replaced
  // and not added to. Visible was on and is left out of the boxes, so it goes off too.
  EXPECT_EQ(type.Style().Bits(), LinkStyle::kDashed);
  EXPECT_FALSE(type.Visible());
}

TEST_F(LinkPanelTest, TheTypesTheProgramNeedsCannotBeDeleted) {
  ASSERT_TRUE(Types().Has("prototype"));
  ASSERT_TRUE(list->SelectText("prototype"));
  Press(panel, LinkPanel::kDelete);
  EXPECT_TRUE(Types().Has("prototype"));
  // An ordinary type is deleted by the same button, which shows that "prototype" stayed because it
  // is protected and not because the button does nothing.
  Fill("cites", "blue", {});
  Press(panel, LinkPanel::kApply);
  ASSERT_TRUE(list->SelectText("cites"));
  EXPECT_TRUE(panel->GetControl(LinkPanel::kDelete)->IsEnabled());
  Press(panel, LinkPanel::kDelete);
  EXPECT_FALSE(Types().Has("cites"));
}

}  // namespace
