// Quick Stamp and the Inspector's stamp panel: one typed value stamped on
// every selected note as one undoable edit, exactly as typed unless it is to
// be read as an expression, the notes' own value taken away, the category the palette
// opens on, and a value whose action does not parse changing nothing.
#include "palettes/inspector/QuickStamp.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QEvent>
#include <QObject>
#include <QWidget>

#include "actions/edits/attributes/CreateAttributeAction.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/SMacControlMenu.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/Props.h"
#include "palettes/inspector/InspectorQuickstamp.h"
#include "palettes/InspectorTest.h"

namespace {

using C = QuickStampControls;
using testing::Contains;
using Strings = std::vector<std::string>;
using namespace inspector_test;

// The tests work the palette through its panes, as a user would: OpenOn picks what to stamp, the
// value is typed into kValue, and Press or PressReturn applies it.
class QuickStampTest : public InspectorTest {
 protected:
  // The palette with the attribute chosen.
  QuickStamp* OpenOn(const std::string& category, const std::string& attribute) {
    // A palette that did not open is handed back as null before Choose can use it, so a test that
    // asserts on the result stops there.
    QuickStamp* palette = Open<QuickStamp>(cmd_QuickStamp);
    if (palette == nullptr) return nullptr;
    // The category is chosen before the attribute is looked up, so ItemOf searches the attribute
    // popup as the chosen category leaves it.
    Choose(palette, C::kCategory, ItemOf(palette, C::kCategory, category));
    Choose(palette, C::kAttribute, ItemOf(palette, C::kAttribute, attribute));
    return palette;
  }
  // The click goes through the control itself, so the test also covers the wiring from the button
  // to the stamp.
  static void Press(EPane* panes, PaneIDT button) { panes->GetControl(button)->SimulateHotSpotClick(); }
  // Taking an LCommander lets the same helper serve the floating palette and the Inspector's
  // panel. The key must be reported as handled.
  static void PressReturn(LCommander& commander) {
    EventRecord press;
    press.character = EventRecord::kReturnChar;
    EXPECT_TRUE(commander.HandleKeyPress(press));
  }
};

TEST_F(QuickStampTest, ATypedValueIsStampedOnEverySelectedNoteAsOneEdit) {
  Select(notes);
  QuickStamp* palette = OpenOn("Appearance", "Color");
  ASSERT_NE(palette, nullptr);
  EXPECT_EQ(palette->GetStaticText(QuickStamp::kInfo), "3 selected notes");
  // The three notes start red, green and blue, so there is no shared value to show.
  EXPECT_EQ(palette->GetStaticText(C::kShared), "");
  palette->SetEditText(C::kValue, "yellow");
  PressReturn(*palette);
  EXPECT_EQ(Values("Color"), (Strings{"yellow", "yellow", "yellow"}));
  EXPECT_EQ(palette->GetStaticText(C::kShared), "yellow");
  // The shared value follows the notes through Undo and Redo.
  ASSERT_TRUE(Undo());
  // One Undo brings back all three colours. Three separate edits would have left two notes yellow.
  EXPECT_EQ(Values("Color"), (Strings{"red", "green", "blue"}));
  EXPECT_EQ(palette->GetStaticText(C::kShared), "");
  ASSERT_TRUE(Redo());
  EXPECT_EQ(palette->GetStaticText(C::kShared), "yellow");
}

// The stamping indicator is drawn before the stamp starts and hidden once it
// ends, whether the value was stamped or refused.
TEST_F(QuickStampTest, TheStampingIndicatorShowsOnlyWhileTheStampIsApplied) {
  Select(notes);
  QuickStamp* palette = OpenOn("Appearance", "Color");
  LPane* indicator = palette->FindPaneByID(QuickStamp::kStamping);
  ASSERT_NE(indicator, nullptr);
  EXPECT_FALSE(indicator->IsVisible());
  EXPECT_EQ(palette->GetStaticText(QuickStamp::kStamping), "Stamping\u2026");
  // The filter writes down the events in the order they arrive and returns false, so the indicator
  // still receives them and behaves as usual.
  struct Seen : QObject {
    Strings events;
    bool eventFilter(QObject*, QEvent* event) override {
      if (event->type() == QEvent::Show) events.push_back("shown");
      if (event->type() == QEvent::Paint) events.push_back("drawn");
      if (event->type() == QEvent::Hide) events.push_back("hidden");
      return false;
    }
  } seen;
  indicator->GetWidget()->installEventFilter(&seen);
  // The first pass stamps "yellow". The second reads ".size" as an expression and is refused, so
  // both ways out of the stamp have to hide the indicator.
  for (const bool expression : {false, true}) {
    seen.events.clear();
    palette->SetCheckbox(C::kExpression, expression);
    palette->SetEditText(C::kValue, expression ? ".size" : "yellow");
    Press(palette, C::kApply);
    // The paint has to fall between show and hide. Without it the indicator would have come and
    // gone with nothing drawn.
    EXPECT_EQ(seen.events, (Strings{"shown", "drawn", "hidden"})) << expression;
    EXPECT_FALSE(indicator->IsVisible());
  }
  // The refused second pass leaves the yellow of the first in place.
  EXPECT_EQ(Values("Color"), (Strings{"yellow", "yellow", "yellow"}));
}

TEST_F(QuickStampTest, QuotationMarksAndBackslashesAreStampedAsTyped) {
  Select({plans, market});
  QuickStamp* palette = OpenOn("General", "Name");
  // The action language would read "\t" as a tab and let a backslash at the
  // end escape the closing quotation mark.
  for (const std::string name : {"it's", "say \"hi\"", "back\\slash", "C:\\temp", "ends in \\",
                                 "\\\"both\\'", "a\\nb \\\\ c", "'single' and \"double\""}) {
    // The C++ literals double each backslash: "C:\\temp" reaches the field as C:\temp, and "ends
    // in \\" ends in a single backslash.
    palette->SetEditText(C::kValue, name);
    Press(palette, C::kApply);
    EXPECT_EQ(plans->Name(), name);
    EXPECT_EQ(market->Name(), name);
  }
}

TEST_F(QuickStampTest, AnExpressionIsRunUnlessTheAttributeIsASet) {
  Select(notes);
  QuickStamp* palette = OpenOn("Map", "Width");
  palette->SetCheckbox(C::kExpression, true);
  palette->SetEditText(C::kValue, "2+3");
  Press(palette, C::kApply);
  EXPECT_EQ(Values("Width"), (Strings{"5", "5", "5"}));

  // A set takes the typed members as they are, expression or not.
  document->PostAction(std::make_unique<CreateAttributeAction>(model, "Tags", 8, false, ""));
  // The palette is opened again because Tags did not exist when Width was chosen. The new
  // attribute is found under User.
  palette = OpenOn("User", "Tags");
  palette->SetCheckbox(C::kExpression, true);
  // Run as an expression, the plus sign would be an operator. The set has to keep the whole text
  // unchanged, although the box is checked.
  palette->SetEditText(C::kValue, "a+b;c");
  Press(palette, C::kApply);
  EXPECT_EQ(Values("Tags"), (Strings{"a+b;c", "a+b;c", "a+b;c"}));
}

TEST_F(QuickStampTest, AValueWhoseActionDoesNotParseChangesNothing) {
  Select(notes);
  QuickStamp* palette = OpenOn("Appearance", "Color");
  palette->SetCheckbox(C::kExpression, true);
  palette->SetEditText(C::kValue, ".size");
  Press(palette, C::kApply);
  EXPECT_EQ(Values("Color"), (Strings{"red", "green", "blue"}));
  // The warning quotes the refused text between curly quotation marks, and the whole message has
  // to match, not just a part of it.
  EXPECT_THAT(dialogs_->Warnings(),
              Contains("The value cannot be stamped: it does not read as an expression: \u201C.size\u201D."));
}

TEST_F(QuickStampTest, TheDefaultButtonSaysWhatTheNotesWouldShowAndTakesTheirValuesAway) {
  Node* prototype = model->MakeNode("Warm", desk, garden, 0, 0);
  prototype->Set("Color", std::string("orange"));
  market->Set("Prototype", std::string("Warm"));
  garden->Set("Prototype", std::string("Warm"));
  // The notes lose their own colour here, so what they show comes from their prototype Warm, which
  // is orange.
  market->Remove(model->Attributes()->GetAttribute("Color"));
  garden->Remove(model->Attributes()->GetAttribute("Color"));
  Select({market, garden});
  QuickStamp* palette = OpenOn("Appearance", "Color");
  // The title is read afresh at each call, because it has to change with the selection while the
  // palette stays open.
  const auto title = [&] { return palette->GetControl(C::kUseDefault)->GetDescriptor(); };
  EXPECT_EQ(title(), "inherited: orange");
  Select({plans, market});
  // This selection is mixed: market inherits from Warm, while plans has a red of its own and is
  // given no prototype here. The button then names the attribute's default instead of an inherited
  // value.
  EXPECT_EQ(title(), "use default: " + model->Attributes()->GetAttribute("Color")->GetDefaultValueAsString());
  Press(palette, C::kUseDefault);
  // The button removes the note's own value. Writing the default into the note would show the same
  // colour but leave an immediate value behind.
  EXPECT_FALSE(plans->HasImmediate("Color"));
  ASSERT_TRUE(Undo());
  EXPECT_EQ(plans->GetString("Color"), "red");
}

TEST_F(QuickStampTest, WithNothingSelectedTheStampCannotBeApplied) {
  Select({});
  QuickStamp* palette = OpenOn("Appearance", "Color");
  for (const PaneIDT pane : {C::kApply, C::kUseDefault, C::kValue}) {
    EXPECT_FALSE(palette->GetControl(pane)->IsEnabled()) << pane;
  }
  EXPECT_EQ(palette->GetStaticText(C::kShared), "");
  EXPECT_EQ(palette->GetStaticText(QuickStamp::kInfo), "");
  // The open palette follows the new selection. A single note is shown by its name, several by
  // their count.
  Select({market});
  EXPECT_EQ(palette->GetStaticText(QuickStamp::kInfo), "Market");
}

TEST_F(QuickStampTest, ItOpensOnUserAttributesOnlyWhenThereAreAny) {
  InspectorView* inspector = Open<InspectorView>(cmd_Inspector);
  auto* panel = ShowPanel<InspectorQuickstamp>(inspector, InspectorView::stampPanel);
  EXPECT_EQ(panel->GetPopupButtonChoice(C::kCategory), "General");
  const std::unique_ptr<SMenu> categories = SMacControlMenu::Create(panel->GetPopupButton(C::kCategory));
  // Effort is the first user attribute this test makes, and it is enough to move the default from
  // General to User.
  document->PostAction(std::make_unique<CreateAttributeAction>(model, "Effort", 2, false, "3"));
  // The default is asked for directly, as an item number that GetString turns back into a title,
  // so the panel need not be opened again.
  EXPECT_EQ(categories->GetString(C::DefaultAttributeChoice(*model, *categories)), "User");
}

TEST_F(QuickStampTest, TheInspectorsStampPanelStampsTooAndKeepsItsOwnChoice) {
  Select(notes);
  InspectorView* inspector = Open<InspectorView>(cmd_Inspector);
  auto* panel = ShowPanel<InspectorQuickstamp>(inspector, InspectorView::stampPanel);
  ASSERT_NE(panel, nullptr);
  Choose(panel, C::kCategory, ItemOf(panel, C::kCategory, "Appearance"));
  Choose(panel, C::kAttribute, ItemOf(panel, C::kAttribute, "Badge"));
  panel->SetEditText(C::kValue, "star");
  PressReturn(*panel);
  EXPECT_EQ(Values("Badge"), (Strings{"star", "star", "star"}));
  // The stamp changes the notes and the panel refreshes its shared value, yet the chosen attribute
  // has to stay Badge.
  EXPECT_EQ(panel->GetPopupButtonChoice(C::kAttribute), "Badge");
  EXPECT_EQ(panel->GetStaticText(C::kShared), "star");
}

}  // namespace
