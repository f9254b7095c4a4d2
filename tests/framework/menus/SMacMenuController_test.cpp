/*
 * Checks the SMenu interface when it stands on the menu of a popup control. The wrapper changes
 * the control's own QMenu and leaves the current item to the control, while command numbers given
 * to it are not kept. Such a menu never enters the menu bar, and a missing control and a missing
 * menu are handled differently.
 */
#include "framework/menus/SMacMenuController.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "foundation/core/Failure.h"
#include "framework/FrameworkTest.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuController.h"

namespace {
// A popup control reduced to its menu and current item.
class Popup : public MenuController {
 public:
  QMenu* GetMenu() const override { return menu_; }
  int GetCurrentMenuItem() const override { return current_; }
  void SetCurrentMenuItem(int index) override { current_ = index; }

  QMenu* menu_ = nullptr;
  // Items count from 1; 0 means that there is no current item.
  int current_ = 0;
};
}  // namespace

class SMacMenuControllerTest : public FrameworkTest {
 protected:
  SMacMenuControllerTest() { popup_.menu_ = &menu_; }

  QMenu menu_;
  Popup popup_;
};

TEST_F(SMacMenuControllerTest, PopupItemsHaveNoCommands) {
  std::unique_ptr<SMenu> menu = SMacMenuController::Create(&popup_);
  menu->Add("plain & simple", 7);
  menu->Add("-stamp", 8);
  menu->Add("-", 9);
  // Inserting adds nothing to a popup: the count of 4 below is three added texts and the
  // separator.
  menu->Insert("inserted", 9, 0);
  menu->AddSeparator();
  EXPECT_EQ(menu->GetCount(), 4);
  EXPECT_EQ(menu->GetString(1), "plain & simple");
  EXPECT_EQ(menu->GetString(2), "\xE2\x80\x93stamp");
  // A lone hyphen added with a command becomes an en dash, not a separator.
  EXPECT_EQ(menu->GetString(3), "\xE2\x80\x93");
  EXPECT_TRUE(menu_.actions()[3]->isSeparator());
  EXPECT_FALSE(menu->IsEnabled(4));
  EXPECT_EQ(menu->GetCommand(1), 0);
  EXPECT_EQ(menu->FindCommand(7), 0);
  // No command was kept, so there is nothing to find or remove.
  menu->RemoveCommand(7);
  EXPECT_EQ(menu->GetCount(), 4);
  menu->Remove(1);
  EXPECT_EQ(menu->GetString(1), "\xE2\x80\x93stamp");
}

TEST_F(SMacMenuControllerTest, TheControlKeepsTheCurrentItem) {
  std::unique_ptr<SMenu> menu = SMacMenuController::Create(&popup_);
  for (const char* text : {"red", "green", "blue"}) menu->Add(text);
  menu->SetCurrentItem("green");
  EXPECT_EQ(menu->GetCurrentItem(), 2);
  menu->SetCurrentItem("violet");
  // Neither an unknown text nor item 0 clears the choice: green, item 2, stays current until the
  // menu is cleared.
  menu->SetCurrentItem(0);
  EXPECT_EQ(popup_.current_, 2);
  menu->Clear();
  EXPECT_EQ(menu->GetCount(), 0);
  EXPECT_EQ(menu->GetCurrentItem(), 0);
}

TEST_F(SMacMenuControllerTest, APopupMenuStaysOutOfTheMenuBar) {
  LMenuBar bar;
  QMenuBar shown;
  bar.AttachTo(&shown);
  std::unique_ptr<SMenu> menu = SMacMenuController::Create(&popup_);
  menu->Install(0);
  EXPECT_TRUE(shown.actions().isEmpty());
}

TEST_F(SMacMenuControllerTest, WithoutAControlOrMenu) {
  // Without a control, calls are quietly ignored; below, a control without a menu makes counting
  // throw, while the current item still reads as 0.
  std::unique_ptr<SMenu> none = SMacMenuController::Create(nullptr);
  none->Add("a");
  EXPECT_EQ(none->GetCount(), 0);
  EXPECT_FALSE(none->IsEnabled(1));

  popup_.menu_ = nullptr;
  SMacMenuController menuless(&popup_);
  EXPECT_THROW(menuless.GetCount(), Failure);
  EXPECT_EQ(menuless.GetCurrentItem(), 0);
}
