// The menu of a document's prototypes: what it offers, which items are
// disabled or checked, and what choosing an item does to the notes.
#include "actions/menus/PrototypeMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "foundation/seams/SMenu.h"
#include "framework/menus/LMenuController.h"
#include "framework/menus/SMacControlMenu.h"

namespace {

using edited_document::EditedDocument;

// The tests fill one menu through PrototypeMenu and compare it as a list of short texts, then
// choose items by number and look at the notes and the model's default prototype. Items are
// numbered from 1: "none", a separator, then the prototypes, so the first prototype is item 3. The
// items live in the fixture's menu, which is why a test may drop the object Built returns and
// still read them; it keeps the object only to call Do, Build or GetPrototypeList.
class PrototypeMenuTest : public EditedDocument {
 protected:
  // The items of the menu, disabled ones in parentheses, the checked one
  // marked with "*".
  std::vector<std::string> Items() const {
    std::vector<std::string> items;
    for (int item = 1; item <= menu->GetCount(); ++item) {
      std::string text = menu->GetString(item);
      // A separator is left without parentheses whatever its enabled state, so the expected lists
      // can write it plainly as "-".
      if (!menu->IsEnabled(item) && text != "-") text = "(" + text + ")";
      if (menu->GetMark(item) == SMenu::kCheckMark) text += "*";
      items.push_back(text);
    }
    return items;
  }
  std::unique_ptr<PrototypeMenu> Built(Node* current, Node* note, const NodeVector& notes,
                                       bool withPrivate = false) {
    auto made = std::make_unique<PrototypeMenu>(menu.get(), &Model(), current, note, notes);
    // Whether private notes are listed is set before Build, which makes the items.
    made->IncludePrivateNotes(withPrivate).Build();
    return made;
  }
  NodeVector Notes(std::initializer_list<const char*> names) const {
    NodeVector notes;
    for (const char* name : names) notes.push_back(&Note(name));
    return notes;
  }

  LMenuController popup;
  // Declared after popup, which it is created on, so it is destroyed first.
  std::unique_ptr<SMenu> menu = SMacControlMenu::Create(&popup);
};

// The desk offers two prototypes: Proto, and Alpha, which is Proto's prototype.
TEST_F(PrototypeMenuTest, NoneClearsEveryNoteAndThenNothingIsOffered) {
  // Gives Beta a prototype too, so that clearing has something to undo on both notes.
  Note("Beta").SetPrototype(&Note("Alpha"), false);
  auto prototypes = Built(nullptr, &Note("Proto"), Notes({"Proto", "Beta"}));
  prototypes->Do(PrototypeMenu::kNoneItem);
  EXPECT_EQ(Note("Proto").GetPrototype(), nullptr);
  EXPECT_EQ(Note("Beta").GetPrototype(), nullptr);
  EXPECT_EQ(Model().GetDefaultPrototype(), nullptr);

  // With both flags off, building again on the same object must also drop the items listed
  // earlier.
  Note("Proto").SetBoolean("IsPrototype", false);
  Note("Alpha").SetBoolean("IsPrototype", false);
  prototypes->Build();
  EXPECT_EQ(Items(), (std::vector<std::string>{"none", "-"}));
  EXPECT_TRUE(prototypes->GetPrototypeList().empty());
}

TEST_F(PrototypeMenuTest, ChoosingAPrototypeGivesItToEveryNoteAndMakesItTheDefault) {
  Note("Archive").SetBoolean("IsPrototype", true);
  auto prototypes =
      Built(Note("Proto").GetPrototype(), &Note("Beta"), Notes({"Beta", "Gamma", "Proto"}));
  EXPECT_EQ(Items(), (std::vector<std::string>{"none", "-", "Proto", "Alpha*", "Archive"}));
  // The checked item is also the popup's current one: Alpha, fourth after "none", the separator
  // and Proto.
  EXPECT_EQ(popup.GetCurrentMenuItem(), 4);
  prototypes->Do(5);
  for (const char* name : {"Beta", "Gamma", "Proto"}) {
    EXPECT_EQ(Note(name).GetPrototype(), &Note("Archive")) << name;
  }
  EXPECT_EQ(Model().GetDefaultPrototype(), &Note("Archive"));
}

TEST_F(PrototypeMenuTest, ItemsThatChooseNothingChangeNothing) {
  // Taken before the menu is built, so the comparison covers building as well as choosing.
  const std::string before = Written();
  auto prototypes = Built(nullptr, &Note("Beta"), Notes({"Beta", "Gamma"}));
  // The menu has four items here, so 2 is the separator, 5 is the first number past the end, and
  // 0, 99 and -1 are out of range too.
  for (int item : {0, 2, 5, 99, -1}) prototypes->Do(item);
  EXPECT_EQ(edited_document::Difference(Written(), before), "");
}

TEST_F(PrototypeMenuTest, TheNoteItselfAndLoopingPrototypesAreDisabled) {
  // A third prototype that makes no loop, so one entry stays enabled beside the two disabled ones.
  Note("Beta").SetBoolean("IsPrototype", true);
  // Proto's chain leads to Alpha: Alpha taking Proto would loop.
  Built(nullptr, &Note("Alpha"), Notes({"Alpha"}));
  EXPECT_EQ(Items(), (std::vector<std::string>{"none", "-", "(Proto)", "(Alpha)", "Beta"}));
}

TEST_F(PrototypeMenuTest, AliasesAreNeverListedAndPrivateNotesOnlyWhenAsked) {
  // Alpha has an alias on the desk.
  Note("Gamma").SetBoolean("IsPrototype", true);
  Note("Gamma").SetBoolean("Private", true);
  Built(nullptr, nullptr, {});
  EXPECT_EQ(Items(), (std::vector<std::string>{"none", "-", "Proto", "Alpha"}));
  auto withPrivate = Built(nullptr, nullptr, {}, true);
  EXPECT_EQ(Items(), (std::vector<std::string>{"none", "-", "Proto", "Alpha", "Gamma"}));
  // The list holds the prototypes alone: five items less "none" and the separator.
  EXPECT_EQ(withPrivate->GetPrototypeList().size(), 3u);
}

}  // namespace
