#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <QImage>

#include "app/CFontPopupMenu.h"
#include "app/TransparentCicnButton.h"
#include "foundation/text/PString.h"
#include "framework/PaneTest.h"
#include "framework/commanders/LListener.h"
#include "framework/controls/LBevelButton.h"
#include "framework/windows/LWindow.h"
#include "views/FontMenu.h"

namespace {

class Heard : public LListener {
 public:
  std::vector<MessageT> messages;
  std::vector<std::string> names;
  void ListenToMessage(MessageT message, void* ioParam) override {
    messages.push_back(message);
    if (message == kFontMessage) names.push_back(static_cast<PString*>(ioParam)->c_str());
  }
  static constexpr MessageT kFontMessage = 77;
};

// A 20 by 20 icon whose left half is transparent.
QImage HalfIcon() {
  QImage icon(20, 20, QImage::Format_ARGB32);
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
  const std::vector<Case> cases = {
      {fitting, 25, 20, true},  {fitting, 12, 20, false}, {fitting, 35, 20, false},
      {larger, 52, 12, true},   {larger, 88, 48, true},   {larger, 95, 20, false},
      {empty, 110, 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.h) + "," + std::to_string(c.v));
    EXPECT_EQ(c.button->IsHitBy(c.h, c.v), c.hit);
  }
  fitting->Disable();
  EXPECT_FALSE(fitting->IsHitBy(25, 20));
}

TEST_F(SmallControlsTest, AClickOnATransparentPixelFallsThroughToTheButtonBeneath) {
  LWindow* window = MakeWindow(SRect(100, 100, 300, 200));
  auto* beneath = new LBevelButton(Info(1, SRect(10, 10, 30, 30), window), 1, "under");
  auto* icon = new TransparentCicnButton(Info(2, SRect(10, 10, 30, 30), window), 2, HalfIcon());
  Heard heard;
  beneath->AddListener(&heard);
  icon->AddListener(&heard);
  window->Show();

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
  EXPECT_EQ(popup->GetValue(), 2);
  EXPECT_EQ(popup->GetFontValue(), FontMenu::GetFNum(family));
  EXPECT_EQ(heard.names, (std::vector<std::string>{family}));

  // A font the menu lacks, with no item of the application font: the choice stays.
  popup->SetInitialValue(FontMenu::GetFNum("No Such Family"));
  EXPECT_EQ(popup->GetValue(), 2);
}
