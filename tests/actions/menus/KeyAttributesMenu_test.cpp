// The key-attributes menu of a bevel button: its items, their marks, the
// button's title, and the value the marked items make.
#include "actions/menus/KeyAttributesMenu.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actions/EditedDocument.h"
#include "actions/MenuPanes.h"
#include "framework/controls/LBevelButton.h"

namespace {

using edited_document::EditedDocument;

// These tests build the menu on a real bevel button and then read the result back through the
// button and the menu object. Build takes a model or a note plus an optional value, and fills the
// button with items whose marks and title reflect that value. Get goes the other way and joins the
// marked items into a value it is handed. The helpers number items from 1 to the button's item
// count, so each needs a built menu.
class KeyAttributesMenuTest : public EditedDocument {
 protected:
  LBevelButton* Button(std::int32_t width) {
    return new LBevelButton(panes.Info(1, SRect(0, 0, width, 20)), 10, "Keys",
                            LBevelButton::Behavior::kPushButton);
  }
  // The marked items' texts, in menu order.
  std::vector<std::string> Marked() const {
    std::vector<std::string> marked;
    for (int item = 1; item <= button->CountMenuItems(); ++item) {
      if (keys.IsChecked(item)) marked.push_back(keys.GetString(item));
    }
    return marked;
  }
  // Returns 0 when no item has the name, which cannot be a real item because numbering starts at
  // 1.
  int ItemOf(const std::string& name) const {
    for (int item = 1; item <= button->CountMenuItems(); ++item) {
      if (keys.GetString(item) == name) return item;
    }
    return 0;
  }

  MenuPanes panes;
  // Button() uses panes and keys takes the button, so these three members must stay declared in
  // this order.
  LBevelButton* button = Button(300);
  KeyAttributesMenu keys{button};
};

TEST_F(KeyAttributesMenuTest, TheTitleSumsUpTheValue) {
  keys.Build(&Model(), "Width;Color");
  // The order of the two attributes is looked up, not assumed, so the expected title and marks
  // follow whichever comes first in the menu.
  const bool colorFirst = ItemOf("Color") < ItemOf("Width");
  const std::string inMenuOrder = colorFirst ? "Color, Width" : "Width, Color";
  const struct {
    const char* value;
    std::string title;
    std::vector<std::string> marked;
  } cases[] = {
      {"*default", "Key attributes: normal", {}},
      {"", "Key attributes: none", {}},
      {"Width;Color", "Key attributes: " + inMenuOrder,
       colorFirst ? std::vector<std::string>{"Color", "Width"} : std::vector<std::string>{"Width", "Color"}},
  };
  for (const auto& c : cases) {
    // The same menu is rebuilt for each case, so marks left from the build before would show up in
    // Marked().
    keys.Build(&Model(), c.value);
    EXPECT_EQ(button->GetDescriptor(), c.title) << c.value;
    EXPECT_EQ(Marked(), c.marked) << c.value;
  }
}

TEST_F(KeyAttributesMenuTest, LongTitlesEndInAnEllipsisAndNarrowButtonsKeepTheirOwn) {
  keys.Build(&Model(), "Mood;Width;Height;Xpos;Ypos");
  const std::string title = button->GetDescriptor();
  // Lengths are in bytes: 40 of text plus 3 for the UTF-8 ellipsis. The prefix takes 16 and the
  // five names with their commas 31, so the full 47 must be cut.
  EXPECT_EQ(title.size(), 40u + 3u);
  EXPECT_EQ(title.substr(0, 16), "Key attributes: ");
  EXPECT_EQ(title.substr(40), "\xE2\x80\xA6");

  LBevelButton* narrow = Button(100);
  KeyAttributesMenu(narrow).Build(&Model(), "Mood");
  EXPECT_EQ(narrow->GetDescriptor(), "Keys");
  EXPECT_GT(narrow->CountMenuItems(), 3);
}

TEST_F(KeyAttributesMenuTest, TheMenuOffersUserThenSystemAttributesWithoutRunsOfSeparators) {
  keys.Build(&Note("Alpha"));
  ASSERT_GT(button->CountMenuItems(), 5);
  EXPECT_EQ(keys.GetString(1), "none");
  EXPECT_EQ(keys.GetString(2), "normal");
  EXPECT_EQ(keys.GetString(4), "Mood");
  EXPECT_GT(ItemOf("Width"), ItemOf("Mood"));
  EXPECT_EQ(ItemOf("User"), 0);
  EXPECT_EQ(ItemOf("System"), 0);
  // Starts empty, so a separator as the first item would not count as a run.
  std::string previous;
  for (int item = 1; item <= button->CountMenuItems(); ++item) {
    const std::string text = keys.GetString(item);
    EXPECT_FALSE(text == "-" && previous == "-") << "two separators at " << item;
    previous = text;
  }
}

TEST_F(KeyAttributesMenuTest, MarkedItemsJoinTheValue) {
  const struct {
    const char* built;
    const char* value;
    const char* wanted;
  } cases[] = {
      {"Color;Height;Width", "Color;Width", "Color;Height;Width"},  // kept sorted
      {"Color;Height;Width", "Width;Color", "Width;Color;Height"},  // appended
      {"Color", "*default", "Color"},
      {"", "Width;Color", "Width;Color"},  // unmarked names stay
  };
  for (const auto& c : cases) {
    // Build sets the marks and Get only reads them. In the first case Height is marked but absent
    // from the value, so it alone is added, and Color and Width are not doubled.
    keys.Build(&Model(), c.built);
    EXPECT_EQ(keys.Get(c.value), c.wanted) << c.built << " / " << c.value;
  }
}

TEST_F(KeyAttributesMenuTest, WithoutAButtonThereIsNoMenu) {
  KeyAttributesMenu none(nullptr);
  none.Build(&Model(), "Width");
  // The value passed in is not handed back: without a button the result is empty.
  EXPECT_EQ(none.Get("Width"), "");
  EXPECT_FALSE(none.IsChecked(1));
  EXPECT_EQ(none.GetCurrentItem(), 0);
}

}  // namespace
