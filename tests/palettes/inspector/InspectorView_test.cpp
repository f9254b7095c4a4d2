// The Inspector: opened by the document's command on the selected notes, each
// panel showing what the selection shares (and the mixed state where the
// notes differ), each change one undoable edit of every selected note that
// undo takes back note by note, and the result saved with the document.
#include "palettes/inspector/InspectorView.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "actions/edits/bundles/BundleDeleteAction.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "palettes/inspector/InspectorBorderPanel.h"
#include "palettes/inspector/InspectorFillPanel.h"
#include "palettes/inspector/InspectorNamePanel.h"
#include "palettes/inspector/InspectorQuickstamp.h"
#include "palettes/inspector/InspectorShadowPanel.h"
#include "palettes/inspector/InspectorTextPanel.h"
#include "palettes/InspectorTest.h"

using testing::ElementsAre;
using testing::ElementsAreArray;

namespace {

using Strings = std::vector<std::string>;
using namespace inspector_test;

// The base fixture supplies the document and its three notes, in the order plans, market, garden;
// lists of values in the tests follow that order.
class InspectorViewTest : public InspectorTest {
 protected:
  InspectorView* OpenInspector() { return Open<InspectorView>(cmd_Inspector); }
};

// One change a person makes in a panel: the values the three notes had, what
// the person does, and the value every note then shows.
struct Change {
  // Names the case when a check fails.
  const char* what;
  PaneIDT panel;
  const char* attribute;
  // Matched to the notes by index, so it needs one value for each of the three. The values differ,
  // which shows whether undo gives each note its own back.
  Strings before;
  // Takes the base panel type, so one loop can run changes for different panels; the controls are
  // found by their pane numbers.
  std::function<void(InspectorViewPanel&)> act;
  // The value as stored, which can differ from the text in the pop-up: choosing "150%" stores
  // "150".
  const char* after;
};

// Looks up the item's number by its text, so a change does not depend on the item's position.
// Number 0 means there is no such item; the helper then returns without choosing, and the caller's
// checks on the value fail as well.
void ChooseText(InspectorViewPanel& panel, PaneIDT popup, const std::string& text) {
  const int item = ItemOf(&panel, popup, text);
  ASSERT_NE(item, 0) << "no item " << text << " in " << popup;
  Choose(&panel, popup, item);
}

const std::vector<Change>& Changes() {
  using Fill = InspectorFillPanel;
  using Border = InspectorBorderPanel;
  using Shadow = InspectorShadowPanel;
  using Name = InspectorNamePanel;
  using Text = InspectorTextPanel;
  // Built once and used by two tests. Each row has an attribute of its own, so the changes can
  // pile up on the same notes. Some results depend on the mixed start: a mixed shadow box turns on
  // when clicked, giving "true", while the bold box shows on when the notes differ, so a click
  // turns it off and gives "false". Where an item is chosen by number, the stored value is not
  // that number: item 3 stores "4" for both the border width and the paragraph spacing.
  static const std::vector<Change> changes = {
      {"fill colour", InspectorView::fillPanel, "Color", {"red", "green", "blue"},
       [](auto& p) { ChooseText(p, Fill::kColor, "yellow"); }, "yellow"},
      {"fill image", InspectorView::fillPanel, "Fill", {"wood", "", "dots"},
       [](auto& p) { ChooseText(p, Fill::kFill, "paper"); }, "paper"},
      {"pattern", InspectorView::fillPanel, "Pattern", {"gradient", "", "radial"},
       [](auto& p) { ChooseText(p, Fill::kPattern, "lines"); }, "lines"},
      {"badge", InspectorView::fillPanel, "Badge", {"star", "", "home"},
       [](auto& p) { ChooseText(p, Fill::kBadge, "flag"); }, "flag"},
      {"translucency", InspectorView::fillPanel, "Opacity", {"100", "80", "100"},
       [](auto& p) { Click(&p, Fill::kTranslucent); }, "50"},
      {"border width", InspectorView::borderPanel, "Border", {"1", "2", "0"},
       [](auto& p) { Choose(&p, Border::kWidth, 3); }, "4"},
      {"border style", InspectorView::borderPanel, "BorderBevel", {"raised", "none", "automatic"},
       [](auto& p) { ChooseText(p, Border::kStyle, "plain"); }, "plain"},
      {"border colour", InspectorView::borderPanel, "BorderColor", {"black", "purple", "automatic"},
       [](auto& p) { ChooseText(p, Border::kColor, "yellow"); }, "yellow"},
      {"shadow", InspectorView::shadowPanel, "Shadow", {"true", "false", "true"},
       [](auto& p) { Click(&p, Shadow::kShadow); }, "true"},
      {"shadow colour", InspectorView::shadowPanel, "ShadowColor", {"black", "red", "green"},
       [](auto& p) { ChooseText(p, Shadow::kColor, "purple"); }, "purple"},
      {"name bold", InspectorView::namePanel, "NameBold", {"true", "false", "false"},
       [](auto& p) { Click(&p, Name::kBold); }, "false"},
      {"name alignment", InspectorView::namePanel, "NameAlignment", {"left", "right", "left"},
       [](auto& p) { ChooseText(p, Name::kAlignment, "center"); }, "center"},
      {"name colour", InspectorView::namePanel, "NameColor", {"red", "automatic", "blue"},
       [](auto& p) { ChooseText(p, Name::kColor, "green"); }, "green"},
      {"line spacing", InspectorView::textPanel, "LineSpacing", {"100", "125", "200"},
       [](auto& p) { ChooseText(p, Text::kLineSpacing, "150%"); }, "150"},
      {"paragraph spacing", InspectorView::textPanel, "ParagraphSpacing", {"0", "2", "6"},
       [](auto& p) { Choose(&p, Text::kParagraphSpacing, 3); }, "4"},
      {"text background", InspectorView::textPanel, "TextBackgroundColor", {"white", "yellow", "black"},
       [](auto& p) { ChooseText(p, Text::kBackground, "red"); }, "red"},
  };
  return changes;
}

TEST_F(InspectorViewTest, EachChangeIsOneUndoableEditOfEverySelectedNote) {
  InspectorView* inspector = OpenInspector();
  ASSERT_NE(inspector, nullptr);
  for (const Change& change : Changes()) {
    SCOPED_TRACE(change.what);
    // Set directly on the notes, not through a panel, so the undo below has only the panel's
    // change to take back. The selection follows, so the panel shows these values.
    for (std::size_t i = 0; i < notes.size(); ++i) notes[i]->Set(change.attribute, change.before[i]);
    Select(notes);
    auto* panel = ShowPanel<InspectorViewPanel>(inspector, change.panel);
    ASSERT_NE(panel, nullptr);
    change.act(*panel);
    EXPECT_THAT(Values(change.attribute), ElementsAre(change.after, change.after, change.after));
    // A single undo must bring back three different values, which shows that the edit covers all
    // the notes and remembers each one's old value.
    ASSERT_TRUE(Undo());
    EXPECT_THAT(Values(change.attribute), ElementsAreArray(change.before));
    // The redo leaves the new value in place while the next row is tried.
    ASSERT_TRUE(Redo());
    EXPECT_THAT(Values(change.attribute), ElementsAre(change.after, change.after, change.after));
  }
}

TEST_F(InspectorViewTest, TheChangesAreSavedWithTheDocument) {
  InspectorView* inspector = OpenInspector();
  ASSERT_NE(inspector, nullptr);
  for (const Change& change : Changes()) {
    // Nothing is undone here: all the changes build up on the same three notes before the one
    // save.
    for (std::size_t i = 0; i < notes.size(); ++i) notes[i]->Set(change.attribute, change.before[i]);
    Select(notes);
    auto* panel = ShowPanel<InspectorViewPanel>(inspector, change.panel);
    change.act(*panel);
  }
  // Reads the saved result back, so the checks below look at what was written and not at the notes
  // in memory.
  ReadDocument saved(Saved());
  for (const char* name : {"Plans", "Market", "Garden"}) {
    const Node& note = saved.Note(name);
    for (const Change& change : Changes()) {
      // Runs after every change has been made, so it also catches a later change that overwrites
      // an earlier one.
      EXPECT_EQ(note.GetString(change.attribute), change.after) << name << " " << change.what;
    }
  }
}

TEST_F(InspectorViewTest, TheTitleNamesTheOneSelectedNoteOrCountsThem) {
  InspectorView* inspector = OpenInspector();
  ASSERT_NE(inspector, nullptr);
  // Only a selection of exactly one note is named; none is counted just as several are.
  Select({});
  EXPECT_EQ(inspector->WindowTitle(), "Desk : 0 selected notes");
  Select({market});
  EXPECT_EQ(inspector->WindowTitle(), "Desk : Market");
  Select(notes);
  EXPECT_EQ(inspector->WindowTitle(), "Desk : 3 selected notes");
}

TEST_F(InspectorViewTest, AMixedSelectionShowsTheMixedState) {
  InspectorView* inspector = OpenInspector();
  plans->Set("Shadow", std::string("true"));
  market->Set("Shadow", std::string("false"));
  plans->Set("NameStrike", std::string("true"));
  plans->Set("Border", std::string("1"));
  market->Set("Border", std::string("2"));
  garden->Set("Border", std::string("4"));
  // Selecting plans alone first puts "1" in the width pop-up. With widths 1, 2 and 4 selected
  // afterwards, an unchanged "1" shows that the pop-up was left alone.
  Select({plans});
  auto* border = ShowPanel<InspectorBorderPanel>(inspector, InspectorView::borderPanel);
  EXPECT_EQ(border->GetPopupButtonChoice(InspectorBorderPanel::kWidth), "1");
  Select(notes);
  // The width the notes do not share leaves the pop-up as it was.
  EXPECT_EQ(border->GetPopupButtonChoice(InspectorBorderPanel::kWidth), "1");

  auto* shadow = ShowPanel<InspectorShadowPanel>(inspector, InspectorView::shadowPanel);
  // plans has a shadow and market has none, so the box can show neither on nor off.
  EXPECT_EQ(shadow->GetCtlValue(InspectorShadowPanel::kShadow), LCheckBox::kMixed);
  auto* fill = ShowPanel<InspectorFillPanel>(inspector, InspectorView::fillPanel);
  // This test gives none of the notes a colour, so the pop-up shows "normal".
  EXPECT_EQ(fill->GetPopupButtonChoice(InspectorFillPanel::kColor), "normal");
  auto* name = ShowPanel<InspectorNamePanel>(inspector, InspectorView::namePanel);
  // A box the notes differ on shows on.
  EXPECT_TRUE(name->GetCheckbox(InspectorNamePanel::kStrike));
  // Only plans is struck through, so the box goes off without it. The panel is already open, which
  // shows that it follows a new selection by itself.
  Select({market, garden});
  EXPECT_FALSE(name->GetCheckbox(InspectorNamePanel::kStrike));

  // Clicking the mixed shadow box gives every note a shadow, each with its own distance kept.
  market->Set("ShadowDistance", std::string("9"));
  Select(notes);
  // The name panel was shown last, so the shadow panel is brought back before the click.
  shadow = ShowPanel<InspectorShadowPanel>(inspector, InspectorView::shadowPanel);
  inspector_test::Click(shadow, InspectorShadowPanel::kShadow);
  EXPECT_THAT(Values("Shadow"), ElementsAre("true", "true", "true"));
  ASSERT_TRUE(Undo());
  // garden was given no shadow value in this test, yet it reads "true" both before the click and
  // after the undo. market returns to "false" and its distance of 9 is untouched.
  EXPECT_THAT(Values("Shadow"), ElementsAre("true", "false", "true"));
  EXPECT_EQ(market->GetString("ShadowDistance"), "9");
}

TEST_F(InspectorViewTest, ShadowDistanceAndBlurAreKeptWithinAHundredEitherWay) {
  InspectorView* inspector = OpenInspector();
  Select(notes);
  auto* shadow = ShowPanel<InspectorShadowPanel>(inspector, InspectorView::shadowPanel);
  // Both fields are filled before Return is pressed, and that one key applies both: 250 becomes
  // 100 and -300 becomes -100.
  shadow->SetEditText(InspectorShadowPanel::kDistance, "250");
  shadow->SetEditText(InspectorShadowPanel::kBlur, "-300");
  EventRecord press;
  press.character = EventRecord::kReturnChar;
  EXPECT_TRUE(shadow->HandleKeyPress(press));
  EXPECT_THAT(Values("ShadowDistance"), ElementsAre("100", "100", "100"));
  EXPECT_THAT(Values("ShadowBlur"), ElementsAre("-100", "-100", "-100"));
  // Leading space and a plus sign are accepted and reading stops at the first other character, so
  // " 7px" gives 7. Text without a number gives 0, and one too long for an integer ends at the
  // limit of 100 instead of wrapping round.
  const std::vector<std::pair<std::string, std::int32_t>> texts = {
      {"12", 12}, {" 7px", 7}, {"+3", 3}, {"x", 0}, {"", 0}, {"99999999999999999999", 100}};
  for (const auto& [text, number] : texts) EXPECT_EQ(InspectorShadowPanel::ReadNumber(text), number) << text;
}

TEST_F(InspectorViewTest, WithNothingSelectedThePanelsAreDisabledAndChangeNothing) {
  InspectorView* inspector = OpenInspector();
  Select({});
  // Cleared after the Inspector is open, so the check at the end sees only what the calls below
  // do.
  document->SetModified(false);
  auto* fill = ShowPanel<InspectorFillPanel>(inspector, InspectorView::fillPanel);
  EXPECT_FALSE(fill->GetControl(InspectorFillPanel::kColor)->IsEnabled());
  EXPECT_FALSE(fill->GetControl(InspectorFillPanel::kBadge)->IsEnabled());
  // Calls the handlers directly, past the disabled controls, so each handler has to do nothing for
  // an empty selection by itself.
  fill->DoTranslucent();
  fill->DoBadge();
  auto* border = ShowPanel<InspectorBorderPanel>(inspector, InspectorView::borderPanel);
  EXPECT_FALSE(border->GetControl(InspectorBorderPanel::kWidth)->IsEnabled());
  border->DoWidth();
  auto* shadow = ShowPanel<InspectorShadowPanel>(inspector, InspectorView::shadowPanel);
  EXPECT_FALSE(shadow->GetControl(InspectorShadowPanel::kShadow)->IsEnabled());
  shadow->DoShadow();
  EXPECT_FALSE(document->IsModified()) << "an edit was posted";
}

TEST_F(InspectorViewTest, ANoteDeletedWhileShownIsLeftOutOfTheNextChange) {
  InspectorView* inspector = OpenInspector();
  Select(notes);
  auto* name = ShowPanel<InspectorNamePanel>(inspector, InspectorView::namePanel);
  // The note goes away while the panel is showing it, and the test selects nothing anew: the
  // Inspector has to drop the note from its own selection.
  document->PostAction(std::make_unique<BundleDeleteAction>(NodeVector({market})));
  EXPECT_EQ(inspector->WindowTitle(), "Desk : 2 selected notes");
  // None of the notes was given a bold name here, so the click turns bold on for the two that are
  // left.
  inspector_test::Click(name, InspectorNamePanel::kBold);
  EXPECT_EQ(plans->GetString("NameBold"), "true");
  EXPECT_EQ(garden->GetString("NameBold"), "true");
  // Reads the note after its deletion, so this check relies on the object outliving the delete
  // action.
  EXPECT_EQ(market->GetString("NameBold"), "false");
}

TEST_F(InspectorViewTest, TheDashedBoxIsOnlyForFlatBorders) {
  InspectorView* inspector = OpenInspector();
  auto* border = ShowPanel<InspectorBorderPanel>(inspector, InspectorView::borderPanel);
  // "automatic" counts as flat along with "plain"; both "raised" and "none" switch the dashed box
  // off.
  for (const auto& [style, enabled] :
       std::vector<std::pair<std::string, bool>>{{"plain", true}, {"automatic", true}, {"raised", false}, {"none", false}}) {
    for (Node* note : notes) note->Set("BorderBevel", style);
    // Selected again in each round, so the open panel takes in the style just set on the notes.
    Select(notes);
    EXPECT_EQ(border->GetControl(InspectorBorderPanel::kDashed)->IsEnabled(), enabled) << style;
  }
}

TEST_F(InspectorViewTest, NormalAlignmentAndLineSpacingTakeTheNotesOwnValuesAway) {
  InspectorView* inspector = OpenInspector();
  for (Node* note : notes) note->Set("NameAlignment", std::string("right"));
  for (Node* note : notes) note->Set("LineSpacing", std::string("125"));
  Select(notes);
  auto* name = ShowPanel<InspectorNamePanel>(inspector, InspectorView::namePanel);
  EXPECT_EQ(name->GetPopupButtonChoice(InspectorNamePanel::kAlignment), "right");
  ChooseText(*name, InspectorNamePanel::kAlignment, "normal");
  // Choosing "normal" must remove the note's own value, not store the word "normal"; the note can
  // then follow its prototype or the default again.
  for (const Node* note : notes) EXPECT_FALSE(note->HasImmediate("NameAlignment")) << note->Name();
  auto* text = ShowPanel<InspectorTextPanel>(inspector, InspectorView::textPanel);
  // The stored number 125 is matched to the item with a percent sign, the reverse of what choosing
  // an item does.
  EXPECT_EQ(text->GetPopupButtonChoice(InspectorTextPanel::kLineSpacing), "125%");
  ChooseText(*text, InspectorTextPanel::kLineSpacing, "normal");
  for (const Node* note : notes) EXPECT_FALSE(note->HasImmediate("LineSpacing")) << note->Name();
  // A stored spacing of 4 shows as the third item.
  for (Node* note : notes) note->Set("ParagraphSpacing", std::string("4"));
  // The text panel is already open, so selecting the notes again makes it read the new spacing.
  Select(notes);
  EXPECT_EQ(text->GetCurrentMenuItem(InspectorTextPanel::kParagraphSpacing), 3);
}

TEST_F(InspectorViewTest, ChoosingATabMakesItsPanelAndShowsTheSelection) {
  InspectorView* inspector = OpenInspector();
  // The fill panel exists as soon as the Inspector opens. The text panel is still null because
  // panels are made when first shown, so code that asks for a panel must be ready for null.
  EXPECT_NE(inspector->Panel(InspectorView::fillPanel), nullptr);
  EXPECT_EQ(inspector->Panel(InspectorView::textPanel), nullptr);
  for (Node* note : notes) note->Set("LineSpacing", std::string("200"));
  Select(notes);
  // The notes were selected before this panel existed, so it has to take in the current selection
  // when it is made, not wait for the next change.
  inspector->ShowPanel(5);
  auto* text = dynamic_cast<InspectorTextPanel*>(inspector->Panel(InspectorView::textPanel));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->GetPopupButtonChoice(InspectorTextPanel::kLineSpacing), "200%");
  inspector->ShowPanel(InspectorView::stampPanel);
  EXPECT_NE(dynamic_cast<InspectorQuickstamp*>(inspector->Panel(InspectorView::stampPanel)), nullptr);
}

TEST_F(InspectorViewTest, EachPanelDrawsTheSelectionsColours) {
  InspectorView* inspector = OpenInspector();
  for (Node* note : notes) note->Set("Color", std::string("red"));
  Select(notes);
  auto* fill = ShowPanel<InspectorFillPanel>(inspector, InspectorView::fillPanel);
  const QImage picture = Picture(inspector);
  ASSERT_FALSE(picture.isNull());
  QWidget* swatch = fill->GetPane(InspectorFillPanel::kColorSwatch)->GetWidget();
  // The picture is of the whole window, so the middle of the swatch is converted from the swatch's
  // coordinates to the window's before the pixel is read.
  const QPoint middle = swatch->mapTo(inspector->GetMacWindow(), swatch->rect().center());
  EXPECT_EQ(picture.pixelColor(middle), QColor(255, 0, 0));
  // Counts through the panel numbers, so it relies on their running without a gap from the fill
  // panel to the stamp panel; a panel numbered outside that range would not be drawn here.
  for (PaneIDT panel = InspectorView::fillPanel; panel <= InspectorView::stampPanel; ++panel) {
    ShowPanel<InspectorViewPanel>(inspector, panel);
    EXPECT_FALSE(Picture(inspector).isNull()) << panel;
  }
}

}  // namespace
