// The shared Stamps menu: its stamp items after the built-in ones, the list it
// shows, and applying the stamp of an item.
#include "model/document/StampMenu.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/seams/SMenu.h"
#include "model/notes/NodeVector.h"
#include "support/FakeActionLanguage.h"
#include "support/NoteWorld.h"
#include "support/ScopedInstall.h"

namespace {

// A menu that keeps its items' texts and whether it is in the menu bar.
class BarMenu : public SMenu {
 public:
  std::vector<std::string> items;
  std::vector<short> installedBefore;
  bool inBar = false;

  int GetCount() const override { return int(items.size()); }
  // Menu positions count from 1, so index 1 is items[0]. An index outside the menu makes at()
  // throw.
  std::string GetString(int index) const override { return items.at(std::size_t(index - 1)); }
  void Add(const std::string& text, CommandT command) override { items.push_back(text); }
  // Counts from 1 as well, but erase checks nothing: the index must lie between 1 and the item
  // count.
  void Remove(int index) override { items.erase(items.begin() + (index - 1)); }
  void Install(short beforeMenuId) override {
    installedBefore.push_back(beforeMenuId);
    inBar = true;
  }
  void Remove() override { inBar = false; }
};

// Makes the Stamps menu with the given built-in items.
class StampMenuMaker : public SMenu::Maker {
 public:
  explicit StampMenuMaker(std::vector<std::string> builtIn) : builtIn_(std::move(builtIn)) {}
  std::unique_ptr<SMenu> Create(short menuId) override {
    if (menuId != StampMenu::kMenuID) return nullptr;
    auto menu = std::make_unique<BarMenu>();
    menu->items = builtIn_;
    // The caller owns the menu. This pointer lets a test look inside it and is good only while
    // that owner keeps it.
    made = menu.get();
    return menu;
  }
  std::unique_ptr<SMenu> FromMenuBar(short) override { return nullptr; }

  BarMenu* made = nullptr;

 private:
  std::vector<std::string> builtIn_;
};

class StampMenuTest : public testing::Test {
 protected:
  // The raw pointer is taken before ownership moves to the installed maker, so maker_ holds until
  // another maker is installed.
  void UseMenu(std::vector<std::string> builtIn) {
    auto maker = std::make_unique<StampMenuMaker>(std::move(builtIn));
    maker_ = maker.get();
    SMenu::Maker::Install(std::move(maker));
  }
  void SetUp() override {
    // The menu is shared by the whole program, so one left from earlier must go before the new
    // maker can be asked for another.
    StampMenu::Dispose();
    UseMenu({"Edit Stamps…", "-"});
    stamps_.push_back(Stamp("Done", "$Checked=true"));
    // Begins like the separator "-" but is an ordinary stamp, and its name must come through
    // unchanged.
    stamps_.push_back(Stamp("-dash", "$Dash=1"));
  }
  void TearDown() override { StampMenu::Dispose(); }
  // Needs a menu to have been made, which happens on the first StampMenu::Install; before that,
  // made is null.
  BarMenu& Menu() const { return *maker_->made; }

  // The menus of this test only.
  ScopedInstall<SMenu::Maker> noMaker_{nullptr};
  StampMenuMaker* maker_ = nullptr;
  Stamp::StampList stamps_;
};

TEST_F(StampMenuTest, InstallingAListShowsItsStampsAfterTheBuiltInItems) {
  EXPECT_EQ(StampMenu::GetCount(), 0) << "no menu made yet";
  StampMenu::Install(&stamps_);
  EXPECT_EQ(Menu().items, (std::vector<std::string>{"Edit Stamps…", "-", "Done", "-dash"}));
  EXPECT_EQ(Menu().installedBefore, std::vector<short>{133});
  EXPECT_TRUE(StampMenu::Shows(&stamps_));

  // The same list again is not rebuilt: edits show after the next Build.
  stamps_.push_back(Stamp("Later", ""));
  StampMenu::Install(&stamps_);
  EXPECT_EQ(StampMenu::GetCount(), 4);
  StampMenu::Build();
  // Two built-in items and three stamps, now that the list has been read again.
  EXPECT_EQ(StampMenu::GetCount(), 5);

  Stamp::StampList other;
  other.push_back(Stamp("Other", ""));
  StampMenu::Install(&other);
  EXPECT_EQ(Menu().items, (std::vector<std::string>{"Edit Stamps…", "-", "Other"}));
  // Takes the menu out of the bar, while Clear, further down, takes off the stamp items and leaves
  // the built-in ones.
  StampMenu::Remove();
  EXPECT_FALSE(Menu().inBar);
  StampMenu::Clear();
  EXPECT_EQ(Menu().items, (std::vector<std::string>{"Edit Stamps…", "-"}));
}

TEST_F(StampMenuTest, ItemsAfterTheBuiltInOnesAreStamps) {
  Stamp found;
  EXPECT_FALSE(StampMenu::Get(3, found)) << "no list shown";
  StampMenu::Install(&stamps_);
  // With two built-in items, item 3 is the first stamp and item 4 the second. Numbers below 3 or
  // past the end, negative ones included, are refused and leave the stamp empty.
  const struct {
    int item;
    bool isStamp;
    const char* name;
  } cases[] = {{0, false, ""},     {1, false, ""}, {2, false, ""}, {3, true, "Done"},
               {4, true, "-dash"}, {5, false, ""}, {-7, false, ""}};
  for (const auto& c : cases) {
    Stamp stamp;
    EXPECT_EQ(StampMenu::Get(c.item, stamp), c.isStamp) << c.item;
    EXPECT_EQ(stamp.GetName(), c.name) << c.item;
  }
  EXPECT_TRUE(StampMenu::IsStampMenuID(1024));
  EXPECT_FALSE(StampMenu::IsStampMenuID(133));
}

TEST_F(StampMenuTest, ChoosingAnItemAppliesItsStamp) {
  ScopedInstall<FakeActionLanguage> language;
  NoteWorld world;
  const NodeVector notes(std::vector<Node*>{&world.Make("one"), &world.Make("two")});
  StampMenu::Install(&stamps_);
  EXPECT_FALSE(StampMenu::Do(134, 3, notes));
  // Item 1 is built in, so nothing is applied, yet the answer is true: it says that the menu was
  // the Stamps menu, not that a stamp ran. The call before it, with another menu's id, answers
  // false.
  EXPECT_TRUE(StampMenu::Do(1024, 1, notes));
  EXPECT_TRUE(language->applied.empty());
  EXPECT_TRUE(StampMenu::Do(1024, 3, notes));
  EXPECT_EQ(language->applied,
            (std::vector<std::string>{"$Checked=true -> one", "$Checked=true -> two"}));
}

TEST_F(StampMenuTest, AnEmptyMenuStaysOutOfTheMenuBar) {
  // SetUp chose a maker with built-in items; the menu is disposed of so that the next Install asks
  // the new maker for an empty one.
  StampMenu::Dispose();
  UseMenu({});
  Stamp::StampList none;
  StampMenu::Install(&none);
  EXPECT_FALSE(Menu().inBar);
  // The first items bring the menu into the bar. With nothing built in, stamps start at item 1.
  StampMenu::Install(&stamps_);
  EXPECT_TRUE(Menu().inBar);
  EXPECT_EQ(Menu().items, (std::vector<std::string>{"Done", "-dash"}));
}

TEST_F(StampMenuTest, AListThatGoesAwayIsNoLongerShown) {
  {
    // Destroyed at the end of the block while still shown. Its item must leave the menu with it,
    // taking the count from 3 back to the 2 built-in items.
    Stamp::StampList doomed;
    doomed.push_back(Stamp("Doomed", ""));
    StampMenu::Install(&doomed);
    EXPECT_EQ(StampMenu::GetCount(), 3);
  }
  EXPECT_EQ(Menu().items, (std::vector<std::string>{"Edit Stamps…", "-"}));
  Stamp stamp;
  EXPECT_FALSE(StampMenu::Get(3, stamp));
  // Showing no list is allowed, and a Build after it leaves the built-in items.
  StampMenu::Install(nullptr);
  StampMenu::Build();
  EXPECT_EQ(StampMenu::GetCount(), 2);
}

TEST_F(StampMenuTest, WithoutAMenuNothingIsShown) {
  // No menu gets made in this test, so Menu() must not be called here.
  SMenu::Maker::Install(nullptr);
  StampMenu::Install(&stamps_);
  EXPECT_EQ(StampMenu::GetStampMenu(), nullptr);
  EXPECT_EQ(StampMenu::GetCount(), 0);
  StampMenu::Clear();
  StampMenu::Remove();
  Stamp stamp;
  // The list is remembered even without a menu. The built-in count is then 0, which makes item 1
  // the first stamp.
  EXPECT_TRUE(StampMenu::Get(1, stamp)) << "the list is shown, with no built-in items";
  EXPECT_EQ(stamp.GetName(), "Done");
}

}  // namespace
