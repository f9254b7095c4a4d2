// The underlined letters of the program's own menus: no two titles of the
// menu bar and no two items of one menu share one, an item goes without only
// when every letter of its text is taken, and the menu code still reads each
// item's text as the program registered it.
#include <gtest/gtest.h>

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>
#include <string>

#include "actions/menus/BorderMenu.h"
#include "app/ApplicationMenus.h"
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
void ExpectLettersOfTheirOwn(const std::vector<QString>& shown, const std::string& where) {
  std::map<QChar, std::string> owners;
  for (const QString& text : shown) {
    const QChar letter = LetterShown(text);
    if (letter.isNull()) continue;
    const auto [owner, added] = owners.emplace(letter, Mnemonics::Plain(text).toStdString());
    EXPECT_TRUE(added) << where << ": " << Mnemonics::Plain(text).toStdString() << " and " << owner->second
                       << " share " << QString(letter).toStdString();
  }
  for (const QString& text : shown) {
    if (!LetterShown(text).isNull()) continue;
    for (const QChar c : Mnemonics::Plain(text)) {
      EXPECT_TRUE(!c.isLetterOrNumber() || owners.count(c.toLower()) != 0)
          << where << ": " << Mnemonics::Plain(text).toStdString() << " could have "
          << QString(c).toStdString();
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
