/*
 * Tests the parts of a menu that work without a desktop: a null menu that accepts every call, the
 * shortening of item texts, and the replaceable maker through which menus are created.
 */
#include "foundation/seams/SMenu.h"

#include <gtest/gtest.h>

#include "foundation/seams/SNoMenu.h"
#include "support/ScopedInstall.h"

TEST(SMenuTest, TheNullMenuHoldsNothingAndIgnoresChanges) {
  SNoMenu menu;
  menu.Add("one", 10);
  menu.Add("two");
  menu.AddUTF("three", 11);
  menu.AddSeparator();
  menu.Insert("four", 12, 0);
  // Items are changed here although none exists, which the null menu must accept quietly.
  menu.SetText(1, "changed");
  menu.SetMark(1, SMenu::kCheckMark);
  menu.SetCommandKey(1, u'S');
  menu.Enable(1);
  menu.SetCurrentItem("one");
  menu.SetCommandText(10, "x");
  menu.EnableCommand(10, true);
  menu.Install(0);
  menu.Remove();
  menu.Clear();
  EXPECT_EQ(menu.GetCount(), 0);
  EXPECT_EQ(menu.GetString(1), "");
  // Zero is the answer for an item that is not found.
  EXPECT_EQ(menu.IndexOf("one"), 0);
  EXPECT_FALSE(menu.Has("one"));
  EXPECT_EQ(menu.FindCommand(10), 0);
  EXPECT_EQ(menu.GetCommand(1), 0);
  EXPECT_EQ(menu.GetCommandKey(1), 0);
  EXPECT_EQ(menu.GetMark(1), 0);
  EXPECT_EQ(menu.GetCurrentItem(), 0);
  EXPECT_FALSE(menu.IsEnabled(1));
}

TEST(SMenuTest, MenuTextIsCutAtACharacter) {
  EXPECT_EQ(SMenu::MenuText("short"), "short");
  const std::string exact(255, 'a');
  EXPECT_EQ(SMenu::MenuText(exact), exact);
  // "é" is two bytes; the 255-byte limit falls inside the last one.
  std::string accents;
  while (accents.size() < 300) accents += "\xC3\xA9";
  EXPECT_EQ(SMenu::MenuText(accents).size(), 254u);
  // 253 letters and a three-byte tick make 256 bytes. The limit of 255 would leave two bytes of
  // the tick, so the whole character goes.
  const std::string check = std::string(253, 'a') + "\xE2\x9C\x93";
  EXPECT_EQ(SMenu::MenuText(check), std::string(253, 'a'));
}

TEST(SMenuTest, TheInstalledMakerMakesTheMenus) {
  struct CountingMaker : SMenu::Maker {
    std::unique_ptr<SMenu> Create(short menuId) override {
      return menuId == 128 ? std::make_unique<SNoMenu>() : nullptr;
    }
    std::unique_ptr<SMenu> FromMenuBar(short) override { return nullptr; }
  };
  ScopedInstall<SMenu::Maker> noMaker{nullptr};
  EXPECT_EQ(SMenu::Maker::Installed(), nullptr);
  // Without a maker, creating a menu gives null, so callers must allow for that.
  EXPECT_EQ(SMenu::Create(128), nullptr);
  SMenu::Maker::Install(std::make_unique<CountingMaker>());
  EXPECT_NE(SMenu::Create(128), nullptr);
  // A null from the maker is handed on unchanged.
  EXPECT_EQ(SMenu::Create(129), nullptr);
  EXPECT_EQ(SMenu::FromMenuBar(128), nullptr);
}
