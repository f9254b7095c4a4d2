/*
 * Builds a window with one pane of each kind and checks that EPane reaches them by id. A call goes
 * from the form to a pane lookup, then to a kind check, and only then to the control, so a missing
 * pane and one of the wrong kind end in the same neutral answer. The fixture builds the form anew
 * for each test, so no test sees the text, choice or target another one left. Results are read
 * back through EPane's own getters and also from the panes and their Qt widgets, which shows that
 * a setter reached the real control.
 */
#include "framework/panes/EPane.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/text/UnicodeString.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/commanders/LListener.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LPushButton.h"
#include "framework/controls/LStaticText.h"
#include "framework/PaneTest.h"
#include "platform/Port.h"

using testing::ElementsAre;

namespace {

// Numbering starts at 1 and runs on by itself, and 99 lies well past the last id in use, so
// kMissing stays without a pane when a few more kinds are added before it.
enum : PaneIDT { kField = 1, kCaption, kBox, kPopup, kButton, kPlain, kBlankPopup, kMissing = 99 };

// A window of the program that reaches its panes through EPane, and listens.
class FormWindow : public LWindow, public EPane, public LListener {
 public:
  // Bases are built in the order they are declared, so the LWindow part is complete when EPane
  // receives the pointer to it.
  explicit FormWindow(const SWindowInfo& info) : LWindow(info, nullptr), EPane(this) {}
  // Messages in the order they arrived, so a test can check both their number and their sequence.
  std::vector<MessageT> heard;
  void ListenToMessage(MessageT message, void*) override { heard.push_back(message); }
};

class EPaneTest : public PaneTest {
 protected:
  // The panes are made with plain new and never deleted here: each is placed in the form, and a
  // view deletes its sub panes.
  EPaneTest() {
    SWindowInfo info;
    info.bounds = SRect(0, 0, 400, 300);
    form = std::make_unique<FormWindow>(info);
    field = new LEditText(Info(kField, SRect(10, 10, 200, 35), form.get()), form.get(), 0, "");
    new LStaticText(Info(kCaption, SRect(10, 40, 200, 60), form.get()), "Caption");
    new LCheckBox(Info(kBox, SRect(10, 70, 200, 90), form.get()), 0, 0, "Box");
    // "Green" stands twice, as items 2 and 3, so that a choice by text has two candidates.
    new LPopupButton(Info(kPopup, SRect(10, 100, 200, 125), form.get()), 0,
                     {"Red", "Green", "Green", "Blue"}, 1);
    new LPushButton(Info(kButton, SRect(10, 130, 100, 160), form.get()), 444, "OK");
    new LPane(Info(kPlain, SRect(210, 10, 300, 100), form.get()));
    // Item 2 is a single space, the entry that a choice by empty text looks for.
    new LPopupButton(Info(kBlankPopup, SRect(10, 170, 200, 195), form.get()), 0,
                     {"None", " ", "Some"}, 3);
  }

  std::unique_ptr<FormWindow> form;
  // Owned by the form and valid only as long as it; kept with its own type to compare with what
  // the lookups return.
  LEditText* field;
};

// The typed getters check the kind as well as the id: kField exists, yet asking for it as a popup
// or a static text gives null, just as an unknown id does. Callers must test the result for null
// in both cases.
TEST_F(EPaneTest, PanesAreReachedByIdAndKind) {
  EXPECT_EQ(form->GetPane(kField), field);
  EXPECT_NE(form->GetPopupButton(kPopup), nullptr);
  EXPECT_EQ(form->GetPopupButton(kField), nullptr);
  EXPECT_NE(form->GetControl(kBox), nullptr);
  EXPECT_EQ(form->GetControl(kPlain), nullptr);
  EXPECT_EQ(form->Get<LStaticText>(kCaption)->GetText(), "Caption");
  EXPECT_EQ(form->Get<LStaticText>(kField), nullptr);
  EXPECT_EQ(form->GetPane(kMissing), nullptr);
}

TEST_F(EPaneTest, TextsOfFieldsAndCaptions) {
  form->SetEditText(kField, std::string("draft"));
  EXPECT_EQ(form->GetEditText(kField), "draft");
  // The overload for numbers writes decimal digits, so 42 is read back as the text "42".
  form->SetEditText(kField, 42);
  EXPECT_EQ(form->GetEditText(kField), "42");
  form->SetEditText(kField, UnicodeString("Café", true));
  EXPECT_EQ(form->GetEditText(kField), "Café");
  form->SetStaticText(kCaption, "New caption");
  EXPECT_EQ(form->GetStaticText(kCaption), "New caption");
  // A static text keeps at most 255 characters: of the 300 given here the rest is cut off without
  // an error.
  form->SetStaticText(kCaption, std::string(300, 'x'));
  EXPECT_EQ(form->GetStaticText(kCaption).size(), 255u);
  form->SetPaneDescriptor(kButton, std::string("Go"));
  EXPECT_EQ(form->GetPane(kButton)->GetDescriptor(), "Go");
  // The first byte is the length, 4, and no zero byte ends the text, so the array must be read by
  // its count and not as a C string.
  const unsigned char pascal[] = {4, 'S', 't', 'o', 'p'};
  form->SetPaneDescriptor(kButton, pascal);
  EXPECT_EQ(form->GetPane(kButton)->GetDescriptor(), "Stop");
  // For a check box the title and the descriptor are the same text, so what SetTitle writes is
  // read back through GetDescriptor.
  form->SetTitle(kBox, "Größer");
  EXPECT_EQ(form->GetPane(kBox)->GetDescriptor(), "Größer");
}

TEST_F(EPaneTest, SettingTheTextAFieldShowsAlreadyKeepsItsSelection) {
  form->SetEditText(kField, std::string("keep me"));
  auto* line = static_cast<QLineEdit*>(field->GetWidget());
  // Start 2 and length 3 in "keep me" select the second "e", the "p" and the space.
  line->setSelection(2, 3);
  // QLineEdit drops its selection when its text is set, so the selection survives only because
  // this overload compares first and leaves an equal text alone.
  form->SetEditText(kField, std::string("keep me"));
  EXPECT_EQ(line->selectedText(), "ep ");
  form->SetEditText(kField, UnicodeString("keep me", true));  // always sets
  EXPECT_FALSE(line->hasSelectedText());
  form->SelectAll(kField);
  EXPECT_EQ(line->selectedText(), "keep me");
}

TEST_F(EPaneTest, ValuesOfControlsAndCheckBoxes) {
  // The check box state and the control value are one state: true reads as 1, and setting 0 clears
  // the box.
  form->SetCheckbox(kBox, true);
  EXPECT_TRUE(form->GetCheckbox(kBox));
  EXPECT_EQ(form->GetCtlValue(kBox), 1);
  form->SetCtlValue(kBox, 0);
  EXPECT_FALSE(form->GetCheckbox(kBox));
  // The qualifier picks the Enable that takes an id; the window has an Enable of its own, and a
  // name found in two bases is ambiguous in C++.
  form->EPane::Enable(kBox, false);
  EXPECT_FALSE(form->GetControl(kBox)->IsEnabled());
  form->EnablePane(kBox, true);
  EXPECT_TRUE(form->GetControl(kBox)->IsEnabled());
  form->EPane::Enable(kPlain, false);  // not a control: nothing
  EXPECT_TRUE(form->GetPane(kPlain)->IsEnabled());
}

// Items count from 1, so "Green" gives 2, and 0 is left to mean that there is no popup, as the
// test of missing panes shows.
TEST_F(EPaneTest, PopupChoicesByTextAndByIndex) {
  form->SelectPopupButtonChoice(kPopup, std::string("Green"));
  EXPECT_EQ(form->GetCurrentMenuItem(kPopup), 2);  // the first of two
  EXPECT_EQ(form->GetPopupButtonChoice(kPopup), "Green");
  // Moves to the last item first, so that the fall back to item 1 shows as a change.
  form->SelectPopupButtonChoice(kPopup, 4);
  form->SelectPopupButtonChoice(kPopup, std::string("Purple"));  // no such item: the first
  EXPECT_EQ(form->GetCurrentMenuItem(kPopup), 1);
  form->SelectPopupButtonChoice(kPopup, std::string(""));  // no " " item: the first
  EXPECT_EQ(form->GetCurrentMenuItem(kPopup), 1);
  form->SelectPopupButtonChoice(kBlankPopup, std::string(""));
  EXPECT_EQ(form->GetCurrentMenuItem(kBlankPopup), 2);
  // The valid range is 1 to 4. An index of 0 or 5 is ignored and item 3 stays, unlike an unknown
  // text, which selects the first item.
  form->SelectPopupButtonChoice(kPopup, 3);
  form->SelectPopupButtonChoice(kPopup, 0);
  form->SelectPopupButtonChoice(kPopup, 5);
  EXPECT_EQ(form->GetCurrentMenuItem(kPopup), 3);
}

TEST_F(EPaneTest, MissingPanesAnswerNothing) {
  EXPECT_FALSE(form->GetCheckbox(kMissing));
  EXPECT_EQ(form->GetCtlValue(kMissing), 0);
  EXPECT_EQ(form->GetCurrentMenuItem(kMissing), 0);
  EXPECT_EQ(form->GetEditText(kMissing), "");
  EXPECT_EQ(form->GetStaticText(kMissing), "");
  EXPECT_EQ(form->GetPopupButtonChoice(kMissing), "");
  EXPECT_EQ(form->GetEditText(kCaption), "");  // not an edit field
  EXPECT_EQ(form->GetPopupButtonChoice(kField), "");
  // These setters have nothing to return, so the check is that they come back without touching a
  // pane that is not there.
  form->SetEditText(kMissing, std::string("x"));
  form->SetStaticText(kMissing, "x");
  form->SetCtlValue(kMissing, 1);
  form->ShowPane(kMissing, false);
  form->Redraw(kMissing);
  form->SelectPopupButtonChoice(kMissing, std::string("x"));
  EXPECT_FALSE(form->SwitchTargetTo(kMissing));
  EXPECT_FALSE(form->ListenToControl(kMissing));
}

TEST_F(EPaneTest, ShowingTargetAndListening) {
  // A pane counts as visible only while its window is, so the window must be shown before the
  // visibility checks.
  form->Show();
  form->ShowPane(kPlain, false);
  EXPECT_FALSE(form->GetPane(kPlain)->IsVisible());
  form->ShowPane(kPlain, true);
  EXPECT_TRUE(form->GetPane(kPlain)->IsVisible());

  EXPECT_TRUE(form->SwitchTargetTo(kField));
  EXPECT_TRUE(field->IsTarget());
  EXPECT_FALSE(form->SwitchTargetTo(kCaption));  // not a commander
  form->LatentSub(kField);
  EXPECT_EQ(form->GetLatentSub(), field);

  // Makes the form a listener of the button; 444 is the message the button was built with, and one
  // click delivers it once.
  EXPECT_TRUE(form->ListenToControl(kButton));
  form->GetControl(kButton)->SimulateHotSpotClick();
  EXPECT_THAT(form->heard, ElementsAre(444));
}

TEST_F(EPaneTest, ATransparentControlTakesThePortsColours) {
  StPort focus(nullptr);
  Port::Current().foreground = PColor(0xFFFF, 0, 0);
  Port::Current().background = PColor(0, 0, 0xFFFF);
  // The port's colours have to be set before this call, which copies them from the current port
  // into the control's font style.
  form->BeTransparent(kCaption);
  const auto& style = form->Get<LControlPane>(kCaption)->GetFontStyle();
  EXPECT_TRUE(style.useForeColor);
  EXPECT_EQ(style.foreColor, PColor(0xFFFF, 0, 0));
  EXPECT_EQ(style.backColor, PColor(0, 0, 0xFFFF));
  // The colour must reach the Qt palette too, where the 16-bit red 0xFFFF becomes the 8-bit 255.
  EXPECT_EQ(form->GetPane(kCaption)->GetWidget()->palette().color(QPalette::WindowText),
            QColor(255, 0, 0));
}

}  // namespace
