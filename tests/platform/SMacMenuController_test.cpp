/*
 * Drives the menu that SMacMenuController::Create makes around a bare popup control, which holds
 * nothing but a Qt menu and a current item. The fixture starts the GUI application, makes the Qt
 * menu and hands the control a plain pointer to it. The tests act through the SMenu interface and
 * then look at its answers or straight into the control. They cover items added with commands, the
 * current item, the menu bar, and a missing control or menu.
 */
#include "platform/SMacMenuController.h"

#include <gtest/gtest.h>

#include <QMenu>

#include "foundation/Failure.h"
#include "platform/GuiApplication.h"
#include "platform/MenuController.h"
#include "platform/SMacMenuBar.h"

namespace {
// A popup control reduced to its menu and current item.
class Popup : public MenuController {
 public:
  QMenu* GetMenu() const override { return menu_; }
  int GetCurrentMenuItem() const override { return current_; }
  void SetCurrentMenuItem(int index) override { current_ = index; }

  QMenu* menu_ = nullptr;
  int current_ = 0;
};
}  // namespace

class SMacMenuControllerTest : public testing::Test {
 protected:
  SMacMenuControllerTest() {
    // Must come before the QMenu, which as a widget needs a running application.
    EnsureGuiApplication();
    menu_ = std::make_unique<QMenu>();
    popup_.menu_ = menu_.get();
  }

  std::unique_ptr<QMenu> menu_;
  Popup popup_;
};

TEST_F(SMacMenuControllerTest, PopupItemsHaveNoCommands) {
  std::unique_ptr<SMenu> menu = SMacMenuController::Create(&popup_);
  menu->Add("plain", 7);
  menu->Add("-stamp", 8);
  menu->Insert("inserted", 9, 0);
  menu->AddSeparator();
  // Four calls leave three items: "plain" is still item 1, so the insert at 0 put nothing in front
  // of it.
  EXPECT_EQ(menu->GetCount(), 3);
  EXPECT_EQ(menu->GetString(1), "plain");
  // A leading hyphen comes back as an en dash, E2 80 93 in UTF-8.
  EXPECT_EQ(menu->GetString(2), "\xE2\x80\x93stamp");
  EXPECT_FALSE(menu->IsEnabled(3));
  EXPECT_EQ(menu->GetCommand(1), 0);
  EXPECT_EQ(menu->FindCommand(7), 0);
  menu->RemoveCommand(7);
  EXPECT_EQ(menu->GetCount(), 3);
}

TEST_F(SMacMenuControllerTest, TheControlKeepsTheCurrentItem) {
  std::unique_ptr<SMenu> menu = SMacMenuController::Create(&popup_);
  for (const char* text : {"red", "green", "blue"}) menu->Add(text);
  menu->SetCurrentItem("green");
  EXPECT_EQ(menu->GetCurrentItem(), 2);
  // Neither a text that matches no item nor the index 0 moves the choice, so the control still
  // holds 2. Items count from 1.
  menu->SetCurrentItem("violet");
  menu->SetCurrentItem(0);
  EXPECT_EQ(popup_.current_, 2);
  menu->Clear();
  EXPECT_EQ(menu->GetCount(), 0);
  EXPECT_EQ(menu->GetCurrentItem(), 0);
}

TEST_F(SMacMenuControllerTest, APopupMenuStaysOutOfTheMenuBar) {
  SMacMenuBar bar;
  std::unique_ptr<SMenu> menu = SMacMenuController::Create(&popup_);
  menu->Install(0);
  EXPECT_TRUE(bar.Shown().empty());
}

TEST_F(SMacMenuControllerTest, WithoutAControlOrMenu) {
  std::unique_ptr<SMenu> none = SMacMenuController::Create(nullptr);
  none->Add("a");
  EXPECT_EQ(none->GetCount(), 0);
  EXPECT_FALSE(none->IsEnabled(1));

  // With a control but no menu, counting throws, whereas without a control it gives 0. The current
  // item needs only the control, so it can still be read.
  popup_.menu_ = nullptr;
  SMacMenuController menuless(&popup_);
  EXPECT_THROW(menuless.GetCount(), Failure);
  EXPECT_EQ(menuless.GetCurrentItem(), 0);
}
