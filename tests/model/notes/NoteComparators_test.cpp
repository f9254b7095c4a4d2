// Orders of notes: by attribute values through sort keys, by name and by outline
// order; keyed sorts that read each note's values once; and the scope that keeps
// the views in step around a change.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/text/TreeComparator.h"
#include "model/attributes/AttributeValueComparator.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/Props.h"
#include "model/document/StInscribeAllViews.h"
#include "model/notes/Node.h"
#include "model/notes/NodeNameComparator.h"
#include "model/notes/OutlineOrderComparator.h"
#include "support/FakeDocumentServices.h"
#include "support/NoteWorld.h"

namespace {

// A definition that counts how often a value is read through it.
class CountingAttribute : public BasicAttribute {
 public:
  using BasicAttribute::BasicAttribute;
  // Mutable so that the const lookup below can count.
  mutable int reads = 0;
  // Counts and then defers to the base, so sorting gives the same result as with an ordinary
  // attribute.
  const Value* ValueFor(const Node* note) const override {
    ++reads;
    return BasicAttribute::ValueFor(note);
  }
};

std::vector<std::string> Names(const std::vector<Node*>& notes) {
  std::vector<std::string> names;
  for (const Node* note : notes) names.push_back(note->Name());
  return names;
}

std::vector<std::string> ChildNames(const Node* parent) {
  std::vector<std::string> names;
  // Follows the brothers from the first son, so the names come out in the tree's present order and
  // grandchildren are left out.
  for (const Node* child = parent->Son(); child != nullptr; child = child->Brother()) {
    names.push_back(child->Name());
  }
  return names;
}

// Notes named as given, each with its text of "Summary".
std::vector<Node*> WithSummaries(NoteWorld& world, const std::vector<std::string>& summaries) {
  std::vector<Node*> notes;
  for (const std::string& summary : summaries) {
    Node* note = &world.Make(summary);
    // Name and value are the same text, so a list of names also shows the order of the values.
    note->Set("Summary", summary);
    notes.push_back(note);
  }
  return notes;
}

}  // namespace

TEST(NoteComparatorsTest, TextSortsThroughItsKeyThenByItsStoredBytes) {
  NoteWorld world;
  world.Define("Summary", Value::kText);
  std::vector<Node*> notes = WithSummaries(world, {"cherry", "apple", "Banana", "Apple"});
  // Under this key "Apple" and "apple" are equal. The stored bytes then decide, and capital A
  // (0x41) comes before small a (0x61), although "apple" stood first in the list.
  AttributeValueComparator byKey(world.Get("Summary"), nullptr, false, false, "case-insensitive",
                                 "");
  byKey.Sort(notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"Apple", "apple", "Banana", "cherry"}));

  // Without case folding each capital precedes each small letter, which moves "Banana" ahead of
  // "apple".
  AttributeValueComparator bytes(world.Get("Summary"), nullptr, false, false, "normal", "");
  bytes.Sort(notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"Apple", "Banana", "apple", "cherry"}));

  // Compares "Whale" with "Seal", so Grey Seal comes first even though "Blue" precedes "Grey".
  AttributeValueComparator lastWord(world.Get("Summary"), nullptr, false, false, "last word", "");
  std::vector<Node*> animals = WithSummaries(world, {"Blue Whale", "Grey Seal"});
  lastWord.Sort(animals);
  EXPECT_EQ(Names(animals), (std::vector<std::string>{"Grey Seal", "Blue Whale"}));
}

TEST(NoteComparatorsTest, EqualValuesWithoutATieBreakerAreEqual) {
  NoteWorld world;
  world.Define("Summary", Value::kText);
  std::vector<Node*> notes = WithSummaries(world, {"same", "same"});
  AttributeValueComparator comparator(world.Get("Summary"), nullptr, false, false, "", "");
  // False in both directions is how a strict ordering says that two notes are equal.
  EXPECT_FALSE(comparator(notes[0], notes[1]));
  EXPECT_FALSE(comparator(notes[1], notes[0]));
  // No attribute of this name is defined here. Such a comparator treats the notes as equal and
  // does not fail.
  AttributeValueComparator invalid(world.Get("Nonesuch"), nullptr, false, false, "", "");
  EXPECT_FALSE(invalid(notes[0], notes[1]));
}

TEST(NoteComparatorsTest, EachAttributeHasItsOwnDirection) {
  NoteWorld world;
  const struct {
    const char* name;
    double width;
    double height;
  } rows[] = {{"a", 2, 1}, {"b", 1, 5}, {"c", 2, 7}, {"d", 1, 3}};
  std::vector<Node*> notes;
  for (const auto& row : rows) {
    Node* note = &world.Make(row.name);
    note->SetDouble("Width", row.width);
    note->SetDouble("Height", row.height);
    notes.push_back(note);
  }
  // The two flags mean descending, for the main attribute and the tie-breaker in turn. Width 1
  // comes first with heights 5 and 3 (b, d), then width 2 with heights 7 and 1 (c, a).
  AttributeValueComparator upThenDown(world.Get("Width"), world.Get("Height"), false, true, "", "");
  upThenDown.Sort(notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"b", "d", "c", "a"}));

  // Now width 2 leads with heights 1 and 7 (a, c), followed by width 1 with heights 3 and 5 (d,
  // b).
  AttributeValueComparator downThenUp(world.Get("Width"), world.Get("Height"), true, false, "", "");
  downThenUp.Sort(notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"a", "c", "d", "b"}));

  const AttributeValueComparator copy(downThenUp);
  // A different starting order, b c d a, so the copy has to carry over both attributes and both
  // directions to arrive at the same result.
  std::vector<Node*> again = {notes[3], notes[1], notes[2], notes[0]};
  copy.Sort(again);
  EXPECT_EQ(Names(again), Names(notes));
}

TEST(NoteComparatorsTest, AMissingMainValueIsAnErrorAndAMissingTieBreakerIsEmpty) {
  NoteWorld world;
  Props& props = *world.model.Attributes();
  Attribute* bare = props.CreateBasicAttribute("Bare", "User", true, Value::kText);
  // Removes the default, so a note that never sets this attribute has no value at all. That is the
  // position of b below.
  bare->SetDefault(OwnedValue());
  Node* a = &world.Make("a");
  Node* b = &world.Make("b");
  a->Set("Bare", std::string("x"));

  AttributeValueComparator main(bare, nullptr, false, false, "", "");
  try {
    main(a, b);
    // FAIL records the failure and leaves the test. It is reached only if the comparison returns
    // normally.
    FAIL() << "a note without a value of the main attribute cannot be sorted";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }

  // Neither note sets a width, so they tie there and the second attribute decides. The value b
  // lacks counts as empty and sorts before "x", with no failure raised.
  AttributeValueComparator tieBreaker(world.Get("Width"), bare, false, false, "", "");
  EXPECT_FALSE(tieBreaker(a, b));
  EXPECT_TRUE(tieBreaker(b, a));
}

TEST(NoteComparatorsTest, AnAliasSortsByItsOriginalsValuesWithTheOriginalNoteKey) {
  NoteWorld world;
  Node* low = &world.Make("low");
  Node* high = &world.Make("high");
  low->SetDouble("Xpos", 1);
  high->SetDouble("Xpos", 9);
  Node* alias = &world.MakeAlias(*low);
  // The alias gets a position of its own, so the two keys give opposite answers: with "original
  // note" it sorts as 1, before 9, and without it as 50, after 9.
  alias->SetDouble("Xpos", 50);

  AttributeValueComparator original(world.Get("Xpos"), nullptr, false, false, "original note", "");
  EXPECT_TRUE(original(alias, high));
  AttributeValueComparator own(world.Get("Xpos"), nullptr, false, false, "", "");
  EXPECT_FALSE(own(alias, high));
}

TEST(NoteComparatorsTest, MixedKindsStillFormAStrictWeakOrder) {
  NoteWorld world;
  world.Define("Budget", Value::kNumber);
  std::vector<Node*> notes;
  // Stores a value of any kind under the one attribute, so that numbers, texts, dates and a colour
  // meet in a single sort.
  const auto add = [&](const char* name, OwnedValue value) {
    Node* note = &world.Make(name);
    note->Set("Budget", std::move(value));
    notes.push_back(note);
  };
  add("ten", Value::ForInt(10));
  add("nine and a half", Value::ForDouble(9.5));
  add("two", Value::ForInt(2));
  // Above the largest signed 32-bit number, 2147483647. Read as signed it would turn negative and
  // sort before ten.
  add("big unsigned", Value::ForUnsigned(4000000000u));
  add("minus one", Value::ForInt(-1));
  add("text 5", Value::Create(Value::kText, "5"));
  add("text abc", Value::Create(Value::kText, "abc"));
  add("never", Value::ForDate(std::int64_t{0}));
  add("a date", Value::ForDate(std::int64_t{3'000'000'000}));
  add("red", Value::ForColor(std::string("#ff0000")));
  // NaN answers false to every < comparison. Comparing it plainly would make it equal to both 2
  // and 10, which are not equal to each other, and the order would break down. It needs a fixed
  // place, which the checks below put after the other numbers.
  add("not a number", Value::ForDouble(std::nan("")));

  const AttributeValueComparator comparator(world.Get("Budget"), nullptr, false, false,
                                            "case-insensitive", "");
  for (Node* a : notes) {
    // No note may come before itself, and no two notes may each come before the other. Sorting
    // with a comparator that breaks these rules has no defined result.
    EXPECT_FALSE(comparator(a, a)) << a->Name();
    for (Node* b : notes) {
      EXPECT_FALSE(comparator(a, b) && comparator(b, a)) << a->Name() << " / " << b->Name();
    }
  }
  std::vector<Node*> sorted = notes;
  comparator.Sort(sorted);
  for (std::size_t i = 0; i + 1 < sorted.size(); ++i) {
    // Looks at every later note and not just the next one, since an order that is not transitive
    // can look right between neighbours.
    for (std::size_t j = i + 1; j < sorted.size(); ++j) {
      EXPECT_FALSE(comparator(sorted[j], sorted[i]))
          << sorted[j]->Name() << " sorted after " << sorted[i]->Name();
    }
  }
  const std::vector<std::string> names = Names(sorted);
  // Gives a position in the sorted names, so that the checks below compare places. A name that is
  // not found gives the end position.
  const auto at = [&](const char* name) { return std::find(names.begin(), names.end(), name); };
  // Numbers are compared by value across their types, so 9.5 falls between 2 and 10. The kinds
  // follow one another as numbers, texts, dates and colours, with never after the real date.
  EXPECT_LT(at("minus one"), at("two"));
  EXPECT_LT(at("two"), at("nine and a half"));
  EXPECT_LT(at("nine and a half"), at("ten"));
  EXPECT_LT(at("ten"), at("big unsigned"));
  EXPECT_LT(at("big unsigned"), at("not a number"));
  EXPECT_LT(at("not a number"), at("text 5"));
  EXPECT_LT(at("text 5"), at("text abc"));
  EXPECT_LT(at("text abc"), at("a date"));
  EXPECT_LT(at("a date"), at("never"));
  EXPECT_LT(at("never"), at("red"));
}

TEST(NoteComparatorsTest, KeyedSortsReadEachNotesValueOnce) {
  NoteWorld world;
  Props& props = *world.model.Attributes();
  auto* counting = new CountingAttribute("Counted", props.GetAttribute("User"), true, Value::kText);
  props.AddAttribute(counting);
  std::vector<Node*> notes;
  for (int i = 0; i < 40; ++i) {
    // 17 and 40 have no common factor, so this visits each number from 0 to 39 once in a scattered
    // order: n0, n17, n34, n11 and so on.
    Node* note = &world.Make("n" + std::to_string((i * 17) % 40));
    note->Set(counting, Value::Create(Value::kText, note->Name()));
    notes.push_back(note);
  }
  const AttributeValueComparator comparator(counting, nullptr, false, false, "lowercase", "");
  // Discards any reads made while the values were being set.
  counting->reads = 0;
  comparator.Sort(notes);
  // One read for each of the 40 notes. Looking the value up inside each comparison would read it
  // many more times. The count is checked before is_sorted, which calls the comparator and adds
  // reads of its own.
  EXPECT_EQ(counting->reads, 40);
  EXPECT_TRUE(std::is_sorted(notes.begin(), notes.end(),
                             [&](Node* a, Node* b) { return comparator(a, b); }));

  counting->reads = 0;
  comparator.SortChildren(world.Root());
  EXPECT_EQ(counting->reads, 40);
  const std::vector<std::string> children = ChildNames(world.Root());
  EXPECT_EQ(children.size(), 40u);
  // Plain string order fits because the names are already in lower case. It is an order of text
  // and not of numbers, so "n10" comes before "n2".
  EXPECT_TRUE(std::is_sorted(children.begin(), children.end()));

  // The tree's own sort, given a copy of the comparator to own, must agree with the keyed sort
  // above.
  world.Root()->SortChildren(TreeComparator(std::make_unique<AttributeValueComparator>(comparator)));
  EXPECT_EQ(ChildNames(world.Root()), children);
}

TEST(NoteComparatorsTest, ByName) {
  NoteWorld world;
  std::vector<Node*> notes = {&world.Make("zebra"), &world.Make("Zebra"), &world.Make("apple"),
                              &world.Make("Mango")};
  NodeNameComparator bytes;
  bytes.Sort(notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"Mango", "Zebra", "apple", "zebra"}));
  EXPECT_TRUE(bytes(notes[0], notes[1]));
  EXPECT_FALSE(bytes(notes[1], notes[0]));

  NodeNameComparatorNoCase noCase;
  // Sorts the same list again, and the cases below rely on the result: apple, Mango, Zebra, zebra.
  // The last two are equal without case, so their bytes decide.
  noCase.Sort(notes);
  EXPECT_EQ(Names(notes), (std::vector<std::string>{"apple", "Mango", "Zebra", "zebra"}));
  EXPECT_LT(NodeNameComparatorNoCase::Compare("Zebra", "zebra"), 0);
  EXPECT_GT(NodeNameComparatorNoCase::Compare("zebra", "Zebra"), 0);
  EXPECT_EQ(NodeNameComparatorNoCase::Compare("same", "same"), 0);
  EXPECT_TRUE(noCase(notes[2], notes[3]));

  Node* none = nullptr;
  // The table covers notes, a missing note on either side and two missing notes. Without case
  // apple precedes Mango (-1), by bytes the capital M comes first (1), and a null note sorts after
  // a real one in both.
  const struct {
    Node* a;
    Node* b;
    int bytes;
    int noCase;
  } cases[] = {
      {notes[0], notes[1], 1, -1}, {notes[1], notes[0], -1, 1}, {none, notes[0], 1, 1},
      {notes[0], none, -1, -1},    {none, none, 0, 0},          {notes[2], notes[2], 0, 0},
  };
  for (const auto& c : cases) {
    // Compare takes the address of each note pointer, so a null note is passed as a pointer to
    // null.
    EXPECT_EQ(bytes.Compare(&c.a, &c.b, 0, 0), c.bytes);
    EXPECT_EQ(noCase.Compare(&c.a, &c.b, 0, 0), c.noCase);
  }
}

TEST(NoteComparatorsTest, ByOutlineOrderOfTheOriginals) {
  NoteWorld world;
  Node* first = &world.Make("first");
  Node* second = &world.Make("second");
  Node* alias = &world.MakeAlias(*first);
  first->SetOutlineOrder(1);
  second->SetOutlineOrder(2);
  // The alias has the highest number of its own, but it is compared by its original's 1. That puts
  // it before second, which has 2, and makes it equal to first.
  alias->SetOutlineOrder(3);

  const OutlineOrderComparator comparator;
  EXPECT_TRUE(comparator(alias, second));
  EXPECT_FALSE(comparator(second, alias));
  EXPECT_TRUE(comparator(second, nullptr));
  EXPECT_FALSE(comparator(nullptr, second));

  Node* none = nullptr;
  EXPECT_EQ(comparator.Compare(&second, &alias, 0, 0), 1);
  EXPECT_EQ(comparator.Compare(&alias, &first, 0, 0), 0);
  EXPECT_EQ(comparator.Compare(&none, &first, 0, 0), 1);
  EXPECT_EQ(comparator.Compare(&first, &none, 0, 0), -1);

  std::vector<Node*> notes = {nullptr, second, alias, first};
  comparator.Sort(notes);
  // The alias and its original are equal and keep the order they had before the sort. The null
  // entry moves from the front to the end.
  EXPECT_EQ(notes, (std::vector<Node*>{alias, first, second, nullptr}));
}

TEST(NoteComparatorsTest, TheViewsAreInscribedAndBroughtUpToDateAroundAChange) {
  FakeDocumentServices document;
  {
    // The object needs a name. An unnamed temporary would end with its own statement, and the
    // update would run before the change it is meant to follow.
    const StInscribeAllViews inscribed(&document);
    EXPECT_EQ(document.calls, (std::vector<std::string>{"InscribeAllViews"}));
  }
  // Leaving the block has run the destructor, which adds the update as the second call.
  EXPECT_EQ(document.calls,
            (std::vector<std::string>{"InscribeAllViews", "UpdateAfterInscribe all"}));
  // With no document, both the start and the end of the scope must pass without a call.
  const StInscribeAllViews nothing(nullptr);
}
