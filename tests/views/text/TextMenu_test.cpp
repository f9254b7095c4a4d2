/*
 * Runs TextMenu against a fake spelling target, from building the menu to carrying out a choice.
 * The fixture first installs a menu maker and registers a four-item resource, and a TextMenu built
 * after that takes its fixed items from them. Prepare then titles the look-up items from the
 * selected word and appends the guesses, and Do turns an item number back into a command or a
 * replacement. FakeSpellable supplies the word and guesses and logs what Do sends it.
 */
#include "views/text/TextMenu.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/FrameworkTest.h"
#include "framework/commanders/LCommander.h"
#include "framework/menus/MenuResource.h"
#include "framework/menus/SMacMenu.h"
#include "views/text/Spellable.h"
#include "views/text/WTextView.h"

using testing::ElementsAre;

namespace {

class FakeSpellable : public Spellable {
 public:
  HypertextView* GetView() const override { return nullptr; }
  std::vector<std::string> CopyGuessesForWordAroundSelection() override { return guesses; }
  void ReplaceWordAroundSelection(const std::string& word) override { log.push_back("replace " + word); }
  bool Do(CommandT command, void*) override {
    log.push_back("do " + std::to_string(command));
    return true;
  }
  std::string SelectedWord() const override { return word; }

  std::vector<std::string> guesses;
  std::string word;
  std::vector<std::string> log;
};

class TextMenuTest : public FrameworkTest {
 protected:
  TextMenuTest() {
    // Install hands back the maker it displaces; the destructor reinstalls that one, so the maker
    // set here does not leak into later tests.
    previous_ = SMenu::Maker::Install(SMacMenu::NewMaker());
    MenuResource::Register(TextMenu::kMenuID, {"Text",
                                               {{"Cut", 12},
                                                {"Remove Line Breaks", cmd_RemoveLineBreaks},
                                                {"Dictionary", cmd_Dictionary},
                                                {"Google", cmd_Google}}});
  }
  ~TextMenuTest() override { SMenu::Maker::Install(std::move(previous_)); }

  static std::vector<std::string> Titles(SMenu& menu) {
    std::vector<std::string> titles;
    // Menu items are numbered from 1, so the loop runs up to and including the count.
    for (int i = 1; i <= menu.GetCount(); ++i) titles.push_back(menu.GetString(i));
    return titles;
  }

  FakeSpellable spellable;

 private:
  std::unique_ptr<SMenu::Maker> previous_;
};

TEST_F(TextMenuTest, WithoutAWordTheTitlesEndInEllipsesAndThereAreNoGuesses) {
  TextMenu menu;
  ASSERT_EQ(menu.GetCount(), 4);
  spellable.guesses = {};
  menu.Prepare(spellable);
  EXPECT_THAT(Titles(*menu.GetMenu()),
              ElementsAre("Cut", "Remove Line Breaks", "Dictionary\xE2\x80\xA6", "Google\xE2\x80\xA6"));
}

TEST_F(TextMenuTest, TheProgramsOwnMenuHasTheEditingLookUpAndLineBreakItems) {
  TextMenu::Register();
  TextMenu menu;
  SMenu& items = *menu.GetMenu();
  for (const CommandT command :
       {cmd_Cut, cmd_Copy, cmd_Paste, cmd_RemoveLineBreaks, cmd_Dictionary, cmd_Google}) {
    EXPECT_GT(items.FindCommand(command), 0) << "command " << command;
  }
  EXPECT_EQ(items.GetCommandKey(items.FindCommand(cmd_RemoveLineBreaks)), 13);
}

// The selected word titles the two look-up items; each guess becomes an item
// after the fixed ones, and preparing again replaces the guesses.
TEST_F(TextMenuTest, TheWordTitlesTheLookUpsAndGuessesFollowTheFixedItems) {
  TextMenu menu;
  spellable.word = "wrold";
  // The 300-character guess is expected to keep its place in the menu under the title
  // "unavailable" instead of being dropped.
  spellable.guesses = {"world", "would", std::string(300, 'x')};
  menu.Prepare(spellable);
  EXPECT_THAT(Titles(*menu.GetMenu()),
              ElementsAre("Cut", "Remove Line Breaks", "Find \"wrold\" In Dictionary", "Google \"wrold\"", "world",
                          "would", "unavailable"));
  // Items 1 to 4 are fixed, so item 5 is guess 0 and item 6 is guess 1, the index its synthetic
  // command carries.
  EXPECT_EQ(menu.GetMenu()->GetCommand(6), LCommander::SyntheticCommandForMenuItem(TextMenu::kMenuID, 1));
  spellable.guesses = {"word"};
  menu.Prepare(spellable);
  // Four fixed items and one new guess make 5; if the three old guesses stayed, the count would be
  // 8.
  EXPECT_EQ(menu.GetMenu()->GetCount(), 5);
  EXPECT_EQ(menu.GetMenu()->GetString(5), "word");
}

TEST_F(TextMenuTest, ChoicesGoToTheSpellable) {
  TextMenu menu;
  spellable.guesses = {"world", "would"};
  menu.Prepare(spellable);
  menu.Do(TextMenu::kMenuID, 1, spellable);  // a fixed item: its command
  menu.Do(TextMenu::kMenuID, 6, spellable);  // the second guess
  EXPECT_THAT(spellable.log, ElementsAre("do 12", "replace would"));
  // Four fixed items and two guesses end at item 6, so 7 matches no guess and must throw.
  EXPECT_THROW(menu.Do(TextMenu::kMenuID, 7, spellable), Failure);
}

TEST_F(TextMenuTest, RemoveLineBreaksGetsOptionCommandReturn) {
  TextMenu menu;
  const int item = menu.GetMenu()->FindCommand(cmd_RemoveLineBreaks);
  // The fixture's entry gives no key, so the 13, the character code of Return, has to be added
  // while the menu is built.
  EXPECT_EQ(menu.GetMenu()->GetCommandKey(item), 13);
}

TEST_F(TextMenuTest, WithoutItsMenuTheMenuIsEmpty) {
  // The maker has to go before the TextMenu is constructed. Prepare must then cope with a menu
  // that has no items to title.
  SMenu::Maker::Install(nullptr);
  TextMenu menu;
  EXPECT_EQ(menu.GetCount(), 0);
  menu.Prepare(spellable);
}

}  // namespace
