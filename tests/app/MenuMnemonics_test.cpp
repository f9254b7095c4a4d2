// The underlined letters of the program's own menus: every title and fixed
// item has one; no two titles of the menu bar and no two items of one menu
// share one, but in a menu longer than the alphabet, where an item's every
// letter is taken; and the menu code still reads each item's text as the
// program registered it.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <algorithm>
#include <cctype>
#include <map>
#include <set>
#include <string>

#include "actions/menus/BorderMenu.h"
#include "app/ApplicationMenus.h"
#include "app/CHelpMenuAttachment.h"
#include "framework/FrameworkTest.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/Mnemonics.h"
#include "model/document/StampMenu.h"
#include "views/ViewMenu.h"

namespace {

using MenuMnemonicsTest = FrameworkTest;

QChar LetterShown(const QString& text) {
  const QKeySequence key = QKeySequence::mnemonic(text);
  return key.isEmpty() ? QChar() : QChar(int(key[0].key())).toLower();
}

// Checks the letters of a row of texts as Qt shows them; `where` names the row.
// Every text with a letter shows one; a text shares its letter with one before
// it only when every letter of it is taken (a menu longer than the alphabet).
void ExpectLettersOfTheirOwn(const std::vector<QString>& shown, const std::string& where) {
  std::map<QChar, std::string> owners;
  for (const QString& text : shown) {
    const QChar letter = LetterShown(text);
    if (letter.isNull()) continue;
    owners.emplace(letter, Mnemonics::Plain(text).toStdString());
  }
  std::set<QChar> seen;
  for (const QString& text : shown) {
    const std::string plain = Mnemonics::Plain(text).toStdString();
    const QChar letter = LetterShown(text);
    const bool hasLetters = std::any_of(plain.begin(), plain.end(), [](char c) { return std::isalnum(c) != 0; });
    EXPECT_TRUE(!letter.isNull() || !hasLetters) << where << ": " << plain << " has no underlined letter";
    if (letter.isNull() || seen.insert(letter).second) continue;
    for (const QChar c : Mnemonics::Plain(text)) {
      EXPECT_TRUE(!c.isLetterOrNumber() || owners.count(c.toLower()) != 0)
          << where << ": " << plain << " shares " << QString(letter).toStdString() << " with "
          << owners[letter] << " but could have " << QString(c).toStdString();
    }
  }
}

TEST_F(MenuMnemonicsTest, EveryItemOfTheProgramsMenusHasALetterOfItsOwn) {
  ApplicationMenus::Register();
  BorderMenu::GetBorderMenu();
  int menus = 0;
  for (int id = 1; id <= 32767; ++id) {
    const MenuResource* resource = MenuResource::Find(ResIDT(id));
    if (resource == nullptr) continue;
    ++menus;
    const LMenu menu{ResIDT(id)};
    std::vector<QString> shown;
    for (int item = 1; item <= menu.CountItems(); ++item) {
      const QAction* action = menu.GetItemAction(item);
      if (action->isSeparator()) continue;
      shown.push_back(action->text());
      EXPECT_EQ(menu.GetItemText(item), resource->items.at(std::size_t(item - 1)).text) << id;
    }
    ExpectLettersOfTheirOwn(shown, resource->title);
  }
  EXPECT_GE(menus, 20);
}

// The menus of the bar as the program starts with it, the Help menu's
// tutorials among them: each fixed item shows its letter.
TEST_F(MenuMnemonicsTest, EveryFixedItemOfTheMenuBarShowsALetter) {
  ApplicationMenus::Register();
  LMenuBar menus(ApplicationMenus::kMenuBarID);
  const CHelpMenuAttachment help(ApplicationMenus::kHelpMenuID);
  const LMenu* helpMenu = menus.FetchMenu(ApplicationMenus::kHelpMenuID);
  ASSERT_NE(helpMenu, nullptr);
  ASSERT_GT(helpMenu->CountItems(), 4) << "no tutorial in the Help menu";
  int checked = 0;
  for (const LMenu* menu : menus.InstalledMenus()) {
    const MenuResource* resource = MenuResource::Find(menu->GetMenuID());
    if (resource == nullptr) continue;
    // The Help menu's tutorials are the program's own; other added items are data.
    const int fixed = menu == helpMenu ? menu->CountItems() : int(resource->items.size());
    std::vector<QString> shown;
    for (int item = 1; item <= std::min(fixed, menu->CountItems()); ++item) {
      const QAction* action = menu->GetItemAction(item);
      if (!action->isSeparator()) shown.push_back(action->text());
    }
    ExpectLettersOfTheirOwn(shown, resource->title);
    ++checked;
  }
  EXPECT_GE(checked, 15);
}

// The bar as a map window shows it: the View and Stamps menus among the
// program's own.
TEST_F(MenuMnemonicsTest, EveryTitleOfTheMenuBarHasALetterOfItsOwn) {
  ApplicationMenus::Register();
  LMenuBar menus(ApplicationMenus::kMenuBarID);
  LMenu view(ViewMenu::kMenuId);
  LMenu stamps(StampMenu::kMenuID);
  menus.InstallMenu(&view, ApplicationMenus::kMapMenuID);
  menus.InstallMenu(&stamps, ApplicationMenus::kWindowMenuID);
  QMenuBar bar;
  menus.AttachTo(&bar);
  std::vector<QString> titles;
  for (const QAction* title : bar.actions()) {
    titles.push_back(title->text());
    EXPECT_FALSE(LetterShown(title->text()).isNull()) << Mnemonics::Plain(title->text()).toStdString();
  }
  EXPECT_EQ(titles.size(), 9u);
  ExpectLettersOfTheirOwn(titles, "the menu bar");
}

}  // namespace
