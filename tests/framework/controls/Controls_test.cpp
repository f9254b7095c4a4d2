/*
 * Puts controls into a window and works them from both sides: clicks, keys and actions on the Qt
 * widgets play the user, while setters play the program. Listeners write down each message with
 * the value passed, so the logs show what was broadcast and also which changes stayed silent. The
 * tab tests let a row of tabs drive a multi-panel view by making the view a listener of the tabs.
 * The scroller test checks that the bars and the view follow each other in both directions.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QSlider>

#include "framework/controls/LBevelButton.h"
#include "framework/controls/LCheckBox.h"
#include "framework/controls/LEditText.h"
#include "framework/controls/LGAColorSwatchControl.h"
#include "framework/panes/LMultiPanelView.h"
#include "framework/controls/LPopupButton.h"
#include "framework/controls/LProgressBar.h"
#include "framework/controls/LPushButton.h"
#include "framework/panes/LScrollerView.h"
#include "framework/controls/LSlider.h"
#include "framework/controls/LStaticText.h"
#include "framework/controls/LTabsControl.h"
#include "framework/panes/PaneResources.h"
#include "framework/PaneTest.h"
#include "framework/RecordingPane.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Hears every control it is added to: the message and the number passed.
class MessageLog : public LListener {
 public:
  std::vector<std::string> heard;
  // Reads the parameter as a 32-bit number without being able to check it, so add this only to
  // controls that pass one. The colour swatch passes a colour and has its own listener below.
  void ListenToMessage(MessageT message, void* ioParam) override {
    heard.push_back(std::to_string(message) + " " +
                    std::to_string(*static_cast<std::int32_t*>(ioParam)));
  }
};

class ControlTest : public PaneTest {
 protected:
  ControlTest() {
    window = MakeWindow(SRect(0, 0, 400, 300));
    window->Show();
  }

  // Returns the control with its own type, so a new expression can be wrapped in place. Listening
  // starts after construction, so a control's initial value is not in the log.
  template <typename T>
  T* Heard(T* control) {
    control->AddListener(&messages);
    return control;
  }

  LWindow* window;
  MessageLog messages;
};

TEST_F(ControlTest, APushButtonBroadcastsWhenClicked) {
  // The ampersand must come back unchanged in the descriptor, although Qt reads one in a button's
  // text as a shortcut mark.
  auto* button = Heard(new LPushButton(Info(1, SRect(10, 10, 110, 40), window), 500, "Save & Go"));
  EXPECT_EQ(button->GetDescriptor(), "Save & Go");
  Click(window, SPoint(50, 25));
  button->SimulateHotSpotClick();
  button->Disable();
  // Disabled, so the third click sends nothing and the log holds two entries.
  button->SimulateHotSpotClick();
  EXPECT_THAT(messages.heard, ElementsAre("500 0", "500 0"));
}

TEST_F(ControlTest, ACheckBoxTurnsOnFromOffOrMixedAndOffFromOn) {
  auto* box =
      Heard(new LCheckBox(Info(1, SRect(10, 10, 200, 30), window), 501, LCheckBox::kMixed, "Bold"));
  EXPECT_EQ(box->GetValue(), LCheckBox::kMixed);
  // Mixed counts as not on, so a click turns the box on and the next one turns it off.
  box->SimulateHotSpotClick();
  EXPECT_EQ(box->GetValue(), LCheckBox::kOn);
  Click(window, SPoint(15, 20));
  EXPECT_EQ(box->GetValue(), LCheckBox::kOff);
  box->SimulateHotSpotClick();
  box->SetValue(LCheckBox::kMixed);
  // Clipped to 2, which the box already holds, so there is no fifth message. The line before did
  // send one: this control also broadcasts changes made by the program.
  box->SetValue(7);  // beyond the maximum: mixed, no change
  EXPECT_THAT(messages.heard, ElementsAre("501 1", "501 0", "501 1", "501 2"));
}

TEST_F(ControlTest, APopupButtonsValueIsItsCurrentItem) {
  // Items count from 1 and the separator counts too, so 3 is "Bold", at index 2 of Qt's action
  // list.
  auto* popup = Heard(new LPopupButton(Info(1, SRect(10, 10, 200, 30), window), 502,
                                       {"Plain", "-", "Bold", "Italic"}, 3));
  EXPECT_EQ(popup->CountMenuItems(), 4);
  EXPECT_EQ(popup->GetValue(), 3);
  EXPECT_EQ(popup->GetMaxValue(), 4);
  EXPECT_TRUE(popup->GetMacMenuH()->actions()[1]->isSeparator());
  EXPECT_TRUE(popup->GetMacMenuH()->actions()[2]->isChecked());

  popup->GetMacMenuH()->actions()[3]->trigger();  // the user chooses "Italic"
  EXPECT_EQ(popup->GetCurrentMenuItem(), 4);
  EXPECT_TRUE(popup->GetMacMenuH()->actions()[3]->isChecked());
  EXPECT_FALSE(popup->GetMacMenuH()->actions()[2]->isChecked());
  popup->SetCurrentMenuItem(1);
  // Ignored: item 1 stays current and nothing is sent.
  popup->SetCurrentMenuItem(9);  // no such item
  EXPECT_THAT(messages.heard, ElementsAre("502 4", "502 1"));

  // Editing the menu keeps the current item, without a message.
  popup->InsertMenuItem("Underline", 0);
  // Inserted after item 0, the new entry comes first and pushes "Plain" from 1 to 2. The current
  // item follows its entry, not its number.
  EXPECT_EQ(popup->GetCurrentMenuItem(), 2);
  EXPECT_EQ(popup->GetValue(), 2);
  popup->DeleteMenuItem(2);
  // The current item itself was deleted, so none is current and the value is 0, not a neighbour's
  // number.
  EXPECT_EQ(popup->GetCurrentMenuItem(), 0);
  EXPECT_EQ(popup->GetMaxValue(), 4);
  EXPECT_EQ(messages.heard.size(), 2u);
}

TEST_F(ControlTest, BevelButtonsPushToggleOrPopUpTheirMenu) {
  auto* push = Heard(new LBevelButton(Info(1, SRect(10, 10, 60, 40), window), 503, "Push"));
  auto* toggle = Heard(new LBevelButton(Info(2, SRect(70, 10, 120, 40), window), 504, "Toggle",
                                        LBevelButton::Behavior::kToggleButton));
  // With a menu the button sends the number of the chosen item. The plain push button sends 0, and
  // the toggle sends its new state.
  auto* menu = Heard(new LBevelButton(Info(3, SRect(130, 10, 180, 40), window), 505, "Menu",
                                      LBevelButton::Behavior::kPushButton, {"One", "Two"}));
  Click(window, SPoint(20, 20));
  Click(window, SPoint(80, 20));
  EXPECT_EQ(toggle->GetValue(), 1);
  toggle->SimulateHotSpotClick();
  // Index 1 in Qt's list is item 2 for the control.
  menu->GetMacMenuH()->actions()[1]->trigger();
  EXPECT_EQ(menu->GetCurrentMenuItem(), 2);
  EXPECT_THAT(messages.heard, ElementsAre("503 0", "504 1", "504 0", "505 2"));
  (void)push;
}

TEST_F(ControlTest, AnEditFieldBroadcastsTheUsersChanges) {
  // The window is passed twice: as the view that holds the field and as the commander above it.
  auto* field = Heard(new LEditText(Info(1, SRect(10, 10, 200, 35), window), window, 506, "12"));
  EXPECT_EQ(field->GetValue(), 12);
  field->SetText("40 winks");  // the program's own change: no message
  // The value is the number at the start of the text; the rest is ignored.
  EXPECT_EQ(field->GetValue(), 40);
  field->SetText("");
  // Typed keys go to the current target, so without this the field would get none of them.
  ASSERT_TRUE(LCommander::SwitchTarget(field));
  Type(window, Qt::Key_7, "7");
  Type(window, Qt::Key_5, "5");
  EXPECT_EQ(field->GetText(), "75");
  // One message for each key, with the value after it: 7, then 75. The two SetText calls left no
  // trace.
  EXPECT_THAT(messages.heard, ElementsAre("506 7", "506 75"));
}

TEST_F(ControlTest, APasswordFieldHidesWhatIsTyped) {
  auto* field = new LEditText(Info(1, SRect(10, 10, 200, 35), window), window, 506, "secret");
  EXPECT_FALSE(field->IsPasswordField());
  field->SetPasswordField(true);
  EXPECT_TRUE(field->IsPasswordField());
  auto* edit = static_cast<QLineEdit*>(field->GetWidget());
  EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
  // The display text is what the widget draws, so it must differ while GetText still gives the
  // real password.
  EXPECT_NE(edit->displayText().toStdString(), "secret");
  EXPECT_EQ(field->GetText(), "secret");
}

TEST_F(ControlTest, ASliderKeepsItsValueInRangeAndBroadcastsTheUsersMoves) {
  // The last three numbers are the value, the minimum and the maximum.
  auto* slider = Heard(new LSlider(Info(1, SRect(10, 10, 200, 30), window), 508, 2, -4, 8));
  auto* qt = static_cast<QSlider*>(slider->GetWidget());
  EXPECT_EQ(qt->minimum(), -4);
  EXPECT_EQ(qt->maximum(), 8);
  EXPECT_EQ(qt->value(), 2);
  // Clipped to the maximum of 8. The log has "508 8", so the slider reports the program's changes
  // as well, with the value after clipping.
  slider->SetValue(20);
  EXPECT_EQ(slider->GetValue(), 8);
  EXPECT_EQ(qt->value(), 8);
  qt->triggerAction(QAbstractSlider::SliderSingleStepSub);  // the user's move
  EXPECT_EQ(slider->GetValue(), 7);
  // The new minimum equals the current value, so the value stays and no third message follows.
  slider->SetMinValue(7);
  EXPECT_EQ(qt->minimum(), 7);
  EXPECT_THAT(messages.heard, ElementsAre("508 8", "508 7"));
}

// Hears a colour swatch: the message and the colour passed.
class ColorLog : public LListener {
 public:
  std::vector<std::string> heard;
  void ListenToMessage(MessageT message, void* ioParam) override {
    const auto* colour = static_cast<const RGBColor*>(ioParam);
    // Colour parts have 16 bits and the text shows the high byte of each: 0x6600 and 0xCC00 appear
    // as 66 and cc.
    heard.push_back(std::to_string(message) + " " + PColor::ToString(*colour));
  }
};

TEST_F(ControlTest, AColorSwatchShowsItsColourAndTakesTheOnePicked) {
  ColorLog colours;
  auto* swatch = new LGAColorSwatchControl(Info(1, SRect(10, 10, 40, 40), window), 509,
                                           {0xFFFF, 0, 0}, "Link colour");
  swatch->AddListener(&colours);
  const QImage shown = swatch->GetWidget()->grab().toImage();
  // The middle of the 30 by 30 swatch, clear of its border.
  EXPECT_EQ(shown.pixelColor(15, 15), QColor(255, 0, 0));

  // The user cancels the picker: the colour stays and nothing is sent.
  dialogs_->AnswerColor(std::nullopt);
  Click(window, SPoint(25, 25));
  dialogs_->AnswerColor(Dialogs::RGB{0xFFFF, 0, 0});  // the same colour: no news
  swatch->SimulateHotSpotClick();
  dialogs_->AnswerColor(Dialogs::RGB{0, 0x6600, 0xCC00});
  swatch->SimulateHotSpotClick();
  EXPECT_EQ(swatch->GetSwatchColor(), (RGBColor{0, 0x6600, 0xCC00}));
  // Set by the program, and silent: the picked colour remains the only message in the log.
  swatch->SetSwatchColor({0, 0, 0});
  swatch->Disable();
  // A disabled swatch does not open the picker, so three dialogs are counted for four clicks.
  swatch->SimulateHotSpotClick();
  EXPECT_TRUE(dialogs_->AllAnswered());
  EXPECT_EQ(dialogs_->ShownDialogs().size(), 3u);
  EXPECT_EQ(dialogs_->ShownDialogs()[0], (ScriptedDialogs::Shown{"PickColor", "Link colour"}));
  EXPECT_THAT(colours.heard, ElementsAre("509 #0066cc"));
  EXPECT_EQ(swatch->GetWidget()->grab().toImage().pixelColor(15, 15), QColor(0, 0, 0));
}

TEST_F(ControlTest, AStaticTextShowsItsTextAsPlainText) {
  auto* text = new LStaticText(Info(1, SRect(10, 10, 200, 50), window), "<b>not bold</b>");
  EXPECT_EQ(text->GetText(), "<b>not bold</b>");
  // Qt's labels guess by default whether text is rich, and this one would be drawn in bold. The
  // format is read as a property, so the test need not know the widget's class.
  EXPECT_EQ(text->GetWidget()->property("textFormat").toInt(), int(Qt::PlainText));
  text->SetDescriptor("changed");
  EXPECT_EQ(text->GetDescriptor(), "changed");
}

TEST_F(ControlTest, AProgressBarKeepsItsValueInRangeAndCanBeIndeterminate) {
  auto* bar = new LProgressBar(Info(1, SRect(10, 10, 200, 30), window), 5, 0, 10);
  // Clipped to the maximum of 10.
  bar->SetValue(50);
  EXPECT_EQ(bar->GetValue(), 10);
  bar->SetIndeterminateFlag(true);
  EXPECT_TRUE(bar->IsIndeterminate());
  // The bar asks for idle time only while it is indeterminate.
  EXPECT_TRUE(bar->IsIdling());
  bar->SetIndeterminateFlag(false);
  EXPECT_FALSE(bar->IsIdling());
}

// A row of tabs drives a multi-panel view whose panels are made from their
// resources the first time they are shown.
class TabsTest : public ControlTest {
 protected:
  TabsTest() {
    for (ResIDT panel : {3701, 3702}) {
      ViewResource resource;
      resource.pane.paneID = panel;
      resource.pane.frame = SRect(0, 0, 300, 200);
      // Runs when the panel is first shown, long after the loop, so the number is captured by
      // value. The log entry it writes tells the tests when a panel was really made.
      resource.build = [this, panel](LView& view, LCommander*) {
        log.push_back("made panel " + std::to_string(panel));
        // The pane inside gets the panel's number plus 100, so finding 3802 in the window proves
        // that panel 3702 was built.
        new LPane(Info(panel + 100, SRect(10, 10, 50, 50), &view));
      };
      ViewResource::Register(panel, resource);
    }
    tabs = Heard(new LTabsControl(Info(1, SRect(10, 10, 310, 40), window), 507, {"Note", "All"}));
    panels = new LMultiPanelView(Info(2, SRect(10, 40, 310, 240), window), {}, window);
    // Hands over just the resource number; nothing is built yet.
    panels->AddPanel(3701);
    panels->AddPanel(3702);
    // From here on a tab's message makes the view switch to the panel with that number.
    tabs->AddListener(panels);
  }

  LTabsControl* tabs;
  LMultiPanelView* panels;
};

TEST_F(TabsTest, PanelsAreMadeOnFirstUseAndShownOneAtATime) {
  EXPECT_EQ(tabs->GetValue(), 1);
  EXPECT_EQ(tabs->GetMaxValue(), 2);
  EXPECT_THAT(log, IsEmpty());
  // Switches the view directly, so the tabs send nothing and the message log starts with the click
  // on tab 2.
  panels->SwitchToPanel(1);
  tabs->SimulateHotSpotClick(2);
  EXPECT_EQ(panels->GetCurrentIndex(), 2);
  EXPECT_NE(window->FindPaneByID(3802), nullptr);
  EXPECT_TRUE(panels->GetPanel(2)->IsVisible());
  EXPECT_FALSE(panels->GetPanel(1)->IsVisible());
  tabs->SimulateHotSpotClick(1);
  // Going back to a panel shows the one already made: each is built once in spite of three clicks.
  tabs->SimulateHotSpotClick(2);
  EXPECT_THAT(log, ElementsAre("made panel 3701", "made panel 3702"));
  EXPECT_THAT(messages.heard, ElementsAre("507 2", "507 1", "507 2"));
  panels->SwitchToPanel(3);  // no such panel
  // A number past the last panel is ignored and the current one stays.
  EXPECT_EQ(panels->GetCurrentIndex(), 2);
}

TEST_F(TabsTest, APanelGivenReadyMadeIsHiddenUntilShown) {
  auto* ready = new LView(Info(3703, SRect(0, 0, 100, 100), window));
  // No resource number, but a finished view to go in as panel 1. The two registered panels move to
  // 2 and 3, and the view moves from the window into the panel view.
  panels->AddPanel(0, ready, 1);
  EXPECT_EQ(panels->GetPanelCount(), 3);
  EXPECT_EQ(ready->GetSuperView(), panels);
  EXPECT_FALSE(ready->IsVisible());
  panels->SwitchToPanel(1);
  EXPECT_TRUE(ready->IsVisible());
  EXPECT_THAT(log, IsEmpty());
}

TEST_F(ControlTest, AScrollersBarsFollowItsViewAndScrollIt) {
  auto* scroller = new LScrollerView(Info(1, SRect(0, 0, 215, 215), window));
  SViewInfo image;
  image.imageWidth = 1000;
  image.imageHeight = 600;
  image.scrollUnit = SPoint(10, 10);
  auto* view =
      new RecordingPane(Info(2, SRect(0, 0, 50, 50), window), "map", log, PColor::White(), image);
  scroller->InstallView(view);
  // The thickness of a bar depends on the platform's style, so it is measured and the expected
  // sizes are worked out from it.
  const int bar = scroller->GetVerticalBar()->width();
  EXPECT_EQ(view->GetFrame(), SRect(0, 0, 215 - bar, 215 - bar));
  // A bar's range is the image size less the visible part. With bars 15 wide the view shows 200,
  // giving 800 across and 400 down.
  EXPECT_EQ(scroller->GetHorizontalBar()->maximum(), 1000 - (215 - bar));
  EXPECT_EQ(scroller->GetVerticalBar()->maximum(), 600 - (215 - bar));

  scroller->GetHorizontalBar()->setValue(120);  // the user drags the bar
  EXPECT_EQ(view->GetScrollPosition(), SPoint(120, 0));
  // An absolute position, so the 120 set by the bar is replaced and not added to.
  view->ScrollImageTo(30, 70, false);  // the program scrolls
  EXPECT_EQ(scroller->GetVerticalBar()->value(), 70);
  // Three steps of the 10-unit scroll unit: 70 + 30 = 100 down, nothing across.
  scroller->ScrollByWheel(0, 3);
  EXPECT_EQ(view->GetScrollPosition(), SPoint(30, 100));

  scroller->ResizeFrameBy(100, 0, false);
  EXPECT_EQ(view->GetFrame().Width(), 315 - bar);
  // The view is 100 wider, so there is 100 less to scroll across.
  EXPECT_EQ(scroller->GetHorizontalBar()->maximum(), 1000 - (315 - bar));
}

}  // namespace
