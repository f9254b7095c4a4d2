/*
 * Checks XMLItem, a node that holds attributes and text and owns its children. Values go in as
 * strings and are read back as numbers, booleans, colours or Unicode text, with a harmless default
 * where the string does not fit. The tree tests link items through the constructor or AddChild and
 * then follow the links in both directions. Because a parent destroys its children, the raw
 * pointers made with new are not deleted here once they are linked.
 */
#include "foundation/xml/XMLItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"

TEST(XMLItemTest, NumbersReadFromAttributesAndText) {
  // Reading takes the longest number at the start of the string, after blanks, and ignores the
  // rest: "12abc" is 12, and "1,5" is 1 because only a point separates decimals. Without a number
  // the result is 0. Whole numbers do not know exponents, so "1.5e3" is 1 as a long but 1500 as a
  // double. Values out of range stop at the nearest limit, which for an unsigned long makes
  // negative ones 0.
  struct Case {
    std::string text;
    long asLong;
    unsigned long asUnsigned;
    double asDouble;
  };
  const Case cases[] = {
      {"", 0, 0, 0},
      {"42", 42, 42, 42},
      {"12abc", 12, 12, 12},
      {"  7", 7, 7, 7},
      {"+4", 4, 4, 4},
      {"-3", -3, 0, -3},
      {"abc", 0, 0, 0},
      {"1.5e3", 1, 1, 1500},
      {".5", 0, 0, 0.5},
      {"-.25", 0, 0, -0.25},
      {"1,5", 1, 1, 1},
      {"inf", 0, 0, 0},
      {"0x10", 0, 0, 0},
      {"99999999999999999999", LONG_MAX, ULONG_MAX, 99999999999999999999.0},
      {"-99999999999999999999", LONG_MIN, 0, -99999999999999999999.0},
      {"18446744073709551615", LONG_MAX, ULONG_MAX, 18446744073709551615.0},
  };
  for (const auto& c : cases) {
    XMLItem item("", "a", nullptr);
    item.Set("v", c.text);
    // The same string goes in as text too, since TextAsInt has to follow the rules of GetLong.
    item.AddText(c.text);
    EXPECT_EQ(item.GetLong("v"), c.asLong) << c.text;
    EXPECT_EQ(item.GetUnsignedLong("v"), c.asUnsigned) << c.text;
    EXPECT_DOUBLE_EQ(item.GetDouble("v"), c.asDouble) << c.text;
    EXPECT_EQ(item.TextAsInt(), c.asLong) << c.text;
  }
  XMLItem item("", "a", nullptr);
  EXPECT_EQ(item.GetLong("absent"), 0);
  EXPECT_EQ(item.GetUnsignedLong("absent"), 0u);
  EXPECT_EQ(item.GetDouble("absent"), 0);
}

TEST(XMLItemTest, Booleans) {
  // Only the exact word "true" or a number other than zero counts as true, so "TRUE" and "yes" are
  // false and "-2" is true.
  struct Case {
    std::string text;
    bool value;
  };
  const Case cases[] = {{"1", true},     {"true", true},   {"7", true}, {"-2", true},
                        {"0", false},    {"false", false}, {"", false}, {"yes", false},
                        {"TRUE", false}, {"00", false}};
  for (const auto& c : cases) {
    XMLItem item("", "a", nullptr);
    item.Set("v", c.text);
    EXPECT_EQ(item.GetBoolean("v"), c.value) << c.text;
  }
  XMLItem item("", "a", nullptr);
  EXPECT_FALSE(item.GetBoolean("absent"));
}

TEST(XMLItemTest, AttributesAddAndReplace) {
  XMLItem item("", "a", nullptr);
  item.AddAttribute("b", "1");
  item.Set("b", "2");
  const char* list[] = {"c", "3", "a", "4", nullptr};
  // SetAttributes adds to what is there: "b" is not in the list and keeps its value.
  item.SetAttributes(list);
  EXPECT_EQ(item.Get("b"), "2");
  EXPECT_EQ(item.Get("c"), "3");

  XMLAttributes attributes = item.Attributes();
  using Names = std::vector<std::string>;
  // Two names with one value do not pair up, so nothing at all is added, not even the first pair.
  attributes.Add(Names{"x", "y"}, Names{"1"});
  EXPECT_FALSE(attributes.Has("x"));
  attributes.Add(Names{"x", "y"}, Names{"1", "2"});
  // A name already present takes the new value: "a" goes from "4" to "replaced".
  attributes.Add(std::map<std::string, std::string>{{"a", "replaced"}, {"z", "26"}});
  std::string all;
  for (const auto& [name, value] : attributes) all += name + "=" + value + ";";
  EXPECT_EQ(all, "a=replaced;b=2;c=3;x=1;y=2;z=26;");
  EXPECT_EQ(attributes.GetAttributeList().size(), 6u);
}

// An element's attributes as expat lists them, in any order and any number,
// end up as adding them one by one leaves them: in name order, a name given
// twice with its last value.
TEST(XMLItemTest, AttributeListsAreKeptInNameOrder) {
  struct Case {
    std::vector<const char*> list;
    std::string all;
  };
  std::vector<const char*> many;
  std::vector<std::string> names;
  // Names sort as strings, not by number, so "n10" comes before "n2".
  for (int i = 20; i > 0; --i) names.push_back("n" + std::to_string(i));
  // The pointers are taken only after the names are complete, because a growing vector moves its
  // strings and would leave them dangling.
  for (const std::string& name : names) {
    many.push_back(name.c_str());
    many.push_back("v");
  }
  std::string manyAll;
  std::vector<std::string> sorted = names;
  std::sort(sorted.begin(), sorted.end());
  for (const std::string& name : sorted) manyAll += name + "=v;";
  // Past the few sorted in place, a name given twice still keeps its last value.
  std::vector<const char*> manyTwice = many;
  manyTwice.insert(manyTwice.end(), {"n5", "last", "a", "first"});
  std::string manyTwiceAll = "a=first;" + manyAll;
  manyTwiceAll.replace(manyTwiceAll.find("n5=v;"), 5, "n5=last;");
  const Case cases[] = {
      {{}, ""},
      {{"b", "1"}, "b=1;"},
      {{"start", "0", "size", "12", "color", "#000000", "bold", "1", "ascent", "9"},
       "ascent=9;bold=1;color=#000000;size=12;start=0;"},
      {{"b", "1", "a", "2", "b", "3", "a", "4", "c", "5"}, "a=4;b=3;c=5;"},
      {{"z", "1", "y", "2", "x", "3", "w", "4", "v", "5", "u", "6", "t", "7", "s", "8", "r",
        "9", "q", "10", "p", "11", "o", "12", "n", "13", "m", "14", "l", "15", "k", "16"},
       "k=16;l=15;m=14;n=13;o=12;p=11;q=10;r=9;s=8;t=7;u=6;v=5;w=4;x=3;y=2;z=1;"},
      {many, manyAll},
      {manyTwice, manyTwiceAll},
  };
  for (const Case& c : cases) {
    // SetAttributes reads up to a null name, so even the empty case hands over a valid list.
    std::vector<const char*> list = c.list;
    list.push_back(nullptr);
    list.push_back(nullptr);
    XMLItem item("", "a", nullptr);
    item.SetAttributes(list.data());
    XMLItem oneByOne("", "a", nullptr);
    // Written as i + 1 < size because size() - 1 would wrap around for the empty list.
    for (size_t i = 0; i + 1 < c.list.size(); i += 2) oneByOne.Set(c.list[i], c.list[i + 1]);
    std::string all;
    for (const auto& [name, value] : item.Attributes()) all += name + "=" + value + ";";
    EXPECT_EQ(all, c.all);
    EXPECT_EQ(item.Attributes().GetAttributeList(), oneByOne.Attributes().GetAttributeList()) << c.all;
  }
}

TEST(XMLItemTest, ChildrenLinkAsBrothers) {
  XMLItem root("", "root", nullptr);
  // One child is linked by the constructor and one by AddChild; both ways must leave the same
  // links.
  auto* one = new XMLItem("", "one", &root);
  auto* two = new XMLItem("", "two", nullptr);
  root.AddChild(two);
  auto* grandchild = new XMLItem("urn:x", "g", two);
  EXPECT_EQ(one->Brother(), two);
  EXPECT_EQ(two->ElderBrother(), one);
  EXPECT_EQ(two->Parent(), &root);
  EXPECT_EQ(grandchild->Parent(), two);
  EXPECT_FALSE(two->IsRoot());
  EXPECT_EQ(root.Descendants(), 3u);

  // An item has one parent, and a tree has no cycles.
  EXPECT_THROW(root.AddChild(two), Failure);
  XMLItem other("", "other", nullptr);
  // A refused call must change nothing: were the grandchild owned by both items, it would be
  // destroyed twice.
  EXPECT_THROW(other.AddChild(grandchild), Failure);
  EXPECT_THROW(grandchild->AddChild(&root), Failure);
  EXPECT_THROW(root.AddChild(&root), Failure);
  EXPECT_THROW(root.AddChild(nullptr), Failure);
  EXPECT_EQ(root.Children().size(), 2u);
}

// A removed child leaves its brothers linked both ways and takes its own
// children with it; only a child can be removed.
TEST(XMLItemTest, RemovedChildrenLeaveTheirBrothersLinked) {
  struct Case {
    const char* removed;
    const char* left;
  };
  for (const Case& c : {Case{"a", "bc"}, Case{"b", "ac"}, Case{"c", "ab"}}) {
    XMLItem root("", "root", nullptr);
    for (const char* kind : {"a", "b", "c"}) new XMLItem("", kind, &root);
    new XMLItem("", "inner", root.First(c.removed));
    // The returned pointer owns the removed child and its "inner" child, which is the one
    // descendant counted below.
    std::unique_ptr<XMLItem> removed = root.RemoveChild(root.First(c.removed));
    EXPECT_TRUE(removed->IsRoot()) << c.removed;
    EXPECT_EQ(removed->Brother(), nullptr) << c.removed;
    EXPECT_EQ(removed->ElderBrother(), nullptr) << c.removed;
    EXPECT_EQ(removed->Descendants(), 1u) << c.removed;
    std::string forward;
    for (const XMLItem* child : root.Children()) forward += child->Kind();
    EXPECT_EQ(forward, c.left) << c.removed;
    std::string backward;
    // Going back from the last child shows a broken ElderBrother link that the forward walk would
    // miss.
    for (const XMLItem* child = root.LastChild(); child != nullptr; child = child->ElderBrother())
      backward = child->Kind() + backward;
    EXPECT_EQ(backward, c.left) << c.removed;
  }
  XMLItem root("", "root", nullptr);
  auto* only = new XMLItem("", "only", &root);
  auto* inner = new XMLItem("", "inner", only);
  // A grandchild is refused as well: RemoveChild takes direct children only.
  EXPECT_THROW(root.RemoveChild(inner), Failure);
  EXPECT_THROW(root.RemoveChild(nullptr), Failure);
  // The result is dropped, which destroys "only" and "inner" here, so neither pointer may be used
  // from now on.
  root.RemoveChild(only);
  EXPECT_EQ(root.Son(), nullptr);
  EXPECT_EQ(root.LastChild(), nullptr);
}

TEST(XMLItemTest, DeepTreesAreDestroyedWithoutRecursion) {
  auto* root = new XMLItem("", "a", nullptr);
  XMLItem* item = root;
  // A destructor that called itself for each level would need 200,000 nested calls and could
  // exhaust the stack.
  for (int i = 0; i < 200000; ++i) item = new XMLItem("", "a", item);
  EXPECT_EQ(root->Descendants(), 200000u);
  delete root;
}

TEST(XMLItemTest, ColoursAndUnicodeText) {
  XMLItem item("", "a", nullptr);
  item.Set("color", "#ff8040");
  // Each digit of the short form is doubled, so f80 becomes ff8800.
  item.Set("short", "#f80");
  item.Set("bogus", "mauve");
  EXPECT_EQ(item.GetColor("color").AsString(), "#ff8040");
  EXPECT_EQ(item.GetColor("short").AsString(), "#ff8800");
  EXPECT_EQ(item.GetColor("bogus"), PColor::White());
  EXPECT_EQ(item.GetColor("absent"), PColor::White());

  item.AddText("caf\xC3\xA9 \xF0\x9F\x98\x80");
  EXPECT_EQ(item.UnicodeText().UTF8(), item.Text());
  // The size counts UTF-16 units: five for "café" and the blank, and two for the emoji, which
  // needs a surrogate pair.
  EXPECT_EQ(item.UnicodeText().size(), 7);
}
