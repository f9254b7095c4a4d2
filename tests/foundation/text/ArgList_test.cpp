/*
 * Checks ArgList, a list of text items split from delimited text, and ActionList, which also keeps
 * brace blocks whole. Items come in through the constructor, Add or Set, which split and trim, or
 * through push_back, which stores the text untouched. A flag given at construction decides whether
 * empty items survive splitting. The remaining tests cover searching, removal, indexing, joining
 * and copying.
 */
#include "foundation/text/ArgList.h"

#include <gtest/gtest.h>

#include <string>

using Items = ArgList::Items;

TEST(ArgListTest, SplitsAndDropsEmptyItemsUnlessKept) {
  EXPECT_EQ(ArgList("a;b;c", ';').GetList(), (Items{"a", "b", "c"}));
  EXPECT_EQ(ArgList("a; ;c", ';').GetList(), (Items{"a", "c"}));
  EXPECT_EQ(ArgList("a; ;c", ';', true).GetList(), (Items{"a", "", "c"}));
  EXPECT_EQ(ArgList("a;", ';', true).GetList(), (Items{"a", ""}));
  // Empty text given to the constructor makes an empty list even when empty items are kept, unlike
  // Add, which stores one empty item for the same text.
  EXPECT_TRUE(ArgList("", ';', true).empty());
  EXPECT_EQ(ArgList("\"a;b\";f(c;d);e\\;f", ';').GetList(), (Items{"\"a;b\"", "f(c;d)", "e;f"}));
}

// Text without quotes, groups or escapes splits as the tokenizer splits text
// that has them: the same items, blanks and empty ones alike.
TEST(ArgListTest, PlainTextSplitsAsTheTokenizerSplits) {
  const char* texts[] = {"a;b;c", " a \t;\v b\xC2\xA0; \xC2\xA0 c", "a;;", ";", "", " ", "x\f;\ny\r"};
  for (const char* text : texts) {
    for (bool keepEmpty : {false, true}) {
      SCOPED_TRACE(std::string(text) + (keepEmpty ? " kept" : ""));
      // The added "(z)" has a group, so the text cannot be split as plain text. Its item is
      // checked and removed, leaving only the items of the text under test.
      Items tokenized = ArgList(std::string(text) + ";(z)", ';', keepEmpty).GetList();
      ASSERT_EQ(tokenized.back(), "(z)");
      tokenized.pop_back();
      Items plain = ArgList(std::string(text) + ";", ';', keepEmpty).GetList();
      // The added ";" leaves one more empty item at the end, which is stored only when empty items
      // are kept. For "a;;" the list is then "a" and three empty items, and without the last it
      // matches the tokenized one.
      if (keepEmpty) plain.pop_back();
      EXPECT_EQ(plain, tokenized);
    }
  }
}

TEST(ArgListTest, AddAppendsAndSetReplaces) {
  ArgList list(true);
  list.Add("", ';');
  EXPECT_EQ(list.GetList(), (Items{""}));
  list.Add("a|b", '|');
  list.push_back(" raw ");
  EXPECT_EQ(list.GetList(), (Items{"", "a", "b", " raw "}));
  list.Set("x,y", ',');
  EXPECT_EQ(list.GetList(), (Items{"x", "y"}));
  list.Clear();
  EXPECT_TRUE(list.empty());
}

TEST(ArgListTest, RemoveAndFind) {
  ArgList list("a;b;a;c;a", ';');
  list.RemoveOne("a");
  EXPECT_EQ(list.GetList(), (Items{"b", "a", "c", "a"}));
  EXPECT_EQ(list.Find("c") - list.GetList().begin(), 2);
  EXPECT_EQ(list.Find("z"), list.GetList().end());
  list.Remove("a");
  EXPECT_EQ(list.GetList(), (Items{"b", "c"}));
  EXPECT_TRUE(list.Has("b"));
  EXPECT_FALSE(list.Has("B"));
  list.RemoveOne("z");
  EXPECT_EQ(list.size(), 2u);
}

// The second item is an accented word in UTF-8, found with the case of every letter swapped, so
// folding must work on characters and not on single bytes.
TEST(ArgListTest, HasCaseInsensitiveComparesAsUtf8Text) {
  ArgList list("Apple;\xC3\x89t\xC3\xA9;\xFF\xFE", ';');
  EXPECT_TRUE(list.HasCaseInsensitive("apple"));
  EXPECT_TRUE(list.HasCaseInsensitive("APPLE"));
  EXPECT_TRUE(list.HasCaseInsensitive("\xC3\xA9T\xC3\x89"));
  EXPECT_FALSE(list.HasCaseInsensitive("apples"));
  EXPECT_FALSE(list.HasCaseInsensitive(""));
  // Bytes that are not UTF-8 only match themselves.
  EXPECT_TRUE(list.HasCaseInsensitive("\xFF\xFE"));
  EXPECT_FALSE(list.HasCaseInsensitive("\xFF\xFF"));
  EXPECT_FALSE(ArgList().HasCaseInsensitive("a"));
}

// The index is signed, and -1 or the size itself gives empty text. Writing goes through
// operator[], here only with an index inside the list.
TEST(ArgListTest, AtGivesEmptyTextOutsideTheList) {
  ArgList list("a;b", ';');
  EXPECT_EQ(list.at(0), "a");
  EXPECT_EQ(list.at(1), "b");
  EXPECT_EQ(list.at(-1), "");
  EXPECT_EQ(list.at(2), "");
  list[1] = "c";
  EXPECT_EQ(list.at(1), "c");
}

// Empty items before the first text add no separator, while the later one leaves two in a row.
// Items are not quoted, so "b;c" would split in two if the result were read again.
TEST(ArgListTest, ToStringLeavesNoTraceOfLeadingEmptyItems) {
  ArgList list(true);
  for (const char* item : {"", "", "a", "", "b;c"}) list.push_back(item);
  EXPECT_EQ(list.ToString(";"), "a;;b;c");
  EXPECT_EQ(list.ToString(", "), "a, , b;c");
  EXPECT_EQ(ArgList().ToString(";"), "");
}

// The copy keeps empty items as the original does, so "b;" adds "b" and an empty item, and the
// original's own list stays as it was.
TEST(ArgListTest, CopyKeepsItemsAndFlag) {
  ArgList original("a", ';', true);
  ArgList copy = original;
  copy.Add("b;", ';');
  EXPECT_EQ(copy.GetList(), (Items{"a", "b", ""}));
  EXPECT_EQ(original.GetList(), (Items{"a"}));
}

TEST(ActionListTest, BraceBlocksStayWhole) {
  ActionList actions("$A=1; if($B){ $C=2; $D=3 }; $E=4", ';');
  // Only the blanks at the ends of the block go; the one after the inner semicolon stays.
  EXPECT_EQ(actions.GetList(), (Items{"$A=1", "if($B){$C=2; $D=3}", "$E=4"}));
  actions.Add("{x;y}", ';');
  EXPECT_EQ(actions.size(), 4u);
  EXPECT_EQ(actions.at(3), "{x;y}");
  actions.Set("{p;q};", ';');
  EXPECT_EQ(actions.GetList(), (Items{"{p;q}"}));
  // Adding through the base reference must still keep the braces whole, so the way of splitting
  // has to follow the object's real type.
  ArgList& asList = actions;
  asList.Add("{r;s}", ';');
  EXPECT_EQ(actions.at(1), "{r;s}");
  EXPECT_EQ(ArgList("{p;q}", ';').GetList(), (Items{"{p", "q}"}));
}
