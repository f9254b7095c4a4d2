#include "foundation/text/SetList.h"

#include <gtest/gtest.h>

#include "foundation/text/ArgList.h"

using Items = SetList::Items;

TEST(SetListTest, HoldsEachItemOnceInOrderOfFirstInsertion) {
  SetList set("b;a;b; ;c;a", ';');
  EXPECT_EQ(set.GetList(), (Items{"b", "a", "c"}));
  set.Add("d|a", '|');
  EXPECT_EQ(set.GetList(), (Items{"b", "a", "c", "d"}));
  set.Set("x;\"y;z\"", ';');
  EXPECT_EQ(set.GetList(), (Items{"x", "\"y;z\""}));
  EXPECT_TRUE(SetList("", ';').empty());
}

TEST(SetListTest, RemoveAndToggle) {
  SetList set("a;b;c", ';');
  set.Remove("b;z", ';');
  EXPECT_EQ(set.GetList(), (Items{"a", "c"}));
  set.Toggle("a;d;", ';');
  EXPECT_EQ(set.GetList(), (Items{"c", "d"}));
  set.do_insert("");
  set.Remove("", ';');
  EXPECT_EQ(set.GetList(), (Items{"c", "d"}));
  set.do_toggle("d");
  set.do_toggle("e");
  EXPECT_EQ(set.GetList(), (Items{"c", "e"}));
  EXPECT_TRUE(set.Has("c"));
  EXPECT_FALSE(set.Has("C"));
  EXPECT_EQ(set.Find("e") - set.GetList().begin(), 1);
}

TEST(SetListTest, IntersectionKeepsThisSetsOrder) {
  SetList mine("d;a;c;b", ';');
  SetList theirs("b;c;x;d", ';');
  EXPECT_EQ(mine.Intersection(theirs).GetList(), (Items{"d", "c", "b"}));
  EXPECT_TRUE(mine.Intersection(SetList()).empty());
}

TEST(SetListTest, ToStringQuotesItemsHoldingTheSeparator) {
  SetList set;
  for (const char* item : {"a", "b;c", "\"d;e\"", "\"f"}) set.do_insert(item);
  // A lone quote would open an unterminated string on reading: it is escaped.
  EXPECT_EQ(set.ToString(";"), "a;\"b;c\";\"d;e\";\\\"f");
  EXPECT_EQ(set.ToString(", "), "a, b;c, \"d;e\", \"f");
  // What ToString writes reads back to the same set.
  SetList plain;
  for (const char* item : {"a", "b;c", "d"}) plain.do_insert(item);
  EXPECT_EQ(SetList(plain.ToString(";"), ';').GetList(), (Items{"a", "\"b;c\"", "d"}));
}

TEST(SetListTest, ToJsonEscapesItems) {
  EXPECT_EQ(SetList().ToJson(), "[]");
  EXPECT_EQ(SetList("a;b", ';').ToJson(), "[\"a\",\"b\"]");
  SetList set;
  for (const char* item :
       {"say \"hi\"", "back\\slash", "tab\tline\ncr\r", "\x01\x1f", "caf\xC3\xA9/'"})
    set.do_insert(item);
  EXPECT_EQ(set.ToJson(),
            "[\"say \\\"hi\\\"\",\"back\\\\slash\",\"tab\\tline\\ncr\\r\",\"\\u0001\\u001f\","
            "\"caf\xC3\xA9\\/'\"]");
}

// A set written and read again is written the same way, however odd its items,
// so saving and reopening a document never changes it.
TEST(SetListTest, WrittenSetsReadBackTheSame) {
  const char* texts[] = {
      ";d\";a;b;\"c;d\";a",  // stray quotes around separators
      "Tuesdayths\\(\\va",   // a lone opening parenthesis
      "a\\)b;(c",
      "'single \";quoted'",  // a quoted string holding a double quote and a separator
      "f(a;b);\"x;y\";plain",
  };
  for (const char* text : texts) {
    std::string written = SetList(text, ';').ToString(";");
    SetList reread(written, ';');
    EXPECT_EQ(reread.ToString(";"), written) << text;
    EXPECT_EQ(SetList(reread.ToString(";"), ';').GetList(), reread.GetList()) << text;
  }
  // Items that read back as they are keep their usual form.
  EXPECT_EQ(SetList("f(a;b);\"x;y\";plain", ';').ToString(";"), "\"f(a;b)\";\"x;y\";plain");
}

// Text with no quotes, brackets or escapes splits as the item parser splits
// it: white space around items and empty items dropped, a no-break space
// trimmed but a vertical tab inside kept; such items are written as they are.
TEST(SetListTest, PlainTextSplitsAsTheParserDoes) {
  struct Case {
    const char* text;
    char delimiter;
    Items items;
  };
  const Case cases[] = {
      {"alpha;beta;gamma", ';', {"alpha", "beta", "gamma"}},
      {" a ;\tb\t;\v c;;\xC2\xA0z\xC2\xA0; ", ';', {"a", "b", "c", "z"}},
      {"\xC2\xA0\vx;y\v", ';', {"\vx", "y\v"}},
      {"one two, three ,three", ',', {"one two", "three"}},
      {";;", ';', {}},
      {"a|b;c", '|', {"a", "b;c"}},
  };
  for (const Case& c : cases) {
    const SetList set(c.text, c.delimiter);
    EXPECT_EQ(set.GetList(), c.items) << c.text;
    ArgList parsed(true);
    parsed.Add(c.text, c.delimiter);
    SetList expected;
    for (const std::string& item : parsed.GetList()) {
      if (!item.empty()) expected.do_insert(item);
    }
    EXPECT_EQ(set.GetList(), expected.GetList()) << c.text;
  }
  EXPECT_EQ(SetList("alpha; beta ;gamma", ';').ToString(";"), "alpha;beta;gamma");
  EXPECT_EQ(SetList("one two,three", ',').ToString(", "), "one two, three");
  EXPECT_EQ(SetList("y\v;\xC3\xA9t\xC3\xA9", ';').ToString(";"), "y\v;\xC3\xA9t\xC3\xA9");
}

// A text said to be written already must be exactly what the set it splits into
// writes back; a text that would change must never be said to be written.
TEST(SetListTest, TextAlreadyWrittenIsToldFromTextThatWouldChange) {
  struct Case {
    std::string text;
    char delimiter;
    bool written;
  };
  const Case cases[] = {
      {"", ';', true},
      {"alpha;beta;gamma", ';', true},
      {"one two;x", ';', true},
      {"a,b", ',', true},
      {"alpha;beta;alpha", ';', false},    // a repeated item is dropped
      {"alpha;;beta", ';', false},         // an empty item is dropped
      {"alpha;beta;", ';', false},
      {";alpha", ';', false},
      {" alpha;beta", ';', false},         // white space is trimmed
      {"alpha ;beta", ';', false},
      {"alpha;\vbeta", ';', false},
      {"alpha;beta\xC2\xA0", ';', false},  // so is a no-break space
      {"\xC3\xA9t\xC3\xA9;x", ';', false},  // unsure: left to the full path
      {"\"a;b\";c", ';', false},           // quotes and brackets are syntax
      {"f(a);b", ';', false},
      {"a;b", ' ', false},
      {"1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17", ';', false},
  };
  for (const Case& c : cases) {
    const bool written = SetList::IsWritten(c.text, c.delimiter);
    EXPECT_EQ(written, c.written) << c.text;
    const std::string separator(1, c.delimiter);
    const bool unchanged = SetList(c.text, c.delimiter).ToString(separator) == c.text;
    EXPECT_TRUE(!written || unchanged) << c.text;
  }
}
