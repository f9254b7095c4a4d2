/*
 * Checks the two pieces of state behind the shared font menu: the count of installs that keeps it
 * in the menu bar, and the check mark that shows the current font.
 */
#include "views/FontMenu.h"

#include <gtest/gtest.h>

#include "foundation/seams/SMenu.h"
#include "views/ViewsTest.h"

namespace {

class FontMenuTest : public ViewsTest {
 protected:
  // The items that carry the check mark.
  static int MarkedItems() {
    SMenu* menu = FontMenu::GetFontMenu();
    int marked = 0;
    for (int item = 1; item <= menu->GetCount(); ++item) {
      if (menu->GetMark(item) == SMenu::kCheckMark) ++marked;
    }
    return marked;
  }
};

// The menu leaves the bar only when the count reaches 0. Two installs and two removes take it
// through 2, 1 and 0.
TEST_F(FontMenuTest, TheMenuStaysInTheBarUntilTheLastWindowRemovesIt) {
  FontMenu::Install();
  FontMenu::Install();
  FontMenu::Remove();
  EXPECT_NE(MenuBar().FetchMenu(FontMenu::kMenuId), nullptr);
  FontMenu::Remove();
  EXPECT_EQ(MenuBar().FetchMenu(FontMenu::kMenuId), nullptr);
  FontMenu::Remove();  // once more: stays out, the count stays at 0
  EXPECT_EQ(FontMenu::InstallCount(), 0);
  EXPECT_TRUE(FontMenu::IsFontMenu(1010));
  EXPECT_FALSE(FontMenu::IsFontMenu(133));
}

TEST_F(FontMenuTest, TheCurrentFontIsCheckedAndAnUnknownFontLeavesNoMark) {
  SMenu* menu = FontMenu::GetFontMenu();
  ASSERT_GT(menu->GetCount(), 0);
  const int first = FontMenu::ChosenFont(1);
  FontMenu::MarkItem(first);
  EXPECT_EQ(menu->GetMark(1), SMenu::kCheckMark);
  FontMenu::MarkItem(first);  // marked already: nothing changes
  EXPECT_EQ(MarkedItems(), 1);

  // No item stands for -5, so the old mark must go rather than keep pointing at the earlier font.
  FontMenu::MarkItem(-5);
  EXPECT_EQ(MarkedItems(), 0);
}

}  // namespace
