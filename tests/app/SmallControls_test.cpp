/*
 * Exercises two small controls inside a real window: an icon button that answers hits by the
 * opacity of its icon, and a pop-up that chooses fonts by font number. Clicks and value changes go
 * in through the window or the control, and a listener records what is broadcast, so the tests
 * check both the control's own state and what its listeners hear. The last test finds the same
 * pop-up inside the preference panes, built from their view resources.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "app/CFontPopupMenu.h"
#include "app/TransparentCicnButton.h"
#include "foundation/text/PString.h"
#include "framework/PaneTest.h"
#include "framework/commanders/LListener.h"
#include "framework/commanders/UReanimator.h"
#include "framework/controls/LBevelButton.h"
#include "framework/windows/LWindow.h"
#include "prefs/preferences/PreferenceDialogs.h"
#include "prefs/preferences/PreferencePane.h"
#include "prefs/preferences/Prefs.h"
#include "views/FontMenu.h"

namespace {

class Heard : public LListener {
 public:
  std::vector<MessageT> messages;
  std::vector<std::string> names;
  void ListenToMessage(MessageT message, void* ioParam) override {
    messages.push_back(message);
    // The pointer is read as a PString for the font message alone; for other messages it is left
    // untouched, because the message decides what it points to.
    if (message == kFontMessage) names.push_back(static_cast<PString*>(ioParam)->c_str());
  }
  static constexpr MessageT kFontMessage = 77;
};

// A 20 by 20 icon whose left half is transparent.
QImage HalfIcon() {
  QImage icon(20, 20, QImage::Format_ARGB32);
  // A new QImage has undefined pixels, so the left half must be cleared explicitly before the
  // right half is painted.
  icon.fill(Qt::transparent);
  for (int y = 0; y < 20; ++y) {
    for (int x = 10; x < 20; ++x) icon.setPixel(x, y, qRgba(200, 0, 0, 255));
  }
  return icon;
}

}  // namespace

class SmallControlsTest : public PaneTest {};

TEST_F(SmallControlsTest, AnIconButtonIsHitOnlyWhereItsIconIsOpaqueWhenItsFrameFitsTheIcon) {
  LWindow* window = MakeWindow(SRect(100, 100, 300, 200));
  auto* fitting = new TransparentCicnButton(Info(1, SRect(10, 10, 30, 30), window), 1, HalfIcon());
  auto* larger = new TransparentCicnButton(Info(2, SRect(50, 10, 90, 50), window), 2, HalfIcon());
  auto* empty = new TransparentCicnButton(Info(3, SRect(100, 10, 120, 30), window), 3, QImage());
  struct Case {
    TransparentCicnButton* button;
    std::int32_t h, v;
    bool hit;
  };
  // The fitting button starts at 10, so h 25 is icon column 15, which is opaque, h 12 is column 2,
  // which is transparent, and h 35 lies outside the frame. The 40 by 40 frame is larger than the
  // icon and is hit near both corners, whatever the pixels. A null image is not hit even inside
  // its frame.
  const std::vector<Case> cases = {
      {fitting, 25, 20, true},  {fitting, 12, 20, false}, {fitting, 35, 20, false},
      {larger, 52, 12, true},   {larger, 88, 48, true},   {larger, 95, 20, false},
      {empty, 110, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
    EXPECT_EQ(c.button->IsHitBy(c.h, c.v), c.hit);
  }
  // The same point was a hit in the first case, so only the disabled state can make the
  // difference.
  fitting->Disable();
  EXPECT_FALSE(fitting->IsHitBy(25, 20));
}

TEST_F(SmallControlsTest, AClickOnATransparentPixelFallsThroughToTheButtonBeneath) {
  LWindow* window = MakeWindow(SRect(100, 100, 300, 200));
  auto* beneath = new LBevelButton(Info(1, SRect(10, 10, 30, 30), window), 1, "under");
  // Both buttons have the same frame; the icon is added later and so gets the first chance at a
  // click.
  auto* icon = new TransparentCicnButton(Info(2, SRect(10, 10, 30, 30), window), 2, HalfIcon());
  Heard heard;
  beneath->AddListener(&heard);
  icon->AddListener(&heard);
  window->Show();

  // h 25 is icon column 15, opaque, so the icon sends 2. h 13 is column 3, transparent, so the
  // click goes on to the button beneath, which sends 1.
  Click(window, SPoint(25, 20));
  Click(window, SPoint(13, 20));
  EXPECT_EQ(heard.messages, (std::vector<MessageT>{2, 1}));
}

TEST_F(SmallControlsTest, TheFontPopUpChoosesByFontNumberAndBroadcastsTheName) {
  LWindow* window = MakeWindow(SRect(100, 100, 300, 200));
  const std::string family = "DejaVu Sans";
  auto* popup = new CFontPopupMenu(Info(1, SRect(10, 10, 200, 30), window), Heard::kFontMessage,
                                   {"DejaVu Serif", family, "DejaVu Sans Mono"});
  Heard heard;
  popup->AddListener(&heard);

  popup->SetInitialValue(FontMenu::GetFNum(family));
  // Menu items count from 1, so the second family in the list is value 2. The initial value is
  // broadcast too, as the recorded name shows.
  EXPECT_EQ(popup->GetValue(), 2);
  EXPECT_EQ(popup->GetFontValue(), FontMenu::GetFNum(family));
  EXPECT_EQ(heard.names, (std::vector<std::string>{family}));

  // A font the menu lacks, with no item of the application font: the choice stays.
  popup->SetInitialValue(FontMenu::GetFNum("No Such Family"));
  EXPECT_EQ(popup->GetValue(), 2);
}

// The preferences' text and title fonts are chosen with the font pop-up: it
// lists the desktop's fonts, and a choice sends the control's message with the
// font's name, whose number the pop-up answers.
TEST_F(SmallControlsTest, ThePreferencesFontPopUpsAreTheFontPopUp) {
  CFontPopupMenu::Register();
  PreferenceDialogs::Register();
  LWindow* window = MakeWindow(SRect(100, 100, 800, 700));
  const struct Case {
    int pane;
    PaneIDT control;
  } cases[] = {{Prefs::kTextWindowPane, 9044}, {Prefs::kTitlePane, 9027}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control);
    LView* view = UReanimator::CreateView(ResIDT(PreferencePane::kFirstViewID + c.pane), window, nullptr);
    ASSERT_NE(view, nullptr);
    auto* popup = dynamic_cast<CFontPopupMenu*>(view->FindPaneByID(c.control));
    ASSERT_NE(popup, nullptr);
    const int last = popup->CountMenuItems();
    // With at least two items, going from 1 to the last is a real change whatever value the pop-up
    // started with, so the last message heard comes from that choice.
    ASSERT_GT(last, 1);
    Heard heard;
    popup->AddListener(&heard);
    popup->SetValue(1);
    popup->SetValue(last);
    EXPECT_EQ(heard.messages.back(), c.control);
    EXPECT_EQ(popup->GetFontValue(), FontMenu::GetFNum(popup->GetMenuItemText(last)));
  }
}
