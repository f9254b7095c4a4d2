// The underlined letters of menus: chosen unique within a menu, the usual
// letter first; shown in the Qt texts only, while the menu code reads the
// texts as given; in a menu longer than the alphabet the items left over
// share the letters fewest items have; none for items added from data, whose
// "&" shows as it is.
#include "framework/menus/Mnemonics.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"

namespace {

constexpr ResIDT kFileMenu = 410;
constexpr ResIDT kEditMenu = 411;
constexpr ResIDT kFontMenu = 412;

using MnemonicsTest = FrameworkTest;

std::vector<std::string> Shown(const std::vector<QString>& texts) {
  const std::vector<QChar> letters = Mnemonics::Choose(texts);
  std::vector<std::string> shown;
  for (std::size_t i = 0; i < texts.size(); ++i) shown.push_back(Mnemonics::Marked(texts[i], letters[i]).toStdString());
  return shown;
}

TEST_F(MnemonicsTest, EachTextGetsALetterOfItsOwnTheUsualOneFirst) {
  const struct {
    const char* why;
    std::vector<QString> texts;
    std::vector<std::string> shown;
  } cases[] = {
      {"first letters", {"New", "Open\u2026", "Close"}, {"&New", "&Open\u2026", "&Close"}},
      {"the desktop's usual letters, taken before others",
       {"Save", "Save As\u2026", "Page Setup\u2026", "Print\u2026", "Preferences\u2026", "Quit"},
       {"&Save", "Save &As\u2026", "Page Set&up\u2026", "&Print\u2026", "Pr&eferences\u2026", "&Quit"}},
      {"a later word's first letter, then any letter",
       {"Copy", "Close File", "Cut", "Clear", "Color"},
       {"&Copy", "Close &File", "Cu&t", "C&lear", "C&olor"}},
      {"a usual letter already taken", {"Select All", "Save As"}, {"Select &All", "&Save As"}},
      {"no free letter: the one fewest share; no text, none", {"ab", "ba", "b a", "a", ""}, {"&ab", "&ba", "&b a", "&a", ""}},
      {"an ampersand shown as it is", {"R&D", "Rain"}, {"&R&&D", "R&ain"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Shown(c.texts), c.shown) << c.why;
}

TEST_F(MnemonicsTest, ThePlainTextDropsTheMarkAndKeepsAmpersands) {
  const struct {
    const char* shown;
    const char* plain;
  } cases[] = {{"Save &As", "Save As"}, {"&R&&D", "R&D"}, {"Fish && Chips", "Fish & Chips"}, {"&", ""}};
  for (const auto& c : cases) EXPECT_EQ(Mnemonics::Plain(QString::fromUtf8(c.shown)).toStdString(), c.plain);
}

// The menu code reads and sets the texts it registered; only Qt shows the
// letters, and a renamed item keeps its letter while its new text holds it.
TEST_F(MnemonicsTest, AMenuFromItsResourceShowsLettersTheMenuCodeNeverSees) {
  MenuResource::Register(kFileMenu, {"File", {{"Save", 3}, {"Save As\u2026", 4}, {"-"}, {"Lock", 5}}});
  LMenu menu(kFileMenu);
  EXPECT_EQ(menu.GetQMenu()->actions().at(1)->text().toStdString(), "Save &As\u2026");
  EXPECT_EQ(menu.GetItemText(2), "Save As\u2026");
  menu.SetItemText(4, "Unlock");
  EXPECT_EQ(menu.GetQMenu()->actions().at(3)->text().toStdString(), "Un&lock");
  EXPECT_EQ(menu.GetItemText(4), "Unlock");
  SMacMenu wrapper(&menu, false);
  EXPECT_EQ(wrapper.GetString(1), "Save");
  wrapper.SetText(4, "Change lock");
  EXPECT_EQ(wrapper.GetString(4), "Change lock");
  EXPECT_EQ(menu.GetQMenu()->actions().at(3)->text().toStdString(), "Change &lock");
}

TEST_F(MnemonicsTest, ItemsAddedFromDataGetNoLetterAndShowTheirAmpersands) {
  MenuResource::Register(kFontMenu, {"Font", {}});
  SMacMenu fonts(new LMenu(kFontMenu), true);
  fonts.Add("Salt & Pepper", 0);
  fonts.Add("Serif", 0);
  EXPECT_EQ(fonts.GetHandle()->actions().at(0)->text().toStdString(), "Salt && Pepper");
  EXPECT_EQ(fonts.GetHandle()->actions().at(1)->text().toStdString(), "Serif");
  EXPECT_EQ(fonts.GetString(1), "Salt & Pepper");
}

// The bar's titles get letters unique among them; F10 opens the first menu.
TEST_F(MnemonicsTest, TheBarsTitlesHaveLettersOfTheirOwnAndF10OpensTheFirst) {
  MenuResource::Register(kFileMenu, {"File", {{"Save", 3}}});
  MenuResource::Register(kEditMenu, {"Format", {{"Bold", 6}}});
  LMenuBar::RegisterResource(400, {kFileMenu, kEditMenu});
  LMenuBar menus(400);
  QWidget window;
  auto* bar = new QMenuBar(&window);
  bar->setGeometry(0, 0, 300, 30);
  menus.AttachTo(bar);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  std::vector<std::string> titles;
  for (const QAction* title : bar->actions()) titles.push_back(title->text().toStdString());
  EXPECT_EQ(titles, (std::vector<std::string>{"&File", "F&ormat"}));
  window.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
  QTest::keyClick(&window, Qt::Key_F10);
  EXPECT_EQ(bar->activeAction(), bar->actions().value(0));
  EXPECT_TRUE(menus.FetchMenu(kFileMenu)->GetQMenu()->isVisible());
  menus.FetchMenu(kFileMenu)->GetQMenu()->close();
}

}  // namespace
