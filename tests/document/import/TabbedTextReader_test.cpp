/*
 * Feeds indented lines to the reader and checks the tree that grows below its target. CanRead
 * judges whether a text looks like an outline and changes nothing in these tests, while Parse
 * builds whatever it is given, even lines that CanRead would turn down. The depth of a note
 * follows from the tabs before its line.
 */
#include "document/import/TabbedTextReader.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "document/import/ImportedTree.h"
#include "support/NoteWorld.h"

using imported_tree::Tree;

namespace {

// The lines joined, each ended by `end`.
std::string Lines(std::initializer_list<const char*> lines, const char* end = "\r") {
  std::string text;
  for (const char* line : lines) text += std::string(line) + end;
  return text;
}

class TabbedTextReaderTest : public testing::Test {
 protected:
  NoteWorld world;
  Node& target = world.Make("Outline");
  TabbedTextReader reader{&target};
};

TEST_F(TabbedTextReaderTest, AnOutlineOfAnyLineEndsBecomesATree) {
  for (const char* end : {"\r", "\n", "\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(end)));
    NoteWorld fresh;
    Node& into = fresh.Make("Outline");
    TabbedTextReader outline(&into);
    const std::string text = Lines({"A", "\tB", "\tC", "D", "\tE", "\t\tF", "G"}, end);
    ASSERT_TRUE(outline.CanRead(text));
    outline.Parse(text);
    EXPECT_EQ(Tree(&into), "A{B, C}, D{E{F}}, G");
    const Node* f = fresh.model.FindNodeNamed("F");
    EXPECT_EQ(f->GetText(), "F");
  }
}

TEST_F(TabbedTextReaderTest, OnlyLongEnoughWellIndentedTextIsAnOutline) {
  struct Case {
    std::string text;
    bool outline;
  };
  // Six lines are too few and seven suffice. Of seven, two indented lines are not enough and three
  // are. A line may not go two levels deeper at once, as B does in the fourth case. The first line
  // may itself be indented, but then no later line may be shallower: G without a tab fails and
  // with one passes.
  for (const Case& each : {
           Case{Lines({"A", "\tB", "\tC", "\tD", "\tE", "\tF"}), false},
           Case{Lines({"A", "B", "C", "D", "E", "\tF", "\tG"}), false},
           Case{Lines({"A", "B", "C", "\tD", "\tE", "\tF", "G"}), true},
           Case{Lines({"A", "\t\tB", "\tC", "\tD", "\tE", "\tF", "G"}), false},
           Case{Lines({"\tA", "\t\tB", "\t\tC", "\t\tD", "\t\tE", "\tF", "G"}), false},
           Case{Lines({"\tA", "\t\tB", "\t\tC", "\t\tD", "\t\tE", "\tF", "\tG"}), true},
           Case{"", false},
       }) {
    EXPECT_EQ(reader.CanRead(each.text), each.outline) << testing::PrintToString(each.text);
  }
}

TEST_F(TabbedTextReaderTest, OnlyTheFirstTwoHundredLinesDecide) {
  std::string text = Lines({"A", "\tB", "\tC", "\tD", "\tE", "\tF", "\tG"});
  for (int i = 0; i < 200; ++i) text += "\tmore\r";
  // The text has 7 + 200 = 207 good lines, so the one that skips levels is the 208th and is not
  // looked at. Among the first 200 it would make the answer false.
  EXPECT_TRUE(reader.CanRead(text + "\t\t\tskips levels\r"));
}

TEST_F(TabbedTextReaderTest, EmptyLinesSkippedLevelsAndShallowerLinesStayBelowTheTarget) {
  reader.Parse(Lines({"\tA", "\t\tB", "", "\t\t\t\tC", "D", "E"}));
  // The empty line climbs to the top; C, four levels deeper, follows it.
  EXPECT_EQ(Tree(&target), "A{B}, , C, D, E");
  // D and E have fewer tabs than the first line, so climbing by tabs alone would lead above the
  // target. They must stay its children, and the target must keep its father and gain no brother.
  EXPECT_EQ(target.Father(), world.Root());
  EXPECT_EQ(world.Root()->Son(), &target);
  EXPECT_EQ(target.Brother(), nullptr);
}

TEST_F(TabbedTextReaderTest, EveryLevelIsLaidOutSoNoTwoSiblingsShareAPlace) {
  std::string text = "Top\r";
  for (int i = 0; i < 12; ++i) text += "\tchild " + std::to_string(i) + "\r";
  reader.Parse(text);
  const Node* top = target.Son();
  // Equal places would merge in the set, so twelve entries mean twelve distinct positions.
  std::set<std::pair<double, double>> places;
  for (const Node* child = top->Son(); child != nullptr; child = child->Brother()) {
    double x = 0, y = 0;
    child->GetPosition(x, y);
    places.insert({x, y});
  }
  EXPECT_EQ(places.size(), 12u);
}

TEST_F(TabbedTextReaderTest, LongLinesAreNotCut) {
  const std::string longName(20000, 'x');
  reader.Parse(Lines({"A", "\tB", "\tC", "\tD", "\tE", "\tF"}) + "\t" + longName + "\r");
  // The long line comes last at the first level, which makes it the youngest child of A, after F.
  EXPECT_EQ(target.Son()->YoungestSon()->Name(), longName);
}

}  // namespace
