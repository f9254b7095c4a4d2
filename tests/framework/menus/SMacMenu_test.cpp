/*
 * Checks the SMenu interface on top of the framework's LMenu and Qt's QMenu. Most tests build a
 * small menu through an owning wrapper, change it through SMenu and then look at the QAction
 * behind the item. Items count from 1, and 0 is the answer when nothing is found. Others cover who
 * deletes the menu, what a wrapper does once its menu is gone, and how several wrappers share one
 * menu in the bar. SMenu::Create and SMenu::FromMenuBar need an installed maker, which the fixture
 * holds.
 */
#include "framework/menus/SMacMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMenu>
#include <QMenuBar>

#include "foundation/core/Failure.h"
#include "foundation/drawing/SIcon.h"
#include "foundation/files/SFile.h"
#include "framework/FrameworkTest.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/LMenu.h"
#include "framework/menus/LMenuBar.h"
#include "framework/menus/MenuResource.h"
#include "support/ScopedInstall.h"
#include "support/TemporaryFolder.h"

namespace {
constexpr ResIDT kFileMenu = 400;
constexpr ResIDT kFontMenu = 401;
constexpr ResIDT kMissingMenu = 499;
constexpr CommandT kSave = 3;
constexpr CommandT kSaveAs = 4;
constexpr CommandT kClose = 5;
}  // namespace

class SMacMenuTest : public FrameworkTest {
 protected:
  SMacMenuTest() {
    MenuResource::Register(
        kFileMenu, {"File", {{"Save", kSave}, {"Save As…", kSaveAs}, {"-"}, {"Close", kClose}}});
    MenuResource::Register(kFontMenu, {"Font", {}});
  }

  // A menu of the texts, each with the command 100 + its number.
  std::unique_ptr<SMacMenu> MenuOf(std::initializer_list<const char*> texts) {
    // `true` makes the wrapper own the new LMenu, so nothing else may delete it.
    auto menu = std::make_unique<SMacMenu>(new LMenu(kFontMenu, "Test"), true);
    CommandT command = 100;
    for (const char* text : texts) menu->Add(text, ++command);
    return menu;
  }
  static QAction* Action(SMacMenu& menu, int index) {
    // Turns an item number into Qt's index from 0; the number must lie between 1 and the count.
    return menu.GetHandle()->actions().at(index - 1);
  }

  // The menus of SMenu::Create and SMenu::FromMenuBar for the life of a test.
  ScopedInstall<SMenu::Maker> maker_{SMacMenu::NewMaker()};
};

TEST_F(SMacMenuTest, MenuFromAResource) {
  std::unique_ptr<SMenu> menu = SMenu::Create(kFileMenu);
  ASSERT_NE(menu, nullptr);
  auto& mac = dynamic_cast<SMacMenu&>(*menu);
  EXPECT_EQ(mac.GetHandle()->title(), "File");
  EXPECT_EQ(mac.FrameworkMenu()->GetMenuID(), kFileMenu);
  ASSERT_EQ(menu->GetCount(), 4);
  EXPECT_EQ(menu->GetString(2), "Save As…");
  EXPECT_EQ(menu->GetCommand(2), kSaveAs);
  EXPECT_EQ(menu->FindCommand(kClose), 4);
  // A separator has no text of its own and reads as a hyphen.
  EXPECT_EQ(menu->GetString(3), "-");
  EXPECT_TRUE(Action(mac, 3)->isSeparator());
  EXPECT_FALSE(menu->IsEnabled(3));
  // A missing resource gives no menu here, whereas constructing an LMenu from it throws.
  EXPECT_EQ(SMenu::Create(kMissingMenu), nullptr);
}

TEST_F(SMacMenuTest, WithoutAMakerThereAreNoMenus) {
  // Installing hands back the maker that was in place. With none installed, even a registered
  // resource gives no menu.
  const std::unique_ptr<SMenu::Maker> maker = SMenu::Maker::Install(nullptr);
  EXPECT_EQ(SMenu::Create(kFileMenu), nullptr);
  EXPECT_EQ(SMenu::FromMenuBar(kFileMenu), nullptr);
  SMenu::Maker::Install(SMacMenu::NewMaker());
  EXPECT_NE(SMenu::Create(kFileMenu), nullptr);
}

TEST_F(SMacMenuTest, ItemsCarryTheirCommandNumbers) {
  auto menu = MenuOf({"one", "two", "three"});
  for (int index = 1; index <= 3; ++index) {
    EXPECT_EQ(Action(*menu, index)->data().toInt(), 100 + index);
    EXPECT_EQ(menu->GetCommand(index), 100 + index);
  }
  // The last argument is the item to insert after. "first" goes to the front, "middle" after item
  // 2 (first, one), which makes it item 3, and 999 is taken as the end.
  menu->Insert("first", 7, 0);
  menu->Insert("middle", 8, 2);
  menu->Insert("last", 9, 999);
  EXPECT_EQ(menu->GetString(1), "first");
  EXPECT_EQ(menu->GetString(3), "middle");
  EXPECT_EQ(menu->GetString(menu->GetCount()), "last");
  EXPECT_EQ(menu->FindCommand(8), 3);
}

TEST_F(SMacMenuTest, ItemsWithoutACommandStandForTheirMenuAndItem) {
  auto menu = MenuOf({"one"});
  menu->Add("plain");
  // An item without a command reports one made from its menu ID and item number, and can be found
  // by it.
  const CommandT synthetic = LCommander::SyntheticCommandForMenuItem(kFontMenu, 2);
  EXPECT_EQ(menu->GetCommand(2), synthetic);
  EXPECT_EQ(menu->FindCommand(synthetic), 2);
  // The plain item is not found by cmd_Nothing, although it was added without a command.
  EXPECT_EQ(menu->FindCommand(cmd_Nothing), 0);
}

TEST_F(SMacMenuTest, ALeadingHyphenIsShownAsADash) {
  // Both are added with a command, so the leading hyphen becomes an en dash and even a lone one
  // stays an ordinary, enabled item.
  auto menu = MenuOf({"-draft", "-"});
  EXPECT_EQ(menu->GetString(1),
            "\xE2\x80\x93"
            "draft");
  EXPECT_EQ(menu->GetString(2), "\xE2\x80\x93");
  for (int index : {1, 2}) {
    EXPECT_FALSE(Action(*menu, index)->isSeparator());
    EXPECT_TRUE(menu->IsEnabled(index));
  }
  EXPECT_EQ(menu->GetCommand(1), 101);
  // Inserting keeps the hyphen as it is. Only adding a lone "-" without a command makes a
  // separator; "-x" added the same way is plain text.
  menu->Insert("-", 5, 2);
  EXPECT_EQ(menu->GetString(3), "-");
  EXPECT_FALSE(Action(*menu, 3)->isSeparator());
  menu->Add("-");
  EXPECT_TRUE(Action(*menu, 4)->isSeparator());
  menu->Add("-x");
  EXPECT_EQ(menu->GetString(5), "-x");
  EXPECT_FALSE(Action(*menu, 5)->isSeparator());
}

TEST_F(SMacMenuTest, TextsAreTakenLiterally) {
  // The punctuation in the second text must neither split it into more items nor set a key, mark
  // or style: two texts give two items.
  auto menu = MenuOf({"Salt & Pepper", "a;b(c/d!e<f^g"});
  EXPECT_EQ(Action(*menu, 1)->text(), "Salt && Pepper");
  EXPECT_EQ(menu->GetString(1), "Salt & Pepper");
  EXPECT_EQ(menu->IndexOf("Salt & Pepper"), 1);
  EXPECT_EQ(menu->GetString(2), "a;b(c/d!e<f^g");
  EXPECT_EQ(menu->GetCount(), 2);
  // Longer texts are cut to the limit, both when an item is added and when its text is set.
  menu->Add(std::string(300, 'x'), 1);
  EXPECT_EQ(menu->GetString(3).size(), SMenu::kMaxTextBytes);
  menu->SetText(3, std::string(300, 'y'));
  EXPECT_EQ(menu->GetString(3), std::string(SMenu::kMaxTextBytes, 'y'));
}

TEST_F(SMacMenuTest, SeparatorsAreDisabled) {
  auto menu = MenuOf({"a", "b", "c"});
  menu->AddSeparator();
  EXPECT_EQ(menu->GetCount(), 4);
  EXPECT_FALSE(menu->IsEnabled(4));
  EXPECT_TRUE(Action(*menu, 4)->isSeparator());
}

TEST_F(SMacMenuTest, IndexOfFindsTheFirstOfEqualTexts) {
  auto menu = MenuOf({"a", "b", "a"});
  EXPECT_EQ(menu->IndexOf("a"), 1);
  EXPECT_EQ(menu->IndexOf("z"), 0);
  EXPECT_FALSE(menu->Has("z"));
  EXPECT_TRUE(menu->Has("b"));
}

TEST_F(SMacMenuTest, CommandsNotInTheMenuChangeNothing) {
  auto menu = MenuOf({"a", "b"});
  // An unknown command is ignored. An item number beyond the end is not always: SetText then
  // changes the last item.
  menu->SetCommandText(999, "x");
  menu->EnableCommand(999, false);
  menu->RemoveCommand(999);
  EXPECT_EQ(menu->GetCount(), 2);
  EXPECT_EQ(menu->GetString(1), "a");
  EXPECT_TRUE(menu->IsEnabled(1) && menu->IsEnabled(2));

  menu->SetCommandText(102, "B");
  menu->EnableCommand(102, false);
  EXPECT_EQ(menu->GetString(2), "B");
  EXPECT_FALSE(menu->IsEnabled(2));
  menu->EnableCommand(102, true);
  EXPECT_TRUE(menu->IsEnabled(2));
  menu->RemoveCommand(101);
  EXPECT_EQ(menu->GetCount(), 1);
  EXPECT_EQ(menu->GetString(1), "B");
}

TEST_F(SMacMenuTest, SetTextBeyondTheEndChangesTheLastItem) {
  auto menu = MenuOf({"a", "b", "c", "d"});
  // Item 10 of 4 is taken as item 4, while item 0 changes nothing.
  menu->SetText(10, "last");
  EXPECT_EQ(menu->GetString(4), "last");
  menu->SetText(0, "none");
  EXPECT_EQ(menu->IndexOf("none"), 0);
}

TEST_F(SMacMenuTest, IndexesBelowOneStandForNoItem) {
  auto menu = MenuOf({"a"});
  // 0 does not stand for the whole menu: item 1 is still enabled afterwards.
  menu->Disable(0);
  menu->Bold(-1);
  menu->SetMark(0, SMenu::kCheckMark);
  EXPECT_FALSE(menu->IsEnabled(0));
  EXPECT_FALSE(menu->IsEnabled(2));
  EXPECT_TRUE(menu->IsEnabled(1));
  EXPECT_EQ(menu->GetString(0), "");
  EXPECT_EQ(menu->GetString(2), "");
  // Unlike SetText, removal does not fall back to the last item when the number is too high.
  menu->Remove(5);
  menu->Remove(0);
  EXPECT_EQ(menu->GetCount(), 1);
}

TEST_F(SMacMenuTest, MarksAreChecks) {
  auto menu = MenuOf({"a", "b"});
  menu->SetMark(1, SMenu::kCheckMark);
  // Qt shows the bullet as a check as well, but the character itself is kept and can be read back.
  menu->SetMark(2, u'•');
  EXPECT_TRUE(Action(*menu, 1)->isChecked());
  EXPECT_TRUE(Action(*menu, 2)->isChecked());
  EXPECT_EQ(menu->GetMark(2), u'•');
  menu->SetMark(1, 0);
  EXPECT_FALSE(Action(*menu, 1)->isChecked());
  EXPECT_EQ(menu->GetMark(1), 0);
}

TEST_F(SMacMenuTest, StylesSetTheItemsFont) {
  auto menu = MenuOf({"a"});
  menu->SetStyle(1, SMenu::kBold | SMenu::kUnderline);
  EXPECT_TRUE(Action(*menu, 1)->font().bold());
  EXPECT_TRUE(Action(*menu, 1)->font().underline());
  // Sets the style anew instead of adding to it, so bold is gone afterwards.
  menu->Italic(1);
  EXPECT_TRUE(Action(*menu, 1)->font().italic());
  EXPECT_FALSE(Action(*menu, 1)->font().bold());
  menu->Plain(1);
  EXPECT_FALSE(Action(*menu, 1)->font().italic());
  menu->SetStyle(1, SMenu::kCondense);
  EXPECT_EQ(Action(*menu, 1)->font().stretch(), QFont::Condensed);
}

TEST_F(SMacMenuTest, KeysGlyphsAndModifiers) {
  auto menu = MenuOf({"a", "b", "c"});
  // The key is shown as a capital with Ctrl, yet reads back as it was given.
  menu->SetCommandKey(1, u'k');
  EXPECT_EQ(Action(*menu, 1)->shortcut(), QKeySequence("Ctrl+K"));
  // These modifiers come on top of Ctrl, which stays unless kNoCommandModifier is set, as for item
  // 3 below.
  menu->SetModifiers(1, SMenu::kOptionModifier | SMenu::kShiftModifier);
  EXPECT_EQ(Action(*menu, 1)->shortcut(), QKeySequence("Ctrl+Alt+Shift+K"));
  EXPECT_EQ(menu->GetCommandKey(1), u'k');
  menu->SetCommandGlyph(2, 0x64);
  EXPECT_EQ(Action(*menu, 2)->shortcut(), QKeySequence("Ctrl+Left"));
  menu->SetCommandGlyph(3, 0x73);
  menu->SetModifiers(3, SMenu::kNoCommandModifier);
  EXPECT_EQ(Action(*menu, 3)->shortcut(), QKeySequence("F5"));
  // Key 0 removes the whole shortcut, even though modifiers were set before.
  menu->SetCommandKey(1, 0);
  EXPECT_TRUE(Action(*menu, 1)->shortcut().isEmpty());
}

TEST_F(SMacMenuTest, RemoveAndClear) {
  auto menu = MenuOf({"a", "b", "c"});
  // A QPointer becomes null when its object is deleted, which shows that Remove destroys the
  // action and does not just take it out of the menu.
  QPointer<QAction> removed = Action(*menu, 2);
  menu->Remove(2);
  EXPECT_TRUE(removed.isNull());
  EXPECT_EQ(menu->GetString(2), "c");
  menu->Clear();
  EXPECT_EQ(menu->GetCount(), 0);
}

TEST_F(SMacMenuTest, TheNullMenuStandsForNoMenu) {
  std::unique_ptr<SMenu> none = SMacMenu::Create(nullptr);
  none->Add("a", 1);
  EXPECT_EQ(none->GetCount(), 0);
  EXPECT_EQ(dynamic_cast<SMacMenu*>(none.get()), nullptr);

  SMacMenu empty(nullptr, false);
  EXPECT_EQ(empty.FindCommand(1), 0);
  try {
    empty.Add("a", 1);
    FAIL() << "a wrapper without a menu must throw";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
}

TEST_F(SMacMenuTest, OnlyAnOwningWrapperDeletesTheMenu) {
  QPointer<QMenu> made;
  {
    std::unique_ptr<SMenu> menu = SMenu::Create(kFileMenu);
    // Watches the QMenu beyond the wrapper's life: a menu made by SMenu::Create is deleted
    // together with its wrapper.
    made = dynamic_cast<SMacMenu&>(*menu).GetHandle();
    EXPECT_FALSE(made.isNull());
  }
  EXPECT_TRUE(made.isNull());

  auto existing = std::make_unique<LMenu>(kFontMenu, "Kept");
  // This temporary wrapper is gone at the end of the statement, while the menu and its new item
  // remain.
  SMacMenu::Create(existing.get())->Add("a", 1);
  EXPECT_EQ(existing->CountItems(), 1);

  auto wrapper = SMacMenu::Create(existing.get());
  // The wrapper does not own the menu and outlives it here. It has to notice: counting throws,
  // while inserting and finding do nothing.
  existing.reset();
  EXPECT_THROW(wrapper->GetCount(), Failure);
  wrapper->Insert("after", 2, 0);
  EXPECT_EQ(wrapper->FindCommand(2), 0);
}

TEST_F(SMacMenuTest, IconsFromIconFiles) {
  TemporaryFolder folder;
  QImage image(16, 16, QImage::Format_ARGB32);
  image.fill(Qt::red);
  ASSERT_TRUE(image.save(QString::fromStdString((folder / "star.png").string())));
  // The file exists but holds no image, so its error differs from that of the missing file.
  folder.Write("broken.png", "not an image");

  const SIcon star(SFile::At(folder / "star.png"));
  const SIcon broken(SFile::At(folder / "broken.png"));
  const SIcon missing(SFile::At(folder / "missing.png"));
  EXPECT_TRUE(star.Exists());
  EXPECT_EQ(star.Error(), SFile::kNoError);
  EXPECT_FALSE(broken.Exists());
  EXPECT_NE(broken.Error(), SFile::kNoError);
  EXPECT_FALSE(missing.Exists());
  EXPECT_EQ(missing.Error(), SFile::kFileNotFound);

  auto menu = MenuOf({"a", "b"});
  menu->SetIcon(1, &star);
  // An icon that could not be read leaves the item without one; it is no failure.
  menu->SetIcon(2, &broken);
  EXPECT_FALSE(Action(*menu, 1)->icon().isNull());
  EXPECT_TRUE(Action(*menu, 2)->icon().isNull());
  menu->SetIcon(1, nullptr);
  EXPECT_TRUE(Action(*menu, 1)->icon().isNull());
}

TEST_F(SMacMenuTest, FontsMenu) {
  std::unique_ptr<SMenu> menu = SMenu::Create(kFontMenu);
  menu->AddFonts();
  ASSERT_GT(menu->GetCount(), 0);
  // Needs the DejaVu Sans font on the machine that runs the test. Font items carry no commands, so
  // they report synthetic ones.
  const int dejaVu = menu->IndexOf("DejaVu Sans");
  EXPECT_NE(dejaVu, 0);
  EXPECT_EQ(menu->GetCommand(dejaVu), LCommander::SyntheticCommandForMenuItem(kFontMenu, dejaVu));
}

TEST_F(SMacMenuTest, MenusInTheMenuBar) {
  EXPECT_EQ(SMenu::FromMenuBar(kFileMenu), nullptr);
  LMenuBar bar;
  QMenuBar shown;
  bar.AttachTo(&shown);
  std::unique_ptr<SMenu> file = SMenu::Create(kFileMenu);
  std::unique_ptr<SMenu> font = SMenu::Create(kFontMenu);
  font->Install(0);
  // Goes before the font menu, which was installed first at the end, so File is the first title.
  file->Install(kFontMenu);
  ASSERT_EQ(shown.actions().size(), 2);
  EXPECT_EQ(shown.actions()[0]->text(), "&File");

  std::unique_ptr<SMenu> fetched = SMenu::FromMenuBar(kFileMenu);
  ASSERT_NE(fetched, nullptr);
  // `fetched` and `file` are two wrappers of one menu, so an item added through one is seen
  // through the other: the four items of the resource and this fifth.
  fetched->Add("Print", 7);
  EXPECT_EQ(file->GetString(5), "Print");
  int item = 0;
  EXPECT_EQ(bar.FindMenuItem(7, item), dynamic_cast<SMacMenu&>(*file).FrameworkMenu());
  EXPECT_EQ(item, 5);

  // Without an item number, Remove takes the menu out of the bar; `file` still owns it.
  fetched->Remove();
  EXPECT_EQ(SMenu::FromMenuBar(kFileMenu), nullptr);
  EXPECT_EQ(shown.actions().size(), 1);
  // Deleting the owning wrapper deletes its menu, which then leaves the bar by itself.
  font.reset();
  EXPECT_EQ(shown.actions().size(), 0);
}
