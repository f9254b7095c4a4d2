/*
 * Exercises ordered lists of note pointers: editing, checked indexing, filtering, questions about
 * the notes together, values and dates they share, ordering by date, title lists and batched
 * writes. The fixture gives each test its own world with the notes a, b and c, and the lists only
 * point at notes made through that world. Most checks flatten a list into one string of names, so
 * a wrong order, a lost entry and a surplus duplicate all show up in the same comparison. The
 * closing test covers the unordered set of notes and builds a world of its own, because it does
 * not use the fixture.
 */
#include "model/notes/NodeVector.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/notes/NodeSet.h"
#include "support/NoteWorld.h"

namespace {

// The names of the notes, in order, separated by spaces.
std::string Names(const NodeVector& notes) {
  std::string names;
  // The space goes in only once some text has been gathered, so a and b give "a b" with no blank
  // at either end, and an empty list gives "".
  for (Node* note : notes) names += (names.empty() ? "" : " ") + note->Name();
  return names;
}

class NodeVectorTest : public testing::Test {
 protected:
  NoteWorld world;
  // These are made through world, so world must stay declared above them: members are initialised
  // in order of declaration.
  CNode &a = world.Make("a"), &b = world.Make("b"), &c = world.Make("c");
};

}  // namespace

TEST_F(NodeVectorTest, AddingInsertingAndRemoving) {
  NodeVector notes;
  EXPECT_TRUE(notes.empty());
  notes.push_back(&a);
  notes.Add(&b);
  notes.push_back(&a);
  // Insert puts its note at the front, where push_back and Add put theirs at the end.
  notes.Insert(&c);
  EXPECT_EQ(Names(notes), "c a b a");
  EXPECT_EQ(notes.GetCount(), 4u);
  // Remove takes out both entries for a, and the second call finds none and changes nothing.
  notes.Remove(&a);
  EXPECT_EQ(Names(notes), "c b");
  notes.Remove(&a);
  EXPECT_EQ(Names(notes), "c b");
  notes.clear();
  EXPECT_EQ(notes.size(), 0u);
  // The notes outlive the vector's entries.
  EXPECT_EQ(a.Name(), "a");
}

TEST_F(NodeVectorTest, RemoveOneTakesOneEntryFromWhereverItIs) {
  CNode &d = world.Make("d"), &e = world.Make("e");
  struct Case {
    Node* removed;
    bool found;
    const char* left;
  };
  // Five entries and one case for each position. The order left behind matters: filling the gap
  // with the last entry would turn the removal of b into "a e c d".
  const Case cases[] = {{&a, true, "b c d e"},
                        {&e, true, "a b c d"},
                        {&b, true, "a c d e"},
                        {&c, true, "a b d e"},
                        {&d, true, "a b c e"}};
  for (const Case& test : cases) {
    // The list is built anew for each case, since RemoveOne changes it.
    NodeVector notes({&a, &b, &c, &d, &e});
    EXPECT_EQ(notes.RemoveOne(test.removed), test.found) << test.removed->Name();
    EXPECT_EQ(Names(notes), test.left) << test.removed->Name();
  }
  // With duplicates only the first match goes. Taking the last one would leave "a b" reading the
  // same at its start but without the trailing a moved up, so the list would be "a b" only if b
  // follows a.
  NodeVector twice({&a, &b, &a});
  EXPECT_TRUE(twice.RemoveOne(&a));
  EXPECT_EQ(Names(twice), "a b");
  EXPECT_FALSE(twice.RemoveOne(&c));
  EXPECT_FALSE(NodeVector().RemoveOne(&a));
}

TEST_F(NodeVectorTest, IndexesAreChecked) {
  NodeVector notes({&a, &b});
  EXPECT_EQ(notes.at(1), &b);
  EXPECT_EQ(notes[0], &a);
  EXPECT_THROW(notes.at(2), std::out_of_range);
  // The subscript is checked like at(), unlike that of std::vector, and a negative index must
  // throw too.
  EXPECT_THROW(notes[-1], std::out_of_range);
  EXPECT_THROW(NodeVector().at(0), std::out_of_range);

  ConstNodeVector constant;
  constant.AddItem(&a);
  constant.push_back(&b);
  EXPECT_EQ(constant.size(), 2u);
  EXPECT_EQ(constant[1], &b);
  EXPECT_THROW(constant.at(2), std::out_of_range);
  constant.clear();
  EXPECT_TRUE(constant.empty());
}

TEST_F(NodeVectorTest, AppendAddsOnlyNotesNotYetHeld) {
  NodeVector notes({&a, &a});
  // The two entries already there stay as they are. From the argument b is added, a is skipped, c
  // is added, and the second b is skipped because this same call has just added it.
  const NodeVector result = notes.Append(NodeVector({&b, &a, &c, &b}));
  EXPECT_EQ(Names(notes), "a a b c");
  EXPECT_EQ(result, notes);
  // Here the argument is the list being extended. Every note is already held, so nothing is added.
  notes.Append(notes);
  EXPECT_EQ(Names(notes), "a a b c");
}

TEST_F(NodeVectorTest, HasComparesLinkEnds) {
  const NodeVector notes({&a});
  EXPECT_TRUE(notes.Has(&a));
  EXPECT_FALSE(notes.Has(&b));
  EXPECT_FALSE(notes.Has(nullptr));
}

TEST_F(NodeVectorTest, CopiesAndEquality) {
  NodeVector notes({&a, &b});
  NodeVector copy(notes);
  EXPECT_TRUE(copy == notes);
  // The second name makes the next line an assignment of the list to itself, which must leave its
  // entries intact.
  const NodeVector& same = copy;
  copy = same;
  EXPECT_EQ(Names(copy), "a b");
  // Equality depends on order and on length, not just on which notes are held.
  EXPECT_FALSE(NodeVector({&b, &a}) == notes);
  EXPECT_FALSE(NodeVector({&a}) == notes);
}

TEST_F(NodeVectorTest, FiltersKeepTheOrder) {
  // An alias goes by its original's name.
  AliasNode& alias = world.MakeAlias(a);
  Adornment& adornment = world.MakeAdornment("adornment");
  CNode& locked = world.Make("locked");
  locked.SetBoolean("Lock", true);
  const NodeVector notes({&alias, &a, &adornment, &locked, &b});
  // Unfiltered, the names would read "a a adornment locked b", the first a being the alias.
  EXPECT_EQ(Names(notes.RemoveAliases()), "a adornment locked b");
  EXPECT_EQ(Names(notes.RemoveAdornments()), "a a locked b");
  EXPECT_EQ(Names(notes.Unlocked()), "a a adornment b");
  // The filters return new lists and leave the one they are called on with all five notes.
  EXPECT_EQ(notes.size(), 5u);
}

TEST_F(NodeVectorTest, QuestionsAboutEveryNote) {
  Adornment& adornment = world.MakeAdornment("adornment");
  Agent& agent = world.MakeAgent("agent");
  CNode& container = world.Make("container");
  CNode& leaf = world.Make("leaf", &container);

  // An empty list answers false here, yet true to AgentsAndContainers and SameParent below, so
  // callers must not assume one rule for empty lists.
  EXPECT_FALSE(NodeVector().OnlyAdornments());
  EXPECT_TRUE(NodeVector({&adornment}).OnlyAdornments());
  EXPECT_FALSE(NodeVector({&adornment, &a}).OnlyAdornments());

  EXPECT_TRUE(NodeVector().AgentsAndContainers());
  EXPECT_TRUE(NodeVector({&agent, &container}).AgentsAndContainers());
  // Container and leaf are made the same way. Only having a child tells them apart, and the leaf
  // has none.
  EXPECT_FALSE(NodeVector({&agent, &leaf}).AgentsAndContainers());

  CNode &parent = world.Make("parent"), &other = world.Make("other");
  CNode &first = world.Make("first", &parent), &second = world.Make("second", &parent);
  CNode& third = world.Make("third", &other);
  EXPECT_TRUE(NodeVector().SameParent());
  EXPECT_TRUE(NodeVector({&first, &second}).SameParent());
  EXPECT_FALSE(NodeVector({&first, &third}).SameParent());
}

TEST_F(NodeVectorTest, SharedValues) {
  struct Case {
    std::string first, second;
    std::string value;
    long number;
    int boolean;
  };
  // Each question compares in its own terms. "a" and "A" differ as text, giving "", but both read
  // as the number 0 and both are true. "12" and "13" share no number, giving -1, though both are
  // true. A mix of true and false gives 2.
  const Case cases[] = {
      // A text is true unless empty, "false" or "0".
      {"a", "a", "a", 0, 1},   {"a", "A", "", 0, 1},           {"12", "12", "12", 12, 1},
      {"12", "13", "", -1, 1}, {"true", "true", "true", 0, 1}, {"true", "false", "", 0, 2},
  };
  world.Define("X", Value::kText);
  for (const Case& test : cases) {
    a.Set("X", test.first);
    b.Set("X", test.second);
    const NodeVector notes({&a, &b});
    SCOPED_TRACE(test.first + " and " + test.second);
    EXPECT_EQ(notes.SharedValue("X"), test.value);
    EXPECT_EQ(notes.ColorOf("X"), test.value);
    EXPECT_EQ(notes.SharedNumber("X"), test.number);
    EXPECT_EQ(notes.SharedBoolean("X"), test.boolean);
  }
  const NodeVector none;
  EXPECT_EQ(none.SharedValue("X"), "");
  // An empty list gives the same -1 as differing numbers, while its boolean answer is 0 and not
  // the 2 of a mixture.
  EXPECT_EQ(none.SharedNumber("X"), -1);
  EXPECT_EQ(none.SharedBoolean("X"), 0);
}

TEST_F(NodeVectorTest, SharedColourOrMiddleGrey) {
  // The answer both when the colours differ and when there are no notes to ask.
  const PColor grey(0x8000, 0x8000, 0x8000);
  a.Set("Color", "#ff0000");
  b.Set("Color", "#ff0000");
  EXPECT_EQ(NodeVector({&a, &b}).SharedColor("Color"), PColor("#ff0000"));
  b.Set("Color", "#00ff00");
  EXPECT_EQ(NodeVector({&a, &b}).SharedColor("Color"), grey);
  EXPECT_EQ(NodeVector().SharedColor("Color"), grey);
}

TEST_F(NodeVectorTest, CommonInheritedValue) {
  world.Define("Badge", Value::kText);
  CNode &prototype = world.Make("prototype"), &otherPrototype = world.Make("other");
  for (CNode* each : {&prototype, &otherPrototype}) {
    each->SetBoolean("IsPrototype", true);
    each->Set("Badge", "star");
  }
  a.SetPrototype(&prototype, false);
  b.SetPrototype(&prototype, false);
  // Starts with text in it so that the checks can tell whether the call overwrites it. A failed
  // call must leave it empty.
  std::string text = "stale";

  EXPECT_TRUE(NodeVector({&a, &b}).GetCommonInheritedValueAsString("Badge", text));
  EXPECT_EQ(text, "star");

  // The same text from two prototypes is not the same stored value.
  b.SetPrototype(&otherPrototype, false);
  EXPECT_FALSE(NodeVector({&a, &b}).GetCommonInheritedValueAsString("Badge", text));
  EXPECT_EQ(text, "");

  b.SetPrototype(&prototype, false);
  // This note holds the text itself and does not inherit it, so the three have no common inherited
  // value even though the text matches.
  c.Set("Badge", "star");
  EXPECT_FALSE(NodeVector({&a, &b, &c}).GetCommonInheritedValueAsString("Badge", text));
  EXPECT_FALSE(NodeVector({&a}).GetCommonInheritedValueAsString("Other", text));
  EXPECT_FALSE(NodeVector().GetCommonInheritedValueAsString("Badge", text));
}

TEST_F(NodeVectorTest, EarliestAndLatestDatesPassOverNever) {
  world.Define("Due", Value::kDate);
  a.Set("Due", STime(5000));
  // Zero stands for never, as the checks on b alone show. The negative time is a real date and can
  // be the earliest.
  b.Set("Due", STime(0));
  c.Set("Due", STime(-20));
  const NodeVector notes({&a, &b, &c});
  EXPECT_EQ(notes.EarliestDate("Due").GetNew(), -20);
  EXPECT_EQ(notes.LatestDate("Due").GetNew(), 5000);
  EXPECT_TRUE(NodeVector({&b}).EarliestDate("Due").IsNever());
  EXPECT_TRUE(NodeVector({&b}).LatestDate("Due").IsNever());
  EXPECT_TRUE(NodeVector().EarliestDate("Due").IsNever());
  EXPECT_TRUE(NodeVector().LatestDate("Due").IsNever());
}

TEST_F(NodeVectorTest, NewestFirstWithUndatedNotesAhead) {
  CNode& d = world.Make("d");
  a.Set("Created", STime(100));
  b.Set("Created", STime(300));
  c.Set("Created", STime(0));
  d.Set("Created", STime(300));
  a.Set("Modified", STime(900));
  b.Set("Modified", STime(200));
  const NodeVector notes({&a, &b, &c, &d});
  // Undated c leads, then b and d at 300 in the order they had in the list, then a at 100. A count
  // of 0 means no limit, and a count beyond the size gives the whole list.
  EXPECT_EQ(Names(notes.Newest(0)), "c b d a");
  EXPECT_EQ(Names(notes.Newest(2)), "c b");
  EXPECT_EQ(Names(notes.Newest(9)), "c b d a");
  EXPECT_EQ(Names(NodeVector({&a, &b}).MostRecentlyModified(1)), "a");
  EXPECT_TRUE(NodeVector().Newest(3).empty());
  try {
    notes.Newest(-1);
    // Reached only if the call returns without throwing.
    ADD_FAILURE() << "a negative count was taken";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }

  const NodeVector::CreateComparator newer;
  EXPECT_TRUE(newer(&b, &a));
  EXPECT_FALSE(newer(&a, &b));
  EXPECT_TRUE(newer(&c, &b));
  EXPECT_FALSE(newer(&b, &c));
  // Equal dates must answer false, as a strict ordering requires of equivalent notes.
  EXPECT_FALSE(newer(&b, &d));
  EXPECT_TRUE(NodeVector::ModifiedComparator()(&a, &b));
}

TEST_F(NodeVectorTest, TitleListIndentsBelowTheShallowestNote) {
  // Top lies two levels below the root, its child three.
  CNode& top = world.Make("Top", &world.Make("Above"));
  CNode& child = world.Make("Caf\xC3\xA9", &top);
  const NodeVector notes({&top, &child});
  // Each title ends in a carriage return and is indented by one tab for each level below the
  // shallowest note: 2 - 2 = 0 tabs for Top and 3 - 2 = 1 for its child. TitleList gives the
  // accented letter as one Mac Roman byte where TitleListUnicode keeps the two of UTF-8.
  EXPECT_EQ(notes.TitleListUnicode(), "Top\r\tCaf\xC3\xA9\r");
  EXPECT_EQ(notes.TitleList(), "Top\r\tCaf\x8E\r");
  EXPECT_EQ(NodeVector().TitleList(), "");
}

TEST_F(NodeVectorTest, SetWritesEveryNoteInOneBatchOfNotices) {
  world.Define("Badge", Value::kText);
  CNode &first = world.Make("first"), &second = world.Make("second");
  // Drops whatever making the notes delivered, so that only the batch from Set is counted.
  world.view.deliveries.clear();

  NodeVector({&first, &second}).Set("Badge", "star");
  EXPECT_EQ(first.GetString("Badge"), "star");
  EXPECT_EQ(second.GetString("Badge"), "star");
  // ASSERT stops the test here on a wrong count, since the loop below reads the first delivery.
  ASSERT_EQ(world.view.deliveries.size(), 1u);
  std::vector<std::string> told;
  for (const std::string& notice : world.view.deliveries[0]) {
    // The text up to the first space names the note. The names are sorted afterwards, so the order
    // of notices within the batch is left open.
    told.push_back(notice.substr(0, notice.find(' ')));
  }
  std::sort(told.begin(), told.end());
  EXPECT_EQ(told, (std::vector<std::string>{"first", "second"}));
  EXPECT_FALSE(world.model.AccumulatingChanges());
  NodeVector().Set("Badge", "moon");
}

TEST(NodeSetTest, MembershipAndUnion) {
  NoteWorld world;
  CNode &a = world.Make("a"), &b = world.Make("b"), &c = world.Make("c");
  NodeSet left, right;
  left.insert(&a);
  right.insert(&b);
  right.insert(&a);
  EXPECT_TRUE(left.contains(&a));
  EXPECT_FALSE(left.contains(&b));
  // Add changes left itself and returns the same contents. The shared a is held once, so the size
  // is 2 and not 3.
  const NodeSet both = left.Add(right);
  EXPECT_EQ(left.size(), 2u);
  EXPECT_EQ(both, left);
  EXPECT_TRUE(both.contains(&b));
  EXPECT_FALSE(both.contains(&c));
}
