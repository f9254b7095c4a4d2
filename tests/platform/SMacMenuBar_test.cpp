/*
 * Menus made from registered resources are installed into an SMacMenuBar, which becomes the
 * current bar while it exists. The cases compare the order the bar reports with the actions of an
 * attached QMenuBar, and look menus up again through SMenu::FromMenuBar. The menus belong to the
 * fixture, so they outlive the bar that each test creates locally.
 */
#include "platform/SMacMenuBar.h"

#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>

#include "foundation/MenuResource.h"
#include "platform/GuiApplication.h"
#include "platform/SMacMenu.h"

class SMacMenuBarTest : public testing::Test {
 protected:
  SMacMenuBarTest() {
    EnsureGuiApplication();
    // SMenu::Create looks a menu up by its id, so the resources must be registered first. The
    // titles carry the id to make the order visible.
    for (short id : {128, 129, 130, 133, 200}) {
      MenuResource::Register(id, MenuResource{"Menu " + std::to_string(id), {{"item", 1}}});
    }
  }

  std::vector<std::unique_ptr<SMenu>> menus_;
  // The reference stays valid when the vector grows, because only the owning pointers move and not
  // the menus.
  SMenu& Made(short id) { return *menus_.emplace_back(SMenu::Create(id)); }
};

TEST_F(SMacMenuBarTest, WithoutAMenuBarNothingIsInstalled) {
  // Holds only if no bar is left over from another test.
  ASSERT_EQ(SMacMenuBar::Current(), nullptr);
  Made(128).Install(0);
  EXPECT_EQ(SMenu::FromMenuBar(128), nullptr);
}

TEST_F(SMacMenuBarTest, MenusGoBeforeTheMenuNamed) {
  SMacMenuBar bar;
  QMenuBar shown;
  bar.Attach(&shown);
  Made(128).Install(0);
  Made(133).Install(0);
  // Install names the menu to go before; 0 puts the new one at the end. 133 is present, so 129
  // slips in ahead of it; 999 is not, so 130 goes to the end. With -1 menu 200 is kept as a
  // submenu: it can be found but is not shown.
  Made(129).Install(133);
  Made(130).Install(999);
  Made(200).Install(-1);
  EXPECT_EQ(bar.Shown(), (std::vector<short>{128, 129, 133, 130}));
  ASSERT_EQ(shown.actions().size(), 4);
  EXPECT_EQ(shown.actions()[1]->text(), "Menu 129");

  std::unique_ptr<SMenu> submenu = SMenu::FromMenuBar(200);
  ASSERT_NE(submenu, nullptr);
  EXPECT_EQ(submenu->GetString(1), "item");
  submenu->Add("more", 2);
  // Each lookup gives a separate SMenu object over the same menu, so an item added through one is
  // counted through the next.
  EXPECT_EQ(SMenu::FromMenuBar(200)->GetCount(), 2);

  SMenu::FromMenuBar(129)->Remove();
  EXPECT_EQ(bar.Shown(), (std::vector<short>{128, 133, 130}));
  EXPECT_EQ(SMenu::FromMenuBar(129), nullptr);
  EXPECT_EQ(shown.actions().size(), 3);
}

TEST_F(SMacMenuBarTest, InstallingTwiceKeepsThePlace) {
  SMacMenuBar bar;
  SMenu& first = Made(128);
  first.Install(0);
  Made(129).Install(0);
  // No QMenuBar is attached here; the bar keeps the order by itself. Installing again must not
  // move 128 behind 129.
  first.Install(0);
  EXPECT_EQ(bar.Shown(), (std::vector<short>{128, 129}));
}

TEST_F(SMacMenuBarTest, ADeletedMenuLeavesTheBar) {
  SMacMenuBar bar;
  QMenuBar shown;
  bar.Attach(&shown);
  Made(128).Install(0);
  Made(129).Install(0);
  // Deletes menu 128, the first one made, without calling Remove. The bar must drop it by itself,
  // or it would hold a dangling pointer.
  menus_.front().reset();
  EXPECT_EQ(bar.Shown(), std::vector<short>{129});
  EXPECT_EQ(shown.actions().size(), 1);
  EXPECT_EQ(SMenu::FromMenuBar(128), nullptr);
}
