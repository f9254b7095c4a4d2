/*
 * Checks the registry of attribute definitions, which keeps them in two ways at once: an index
 * from name to definition, and a tree of categories whose sons stand in name order. Factories file
 * a definition in both, renaming moves it in both, and removing takes it out of the index alone. A
 * lookup that finds nothing answers a sentinel, which other calls then work on like a normal
 * definition. The later tests build menus from the tree through a recording menu, where hidden,
 * uneditable and editor-invisible definitions are treated differently.
 */
#include "model/attributes/Props.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/seams/SMenu.h"
#include "model/attributes/Attribute.h"
#include "model/attributes/BasicAttribute.h"
#include "model/values/Value.h"
#include "support/NoteWorld.h"

namespace {

// A registry set up as the built-in catalogue begins: "System" with two of its
// categories and a few attributes, and "User".
class PropsTest : public testing::Test {
 protected:
  // The order matters: the two top categories must exist before their pointers serve as fathers
  // below. Color and Xpos sit in different categories so that tests can ask for a name in the
  // wrong one.
  PropsTest() {
    system_ = props_.CreateBasicAttribute("System");
    user_ = props_.CreateBasicAttribute("User");
    map_ = props_.CreateBasicAttribute("Map", system_, false, 0);
    general_ = props_.CreateBasicAttribute("General", system_, false, 0);
    color_ = props_.CreateBasicAttribute("Color", general_, true, Value::kColor);
    xpos_ = props_.CreateBasicAttribute("Xpos", map_, true, Value::kNumber);
  }

  // Follows the chain of brothers from the first son, so comparing the result checks the order as
  // well as which sons there are. An empty category gives an empty list.
  std::vector<std::string> SonsOf(const Attribute* category) {
    std::vector<std::string> names;
    for (const Attribute* son = category->Son(); son != nullptr; son = son->Brother()) {
      names.push_back(son->Name());
    }
    return names;
  }

  // The pointers below lead into this registry's tree. Tests that call Clear() look names up again
  // instead of using them afterwards.
  Props props_;
  Attribute* system_;
  Attribute* user_;
  Attribute* map_;
  Attribute* general_;
  Attribute* color_;
  Attribute* xpos_;
};

}  // namespace

TEST_F(PropsTest, NamesAreLookedUpExactly) {
  EXPECT_EQ(props_.GetAttribute("Color"), color_);
  // Differs from "Color" only in case and so counts as unknown. The answer is the sentinel and not
  // null, which lets callers go on asking it questions and test IsValid() when it matters.
  Attribute* sentinel = props_.GetAttribute("color");
  EXPECT_EQ(sentinel, props_.Sentinel());
  EXPECT_EQ(sentinel->Name(), "NoSuchAttribute");
  EXPECT_FALSE(sentinel->IsValid());
  EXPECT_EQ(props_.GetAttribute(""), sentinel);
  EXPECT_EQ(props_.GetAttribute("NoSuchAttribute"), sentinel);
  // This finds the root, because "anything" is the root's own name.
  EXPECT_EQ(props_.GetAttribute("anything"), props_.Root());
  EXPECT_EQ(sentinel->Father(), props_.Root());
}

TEST_F(PropsTest, ClearStartsAgainFromRootAndSentinel) {
  props_.Clear();
  Attribute* sentinel = props_.GetAttribute("NoSuchAttribute");
  EXPECT_EQ(props_.GetAttribute("Color"), sentinel);
  EXPECT_EQ(props_.GetAttribute("System"), sentinel);
  EXPECT_EQ(props_.GetAttribute("anything"), props_.Root());
  EXPECT_EQ(props_.Root()->Name(), "anything");
  EXPECT_FALSE(props_.Root()->IsEditable());
  // The single descendant is the sentinel, which Clear() puts back together with the root.
  EXPECT_EQ(props_.Root()->Descendants(), 1);
  EXPECT_EQ(sentinel->Father(), props_.Root());
}

TEST_F(PropsTest, FactoriesCleanNamesButLookUpTheNameGiven) {
  // The stored name loses its blank, but the check for an existing definition uses the name as
  // passed.
  Attribute* due = props_.CreateBasicAttribute("Due Date", "User", true, Value::kDate);
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(due->Name(), "DueDate");
  EXPECT_EQ(props_.GetAttribute("DueDate"), due);
  EXPECT_TRUE(due->IsEditable());
  EXPECT_EQ(due->GetType(), Value::kDate);

  // "Due Date" is not in the index, which knows only "DueDate", so a second definition is made. It
  // takes over the index entry while the first stays in the tree, hence two children of User for
  // one name.
  Attribute* second = props_.CreateBasicAttribute("Due Date", "User", true, Value::kDate);
  ASSERT_NE(second, nullptr);
  EXPECT_NE(second, due);
  EXPECT_EQ(props_.GetAttribute("DueDate"), second);
  EXPECT_EQ(user_->ChildCount(), 2);
}

TEST_F(PropsTest, AFactoryAnswersTheDefinitionAlreadyInItsCategory) {
  Attribute* mine = props_.CreateBasicAttribute("Mine", "User", true, Value::kNumber);
  // The type and the editable flag of a repeated declaration are ignored: the existing definition
  // comes back unchanged.
  Attribute* again = props_.CreateBasicAttribute("Mine", "User", false, Value::kText);
  EXPECT_EQ(again, mine);
  EXPECT_TRUE(mine->IsEditable());
  EXPECT_EQ(mine->GetType(), Value::kNumber);
  // Below the category at any depth counts.
  EXPECT_EQ(props_.CreateBasicAttribute("Xpos", "System", false, 0), xpos_);
  // The kind of factory makes no difference either: a text factory answers the plain definition
  // already there.
  EXPECT_EQ(props_.CreateTextAttribute("Xpos", "Map"), xpos_);
}

TEST_F(PropsTest, ANameTakenElsewhereGivesNull) {
  // Color exists, but under General and not below User. The factory neither moves it nor makes a
  // second one, so callers must be ready for null.
  EXPECT_EQ(props_.CreateBasicAttribute("Color", "User", true, Value::kText), nullptr);
  EXPECT_EQ(props_.CreateNameAttribute("Xpos", "General"), nullptr);
  EXPECT_EQ(props_.CreatePreferenceAttribute("Color", "Map", 7, true, 1), nullptr);
  EXPECT_EQ(props_.GetAttribute("Color"), color_);
  EXPECT_EQ(user_->ChildCount(), 0);
  // The cast picks the overload that takes a category pointer rather than a name. A missing
  // category is an error and throws, unlike a name clash, which answers null.
  EXPECT_THROW(props_.CreateBasicAttribute("Orphan", static_cast<Attribute*>(nullptr), true, 0),
               Failure);
}

TEST_F(PropsTest, EachFactoryMakesItsKind) {
  struct Case {
    const char* name;
    Attribute* made;
    bool editable;
    int type;
    bool preference;
  };
  // The factories run while this table is being filled, each with a name not used before, so none
  // may answer null. The first four take no type and report 0.
  const Case cases[] = {
      {"Name", props_.CreateNameAttribute("Name", "General"), true, 0, false},
      {"Text", props_.CreateTextAttribute("Text", "General"), true, 0, false},
      {"Container", props_.CreateParentAttribute("Container", "General"), true, 0, false},
      {"Prototype", props_.CreatePrototypeAttribute("Prototype", "General"), true, 0, false},
      {"TextColor", props_.CreatePreferenceAttribute("TextColor", "General", 7, false, 1), false, 1,
       true},
      {"Shadow", props_.CreateShadowAttribute("Shadow", "Map", true, 4), true, 4, false},
  };
  for (const Case& c : cases) {
    ASSERT_NE(c.made, nullptr) << c.name;
    EXPECT_EQ(props_.GetAttribute(c.name), c.made);
    EXPECT_EQ(c.made->IsEditable(), c.editable) << c.name;
    EXPECT_EQ(c.made->GetType(), c.type) << c.name;
    EXPECT_EQ(c.made->IsPreferenceAttribute(), c.preference) << c.name;
  }
  // The kind given to the factory is kept apart from the type, which is 1 for the same definition.
  EXPECT_EQ(props_.GetAttribute("TextColor")->GetKind(), 7);
}

TEST_F(PropsTest, ShadowAttributesAreAlwaysNew) {
  // Unlike the other factories, this one does not look for an existing definition. The newest one
  // answers to the name, and the older one keeps its place under Map.
  Attribute* first = props_.CreateShadowAttribute("Shadow", "Map", true, 4);
  Attribute* second = props_.CreateShadowAttribute("Shadow", "Map", true, 4);
  EXPECT_NE(first, second);
  EXPECT_EQ(props_.GetAttribute("Shadow"), second);
  EXPECT_EQ(first->Father(), map_);
}

TEST_F(PropsTest, SonsStayInNameOrder) {
  props_.CreateBasicAttribute("Beta", "User", true, 0);
  props_.CreateBasicAttribute("Alpha", "User", true, 0);
  props_.CreateBasicAttribute("alpha", "User", true, 0);
  // Names are ordered by their bytes, so capitals come before small letters: A is 0x41, B is 0x42
  // and a is 0x61.
  EXPECT_EQ(SonsOf(user_), (std::vector<std::string>{"Alpha", "Beta", "alpha"}));
  props_.CreateBasicAttribute("Agent", system_, false, 0);
  EXPECT_EQ(SonsOf(system_), (std::vector<std::string>{"Agent", "General", "Map"}));
  // The sentinel is filed by name among the categories too, so code that walks the sons of the
  // root meets it.
  EXPECT_EQ(SonsOf(props_.Root()), (std::vector<std::string>{"NoSuchAttribute", "System", "User"}));
}

// Each declaration finds its own place among its brothers: names a program
// numbers, in the order it numbers them, and the same names backwards.
TEST_F(PropsTest, ManyDeclarationsInAnyOrderKeepNameOrder) {
  // Numbered order is not name order: field10 belongs before field2, so a new name often has to go
  // between brothers already there. The second half declares from field1999 down to field0.
  constexpr int kMany = 2000;
  std::vector<std::string> names;
  for (int i = 0; i < kMany; ++i) names.push_back("field" + std::to_string(i));
  for (const std::string& name : names) props_.CreateBasicAttribute(name, "User", true, 0);
  Attribute* backwards = props_.CreateBasicAttribute("Backwards", system_, false, 0);
  for (auto name = names.rbegin(); name != names.rend(); ++name) {
    props_.CreateBasicAttribute("b" + *name, backwards, true, 0);
  }
  std::sort(names.begin(), names.end());
  EXPECT_EQ(SonsOf(user_), names);
  // The same letter in front of every name leaves their order as it was, so the sorted list can be
  // reused without sorting again.
  for (std::string& name : names) name = "b" + name;
  EXPECT_EQ(SonsOf(backwards), names);
}

namespace {
// Every definition below the root in document order, with its depth and kind.
std::vector<std::string> Walk(const Props& props) {
  // Each line is indented by one blank for each ancestor: the root has none, User has one. A
  // definition under the wrong father therefore changes the text even if the sequence of names
  // stays the same. The type tells apart definitions of equal name.
  std::vector<std::string> lines;
  for (const Attribute* a = props.Root(); a != nullptr; a = a->Next()) {
    int depth = 0;
    for (const Attribute* up = a->Father(); up != nullptr; up = up->Father()) ++depth;
    lines.push_back(std::string(std::size_t(depth), ' ') + a->Name() + " " +
                    std::to_string(a->GetType()));
  }
  return lines;
}

// Declares into the registry: categories and definitions in no order, names
// that differ only in case or in a byte past ASCII, shadows of a name twice,
// a name declared again, and definitions filed under a category made within.
void DeclareMixed(Props& props) {
  props.CreateBasicAttribute("User");
  Attribute* extra = props.CreateBasicAttribute("Extra");
  for (int i = 0; i < 300; ++i) {
    // 37 and 300 have no common factor, so every number from 0 to 299 turns up exactly once but
    // out of order: 0, 37, 74 and so on, with i = 9 giving 333 % 300 = 33. The types run through 0
    // to 8.
    props.CreateBasicAttribute("f" + std::to_string((i * 37) % 300), "User", true, i % 9);
  }
  // "f7" was declared in the loop above, so this call only finds it again. The name that starts
  // with byte 0xC3 must sort after all ASCII names, which fails if bytes are compared as signed.
  for (const char* name : {"zeta", "Zeta", "\xC3\xA9t\xC3\xA9", "alpha", "Alpha", "f7", "_x"}) {
    props.CreateBasicAttribute(name, "User", true, 0);
  }
  // These two have equal names and differ in type, so the walk shows in which order equal names
  // end up; a batch must not swap them.
  props.CreateShadowAttribute("Shade", "User", true, 1);
  props.CreateShadowAttribute("Shade", "User", true, 2);
  Attribute* inner = props.CreateBasicAttribute("Inner", extra, false, 0);
  for (int i = 20; i > 0; --i) props.CreateBasicAttribute("in" + std::to_string(i), inner, true, 2);
  props.CreateBasicAttribute("Aardvark", extra, true, 0);
}
}  // namespace

// A batch sorts each category once at its end, and leaves the tree exactly as
// declaring one at a time does; nested batches wait for the outermost.
TEST_F(PropsTest, ABatchOfDeclarationsEndsInTheOrderOneAtATimeGives) {
  Props oneAtATime;
  DeclareMixed(oneAtATime);
  Props batched;
  {
    // The batch lasts as long as this object, so the braces decide when sorting happens. Only the
    // end of the outermost one places the definitions.
    const Props::Batch outer(batched);
    {
      const Props::Batch inner(batched);
      DeclareMixed(batched);
    }
    EXPECT_NE(Walk(batched), Walk(oneAtATime)) << "placed only once the outer batch ends";
    // The category is found by its name although nothing has been sorted yet, so the index has to
    // be kept up to date during a batch.
    batched.CreateBasicAttribute("late", "User", true, 0);
  }
  oneAtATime.CreateBasicAttribute("late", "User", true, 0);
  EXPECT_EQ(Walk(batched), Walk(oneAtATime));
  EXPECT_EQ(batched.GetAttribute("f123")->Father(), batched.GetAttribute("User"));
  // Placing a single definition relies on its brothers being in order already, so this would go
  // wrong if the batch had left a category unsorted.
  batched.CreateBasicAttribute("after", "User", true, 0);
  oneAtATime.CreateBasicAttribute("after", "User", true, 0);
  EXPECT_EQ(Walk(batched), Walk(oneAtATime)) << "after the batch each finds its place again";
}

TEST_F(PropsTest, RenamingRefilesTheDefinition) {
  Attribute* beta = props_.CreateBasicAttribute("Beta", "User", true, 0);
  props_.CreateBasicAttribute("Gamma", "User", true, 0);
  // The new name is cleaned as in the factories, the old index entry goes, and the definition
  // moves behind Gamma to its new place in name order.
  EXPECT_EQ(props_.Rename(beta, "Zeta pole"), beta);
  EXPECT_EQ(beta->Name(), "Zetapole");
  EXPECT_EQ(props_.GetAttribute("Zetapole"), beta);
  EXPECT_EQ(props_.GetAttribute("Beta"), props_.Sentinel());
  EXPECT_EQ(SonsOf(user_), (std::vector<std::string>{"Gamma", "Zetapole"}));
}

TEST_F(PropsTest, RenamingOntoANameAnotherDefinitionHoldsIsRefused) {
  Attribute* beta = props_.CreateBasicAttribute("Beta", "User", true, 0);
  Attribute* gamma = props_.CreateBasicAttribute("Gamma", "User", true, 0);
  // The clash is checked on the cleaned name, so blanks around Gamma do not help. It covers the
  // whole registry: Color lies in another category, and User is itself a category. A refusal
  // changes nothing, neither the name nor the index.
  for (const char* taken : {"Gamma", " Gamma ", "Color", "User"}) {
    EXPECT_EQ(props_.Rename(beta, taken), nullptr) << taken;
    EXPECT_EQ(beta->Name(), "Beta") << taken;
  }
  EXPECT_EQ(props_.GetAttribute("Beta"), beta);
  EXPECT_EQ(props_.GetAttribute("Gamma"), gamma);
  EXPECT_EQ(props_.OtherHolder(beta, "Gam ma"), gamma);
  // Null stands for a definition that does not exist yet, so whoever holds the name counts as
  // another.
  EXPECT_EQ(props_.OtherHolder(nullptr, "Beta"), beta) << "a new definition";
  // Its own name, however written, is no other's.
  EXPECT_EQ(props_.OtherHolder(beta, "Be ta"), nullptr);
  // Keeping one's own name is no clash and answers the definition, not the null of a refusal.
  EXPECT_EQ(props_.Rename(beta, "Beta"), beta);
}

TEST_F(PropsTest, RemovingKeepsTheDefinitionInTheTree) {
  Attribute* beta = props_.CreateBasicAttribute("Beta", "User", true, 0);
  // Only the index entry goes. The definition keeps its father, so Has() is still true, and
  // AddAttribute() can file the same object again later.
  EXPECT_EQ(props_.RemoveAttribute(beta), beta);
  EXPECT_EQ(props_.GetAttribute("Beta"), props_.Sentinel());
  EXPECT_EQ(beta->Father(), user_);
  EXPECT_TRUE(props_.Has(beta));
  EXPECT_EQ(props_.AddAttribute(beta), beta);
  EXPECT_EQ(props_.GetAttribute("Beta"), beta);

  // Removing a definition that lost its name to another leaves the other's entry.
  Attribute* newer = props_.AddAttribute(new BasicAttribute("Beta", user_, true, 0));
  props_.RemoveAttribute(beta);
  EXPECT_EQ(props_.GetAttribute("Beta"), newer);

  EXPECT_THROW(props_.AddAttribute(nullptr), Failure);
  EXPECT_THROW(props_.RemoveAttribute(nullptr), Failure);
}

// Whoever remembers a lookup keeps it while the generation stays: every change
// of what a name stands for moves it, and no two registries share one.
TEST_F(PropsTest, TheGenerationMovesWheneverTheIndexChanges) {
  Attribute* beta = props_.CreateBasicAttribute("Beta", "User", true, 0);
  std::uint64_t seen = props_.Generation();
  // Compares with the generation last seen and then remembers the current one, so each call
  // reports just the changes since the call before. It must be called once after every step, or
  // two steps run together.
  const auto moved = [&] {
    const bool changed = props_.Generation() != seen;
    seen = props_.Generation();
    return changed;
  };
  // Neither a lookup nor a factory call that finds an existing definition may move the generation,
  // or remembered lookups would be dropped for nothing.
  props_.GetAttribute("Beta");
  props_.CreateBasicAttribute("Beta", "User", true, 0);
  EXPECT_FALSE(moved()) << "looking up and asking for what exists";
  props_.RemoveAttribute(color_);
  EXPECT_TRUE(moved()) << "removing";
  // The definition is still in the tree but no longer in the index, so a second removal has
  // nothing to change.
  props_.RemoveAttribute(color_);
  EXPECT_FALSE(moved()) << "removing what is gone";
  props_.CreateBasicAttribute("Gamma", "User", true, 0);
  EXPECT_TRUE(moved()) << "filing";
  props_.Rename(beta, "Zeta");
  EXPECT_TRUE(moved()) << "renaming";
  props_.Clear();
  EXPECT_TRUE(moved()) << "clearing";

  Props other;
  EXPECT_NE(other.Generation(), props_.Generation());
}

TEST_F(PropsTest, HasMeansBelowTheRootAndNotHidden) {
  EXPECT_TRUE(props_.Has(props_.Root()));
  EXPECT_TRUE(props_.Has(xpos_));
  EXPECT_TRUE(props_.Has(props_.Sentinel()));
  EXPECT_FALSE(props_.Has(nullptr));
  // Hiding is enough to make Has() false, although the definition keeps its place in the tree.
  xpos_->Hide(true);
  EXPECT_FALSE(props_.Has(xpos_));
  // Without a father it is linked to no tree, so climbing from it never reaches the root of this
  // registry.
  BasicAttribute outside("Outside", nullptr, true, 0);
  EXPECT_FALSE(props_.Has(&outside));
}

TEST_F(PropsTest, UnknownCategoriesPlaceDefinitionsBelowTheSentinel) {
  // The unknown category name is looked up like any other and yields the sentinel, which then
  // becomes the father. The definition can be found by name but does not belong to the user's
  // attributes.
  Attribute* stray = props_.CreateBasicAttribute("Stray", "Quennscape", false, 0);
  ASSERT_NE(stray, nullptr);
  EXPECT_EQ(stray->Father(), props_.Sentinel());
  EXPECT_EQ(props_.GetAttribute("Stray"), stray);
  EXPECT_FALSE(stray->IsUserAttribute());
}

TEST_F(PropsTest, SetDefaultByName) {
  // A number loses its grouping comma when it is read, so 1500 is stored. A name that matches no
  // definition exactly answers false and leaves every default alone.
  EXPECT_TRUE(props_.SetDefault("Xpos", "1,500"));
  EXPECT_EQ(xpos_->GetDefaultValueAsString(), "1500");
  EXPECT_FALSE(props_.SetDefault("xpos", "3"));
  EXPECT_EQ(xpos_->GetDefaultValueAsString(), "1500");
}

TEST_F(PropsTest, NewNotesAreNumberedAndDatedByEveryDefinition) {
  Attribute* number = props_.CreateBasicAttribute("Number", "User", true, Value::kNumber);
  // The counter belongs to the definition, so the first note gets 1 and the second 2.
  number->BeSequential(true);
  Attribute* due = props_.CreateBasicAttribute("Due", "User", true, Value::kDate);
  due->SetDefault("2009-03-05T14:07:00-05:00");
  NoteWorld world;
  // Declared after the world, so the notes are destroyed before the model they were created for.
  const std::unique_ptr<Node> first(Node::Create(&world.model)), second(Node::Create(&world.model));
  props_.NewlyCreated(first.get());
  props_.NewlyCreated(second.get());
  EXPECT_EQ(number->ValueFor(first.get())->AsString(), "1");
  EXPECT_EQ(number->ValueFor(second.get())->AsString(), "2");
  // The default is written into the note as its own value, and keeps the offset it was given with.
  EXPECT_EQ(due->ImmediateValue(second.get())->AsXML(), "2009-03-05T14:07:00-05:00");
  // A definition without a default leaves the place every note is made at.
  EXPECT_EQ(xpos_->ImmediateValue(second.get())->AsString(), "0");
  EXPECT_THROW(props_.NewlyCreated(nullptr), Failure);
}

TEST_F(PropsTest, SortOrdersTheWholeTree) {
  // Definitions put in place without the registry's sorting.
  new BasicAttribute("Zulu", map_, true, 0);
  new BasicAttribute("Able", map_, true, 0);
  // Before this call Map's sons stand as they were added: Xpos, Zulu, Able.
  props_.Sort();
  EXPECT_EQ(SonsOf(map_), (std::vector<std::string>{"Able", "Xpos", "Zulu"}));
}

namespace {

// A menu that keeps its items with their state.
class RecordingMenu : public SMenu {
 public:
  struct Item {
    std::string text;
    bool enabled = true;
    bool italic = false;
  };
  std::vector<Item> items;
  int current = 0;
  int cleared = 0;

  int GetCount() const override { return int(items.size()); }
  // Menu items count from 1, as 0 means that no item is current, hence the shift by one. Numbers
  // outside the menu give an empty text.
  std::string GetString(int index) const override {
    return index >= 1 && index <= GetCount() ? items[index - 1].text : std::string();
  }
  // Counts the calls so that tests can tell a rebuilt menu from one left alone. The current item
  // is not reset here, so what becomes of it is up to the registry.
  void Clear() override {
    ++cleared;
    items.clear();
  }
  void Add(const std::string& text) override { items.push_back({text}); }
  void AddSeparator() override { items.push_back({"-", false}); }
  // The checked access throws for a wrong number: item 0 becomes an index far past the end. A
  // mistake in the registry thus shows up as a failing test.
  void Enable(int index) override { items.at(index - 1).enabled = true; }
  void Disable(int index) override { items.at(index - 1).enabled = false; }
  void Italic(int index) override { items.at(index - 1).italic = true; }
  void SetCurrentItem(int index) override { current = index; }
  int GetCurrentItem() const override { return current; }

  // Each item's text, "(heading)" after a disabled one and "(italic)" after an
  // italic one.
  std::vector<std::string> Shown() const {
    std::vector<std::string> shown;
    for (const Item& item : items) {
      std::string text = item.text;
      // A separator is disabled as well, so it is told apart by its text and not marked as a
      // heading.
      if (!item.enabled && text != "-") text += " (heading)";
      if (item.italic) text += " (italic)";
      shown.push_back(text);
    }
    return shown;
  }
};

// The catalogue's shape: categories of "System" in their order, attributes under
// them, one hidden from editors and last in its category, and user attributes.
class PropsMenuTest : public PropsTest {
 protected:
  // Runs after the constructor of PropsTest and extends its tree. The attributes differ in the
  // properties that menus look at: Created, WordCount and Fixed cannot be edited, Wordcount is
  // kept from editors, and Internal is hidden altogether.
  PropsMenuTest() {
    Attribute* html = props_.CreateBasicAttribute("HTML", system_, false, 0);
    props_.CreateBasicAttribute("HTMLExportExtension", html, true, 0);
    Attribute* textual = props_.CreateBasicAttribute("Textual", system_, false, 0);
    props_.CreateBasicAttribute("WordCount", textual, false, Value::kNumber);
    props_.CreateBasicAttribute("Wordcount", textual, false, Value::kNumber)
        ->VisibleInEditor(false);
    props_.CreateBasicAttribute("Name", general_, true, 0);
    props_.CreateBasicAttribute("Created", general_, false, Value::kDate);
    props_.CreateBasicAttribute("Internal", general_, true, 0)->Hide(true);
    props_.CreateBasicAttribute("Ypos", map_, true, Value::kNumber);
    props_.CreateBasicAttribute("Priority", "User", true, Value::kNumber);
    props_.CreateBasicAttribute("Fixed", "User", false, 0);
  }
};

}  // namespace

TEST_F(PropsMenuTest, TheSortMenuListsUserThenSystemAttributes) {
  RecordingMenu menu;
  // An item left from earlier use must be gone after building, while the number of the current
  // item, 5, has to survive the clearing.
  menu.items.push_back({"stale"});
  menu.current = 5;
  props_.BuildMenu(&menu, false);
  // The HTML category is left out with its attribute, although that one is editable. Internal and
  // Wordcount are missing as well, and Textual keeps its heading because WordCount remains.
  EXPECT_EQ(menu.Shown(), (std::vector<std::string>{"don't sort", "-", "User (heading)", "Fixed",
                                                    "Priority", "-", "General (heading)", "Color",
                                                    "Created", "Name", "Map (heading)", "Xpos",
                                                    "Ypos", "Textual (heading)", "WordCount"}));
  EXPECT_EQ(menu.current, 5);
}

TEST_F(PropsMenuTest, TheEditableSortMenuKeepsOnlyTheUserHeading) {
  RecordingMenu menu;
  props_.BuildMenu(&menu, true);
  // Attributes that cannot be edited drop out, here Fixed, Created and WordCount, which leaves
  // nothing of Textual. The system attributes follow each other by category without headings.
  EXPECT_EQ(menu.Shown(), (std::vector<std::string>{"don't sort", "-", "User (heading)", "Priority",
                                                    "-", "Color", "Name", "Xpos", "Ypos"}));
}

TEST_F(PropsMenuTest, WithoutUserAttributesTheSystemSectionFollowsAtOnce) {
  // Hiding and keeping from editors both take an attribute out of the menu, so User has nothing to
  // show. Its heading still appears, with the separator right after it.
  props_.GetAttribute("Priority")->Hide(true);
  props_.GetAttribute("Fixed")->VisibleInEditor(false);
  RecordingMenu menu;
  props_.AddAllToMenu(&menu, true);
  EXPECT_EQ(menu.Shown(),
            (std::vector<std::string>{"User (heading)", "-", "Color", "Name", "Xpos", "Ypos"}));
  // With both categories present but empty, not even the heading is added. They have to be
  // declared again because Clear() took them away too.
  props_.Clear();
  props_.CreateBasicAttribute("User");
  props_.CreateBasicAttribute("System");
  RecordingMenu empty;
  props_.AddAllToMenu(&empty, false);
  EXPECT_TRUE(empty.items.empty());
}

TEST_F(PropsMenuTest, ACategoryMenuIsBuiltOnce) {
  RecordingMenu menu;
  props_.BuildMenu(&menu, "General");
  // Within one category the attributes that cannot be edited are listed in italics instead of
  // being left out.
  EXPECT_EQ(menu.Shown(), (std::vector<std::string>{"Color", "Created (italic)", "Name"}));
  menu.current = 3;
  // The menu already shows this category, so it is not cleared a second time and the user's choice
  // stays.
  props_.BuildMenu(&menu, "General");
  EXPECT_EQ(menu.cleared, 1);
  EXPECT_EQ(menu.current, 3);

  // Another category replaces the items; the current number stays only where
  // its text is the same.
  props_.BuildMenu(&menu, "Map");
  EXPECT_EQ(menu.Shown(), (std::vector<std::string>{"Xpos", "Ypos"}));
  EXPECT_EQ(menu.cleared, 2);
  menu.current = 2;
  // SetName() changes the name on the definition alone. The first item, Xpos, no longer matches,
  // which forces a rebuild, but item 2 reads Ypos before and after and so stays current.
  props_.GetAttribute("Xpos")->SetName("Apos");
  props_.BuildMenu(&menu, "Map");
  EXPECT_EQ(menu.cleared, 3);
  EXPECT_EQ(menu.current, 2);
}

TEST_F(PropsMenuTest, ACategoryWhoseFirstSonIsHiddenIsRebuiltEveryTime) {
  // Color is the first son of General but never gets into the menu, so the menu cannot be
  // recognised as already showing this category and is built again on each call.
  props_.GetAttribute("Color")->Hide(true);
  RecordingMenu menu;
  props_.BuildMenu(&menu, "General");
  props_.BuildMenu(&menu, "General");
  EXPECT_EQ(menu.cleared, 2);
  EXPECT_EQ(menu.Shown(), (std::vector<std::string>{"Created (italic)", "Name"}));
  RecordingMenu unknown;
  // The unknown name leads to the sentinel, which has no sons here, so the menu stays empty.
  props_.BuildMenu(&unknown, "NoSuchCategory");
  EXPECT_TRUE(unknown.items.empty());
}

TEST_F(PropsMenuTest, TheTypesMenuListsTheCategories) {
  // A hidden category is left out, and so is one without attributes. User is listed after those of
  // System, although it is not one of them.
  props_.CreateBasicAttribute("Hidden", system_, false, 0)->Hide(true);
  props_.CreateBasicAttribute("Empty", system_, false, 0);
  RecordingMenu menu;
  props_.BuildTypesMenu(&menu);
  EXPECT_EQ(menu.Shown(), (std::vector<std::string>{"General", "HTML", "Map", "Textual", "User"}));
  // Building again replaces the items; appending would give 10.
  props_.BuildTypesMenu(&menu);
  EXPECT_EQ(menu.GetCount(), 5);
}
