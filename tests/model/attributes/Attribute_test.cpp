/*
 * Checks how attribute definitions clean their names, convert and hold defaults, and read and
 * write values of notes. The plain tests build definitions with no document at all, while the
 * fixture's tests run against a small outline of notes whose change notices are recorded by a fake
 * view. In the fixture a value set through an attribute is read back through it or through the
 * note, and the recorded notices show who was told. Preferences, the clock and editing actions are
 * fakes too, so a test can fix their state before it reads. Many tests loop over a table of cases
 * and print the case's key on failure.
 */
#include "model/attributes/Attribute.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "foundation/core/Failure.h"
#include "foundation/files/SFile.h"
#include "model/adornments/Adornment.h"
#include "model/agents/Agent.h"
#include "model/attributes/AliasAttribute.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/NameAttribute.h"
#include "model/attributes/ParentAttribute.h"
#include "model/attributes/PathAttribute.h"
#include "model/attributes/PreferenceAttribute.h"
#include "model/attributes/Props.h"
#include "model/attributes/PrototypeAttribute.h"
#include "model/attributes/ReadOnlyAttribute.h"
#include "model/attributes/TextAttribute.h"
#include "model/attributes/TimelineScaleColor2Attribute.h"
#include "model/notes/AliasNode.h"
#include "model/values/Value.h"
#include "support/FakeClock.h"
#include "support/FakeEditingActions.h"
#include "support/NoteWorld.h"

namespace {

// A document of the program's notes: /Projects/Alpha/Meeting and /Archive below
// the root, with the built-in attribute catalogue.
class AttributeTest : public testing::Test {
 protected:
  // The notes are already made by the member initializers when this body runs. Clearing the
  // notices comes last, so that building and naming the outline does not show up in what a test
  // reads through Told.
  AttributeTest() {
    root_->SetName("root");
    system_ = props().GetAttribute("System");
    user_ = props().GetAttribute("User");
    world_.view.notices.clear();
  }

  Props& props() { return *world_.model.Attributes(); }
  // The notices told for the note since the last Forget.
  std::vector<ChangeMask> Told(const Node* note) const { return world_.view.For(note); }
  void Forget() { world_.view.notices.clear(); }

  // The order of these members matters: they are initialized from top to bottom, and each note is
  // made in world_, with alpha_ also needing projects_ and meeting_ needing alpha_. The two
  // attributes start as null and are looked up in the constructor body.
  NoteWorld world_;
  Node* root_ = world_.Root();
  Node* projects_ = &world_.Make("Projects");
  Node* alpha_ = &world_.Make("Alpha", projects_);
  Node* meeting_ = &world_.Make("Meeting", alpha_);
  Node* archive_ = &world_.Make("Archive");
  Attribute* system_ = nullptr;
  Attribute* user_ = nullptr;
};

// A note of no document, which reads no registry.
class LooseNote : public Node {
 public:
  LooseNote() = default;
};

// A missing value becomes a visible marker, so a comparison fails with readable text instead of
// following a null pointer, and no value at all can be told from an empty text.
std::string TextOf(const Value* value) {
  return value != nullptr ? value->AsString() : "(null)";
}

}  // namespace

// Blanks, tabs and line ends are dropped, while other bytes outside letters, digits and the
// underscore become one underscore each. The accented letter in the sixth case is two bytes in
// UTF-8, so "caf" is followed by two underscores.
TEST(AttributeNameTest, NamesAreCleaned) {
  struct Case {
    const char* given;
    const char* name;
  };
  const Case cases[] = {
      {"Due Date", "DueDate"},
      {"a.b", "a_b"},
      {"my-attr", "my_attr"},
      {"   ", ""},
      {"Tab\tLine\nEnd\r", "TabLineEnd"},
      {"caf\xC3\xA9", "caf__"},
      {"x_1", "x_1"},
      {"$Name", "_Name"},
  };
  for (const Case& c : cases) {
    // The constructor and SetName must clean alike, so each case goes through both.
    BasicAttribute attribute(c.given, nullptr, true, 0);
    EXPECT_EQ(attribute.Name(), c.name) << c.given;
    attribute.SetName(c.given);
    EXPECT_EQ(attribute.Name(), c.name) << c.given;
  }
  EXPECT_FALSE(Attribute::IsValidAttributeName(""));
  // The check takes a lone blank although cleaning leaves nothing of it, as the fourth case above
  // shows. A true result therefore does not promise that the stored name is non-empty.
  EXPECT_TRUE(Attribute::IsValidAttributeName(" "));
}

// Compares pointers, not just texts: a fresh definition hands out the shared constant for its
// type. Types with no constant of their own here, such as colours and sets, start with the shared
// empty text.
TEST(AttributeDefaultTest, EachTypeStartsWithItsDefault) {
  struct Case {
    int type;
    const Value* shared;
    const char* text;
  };
  const Case cases[] = {
      {Value::kBoolean, Value::False(), "false"},
      {Value::kDate, Value::Never(), "never"},
      {Value::kNumber, Value::Zero(), "0"},
      {Value::kText, Value::NullStringValue(), ""},
      {Value::kColor, Value::NullStringValue(), ""},
      {Value::kSet, Value::NullStringValue(), ""},
      {Value::kRectangle, Value::NullStringValue(), ""},
  };
  for (const Case& c : cases) {
    BasicAttribute attribute("A", nullptr, true, c.type);
    EXPECT_EQ(attribute.GetTheDefaultValue(), c.shared) << c.type;
    EXPECT_EQ(attribute.GetDefaultValue(nullptr), c.shared) << c.type;
    EXPECT_EQ(attribute.GetDefaultValueAsString(), c.text) << c.type;
    EXPECT_EQ(attribute.GetDefaultValueAsString(nullptr), c.text) << c.type;
  }
}

// The same source text can give different defaults by type: "Long[ 5 ]" is evaluated to 5 for a
// text but kept as written for an action. A set drops repeats and keeps the order of first
// appearance, so "b;a;b" becomes "b;a", and a number loses its grouping comma and trailing zero.
TEST(AttributeDefaultTest, DefaultsFromTextFollowTheType) {
  struct Case {
    int type;
    const char* text;
    const char* asString;
    const char* asXML;
  };
  const Case cases[] = {
      {Value::kNumber, "1,234", "1234", "1234"},
      {Value::kNumber, "2.50", "2.5", "2.5"},
      {Value::kBoolean, "no", "true", "true"},
      {Value::kDate, "never", "never", "never"},
      {Value::kDate, "2009-03-05T14:07:00-05:00", nullptr, "2009-03-05T14:07:00-05:00"},
      {Value::kText, "Long[ 5 ]", "5", "5"},
      {Value::kAction, "Long[ 5 ]", "Long[ 5 ]", "Long[ 5 ]"},
      {Value::kSet, "b;a;b", "b;a", "b;a"},
      {Value::kFile, "/no/such/file", "/no/such/file", "/no/such/file"},
  };
  for (const Case& c : cases) {
    BasicAttribute attribute("A", nullptr, true, c.type);
    attribute.SetDefault(c.text);
    // A null asString leaves out the check of the display text for that case; the XML form is
    // still compared.
    if (c.asString != nullptr) {
      EXPECT_EQ(attribute.GetDefaultValueAsString(), c.asString);
    }
    EXPECT_EQ(attribute.GetDefaultValueAsXML(nullptr), c.asXML) << c.text;
  }
  BasicAttribute flag("Flag", nullptr, true, Value::kBoolean);
  flag.SetDefaultBoolean(true);
  EXPECT_EQ(flag.GetTheDefaultValue(), Value::True());
}

TEST(AttributeDefaultTest, AFileInsideTheProgramIsNoDefault) {
  BasicAttribute file("Template", nullptr, true, Value::kFile);
  // An ordinary path goes in first, even one that does not exist, so that the refused path below
  // can be seen to leave the earlier default in place.
  file.SetDefault("/no/such/file");
  std::string inside = SFile::ApplicationFile().UnixPath();
  // Without this precondition the last check would say nothing about paths inside the program, so
  // the test stops here if it does not hold.
  ASSERT_TRUE(SFile::IsAppplicationPath(inside));
  file.SetDefault(inside);
  EXPECT_EQ(file.GetDefaultValueAsString(), "/no/such/file");
}

TEST(AttributeFlagsTest, FlagsStartAsTheKindSaysAndFollowTheirSetters) {
  // The false passed here is the editable flag, which is why IsEditable starts out false while the
  // tests above pass true.
  BasicAttribute attribute("A", nullptr, false, Value::kNumber);
  EXPECT_FALSE(attribute.IsEditable());
  EXPECT_FALSE(attribute.IsSequential());
  EXPECT_FALSE(attribute.IsHidden());
  EXPECT_TRUE(attribute.VisibleInEditor());
  EXPECT_TRUE(attribute.CanInherit());
  EXPECT_TRUE(attribute.IsValid());
  EXPECT_FALSE(attribute.IsPreferenceAttribute());
  EXPECT_FALSE(attribute.IsString());
  EXPECT_FALSE(attribute.IsSet());
  EXPECT_EQ(attribute.GetChangeFacets(), 0u);
  EXPECT_EQ(attribute.GetKind(), 0);

  attribute.SetEditable(true);
  attribute.BeSequential(true);
  attribute.Hide(true);
  attribute.VisibleInEditor(false);
  attribute.CanInherit(false);
  attribute.Changes(kChangeDisplay | kChangeStructure);
  // IsSet follows the current type, so changing the type from number to set is enough to turn it
  // on.
  attribute.SetType(Value::kSet);
  EXPECT_TRUE(attribute.IsEditable());
  EXPECT_TRUE(attribute.IsSequential());
  EXPECT_TRUE(attribute.IsHidden());
  EXPECT_FALSE(attribute.VisibleInEditor());
  EXPECT_FALSE(attribute.CanInherit());
  EXPECT_EQ(attribute.GetChangeFacets(), kChangeDisplay | kChangeStructure);
  EXPECT_TRUE(attribute.IsSet());
  // A basic attribute hands the text back untouched in both directions, with blanks and comma
  // kept.
  EXPECT_EQ(attribute.Reformat(" 1,000 "), " 1,000 ");
  EXPECT_EQ(attribute.Deformat(" 1,000 "), " 1,000 ");

  // The kinds have different classes and constructors, so each case holds a function that makes
  // one and returns it as the common base.
  struct Case {
    const char* kind;
    std::function<Attribute*()> make;
    bool editable;
    int type;
  };
  const Case kinds[] = {
      {"NullAttribute", [] { return new NullAttribute("N", nullptr); }, false, 0},
      {"NameAttribute", [] { return new NameAttribute("N", nullptr); }, true, 0},
      {"TextAttribute", [] { return new TextAttribute("N", nullptr); }, true, 0},
      {"PathAttribute", [] { return new PathAttribute("N", nullptr); }, false, 0},
      {"ParentAttribute", [] { return new ParentAttribute("N", nullptr); }, true, 0},
      {"PrototypeAttribute", [] { return new PrototypeAttribute("N", nullptr); }, true, 0},
      {"AliasAttribute", [] { return new AliasAttribute("N", nullptr); }, false, 4},
      {"AdornmentAttribute", [] { return new AdornmentAttribute("N", nullptr); }, false, 4},
      {"TimelineScaleColor2Attribute",
       [] { return new TimelineScaleColor2Attribute("N", nullptr); }, true, 1},
  };
  for (const Case& c : kinds) {
    // The definitions are made without a parent, so nothing else owns them and the test has to
    // delete them itself.
    std::unique_ptr<Attribute> made(c.make());
    EXPECT_EQ(made->IsEditable(), c.editable) << c.kind;
    EXPECT_EQ(made->GetType(), c.type) << c.kind;
  }
}

// Passing a parent to the constructor links the new definition below it and hands over ownership.
// That is why the raw results of new may be dropped here, while the parentless category is held by
// a unique_ptr.
TEST(AttributeTreeTest, ADefinitionOwnsItsSons) {
  auto category = std::make_unique<BasicAttribute>("Category", nullptr, false, 0);
  EXPECT_FALSE(category->IsAttributeCategory());
  auto* first = new BasicAttribute("First", category.get(), true, 0);
  new BasicAttribute("Second", category.get(), true, 0);
  new BasicAttribute("Grandson", first, true, 0);
  EXPECT_TRUE(category->IsAttributeCategory());
  EXPECT_EQ(category->Son(), first);
  // Descendants counts at every depth: two sons and one grandson make 3. ChildCount below counts
  // direct sons only.
  EXPECT_EQ(category->Descendants(), 3);
  // Deleting a son also unlinks it from its parent, so the category is left with one child and
  // Second moves up to be the first.
  delete first;
  EXPECT_EQ(category->ChildCount(), 1);
  EXPECT_EQ(category->Son()->Name(), "Second");
}

// Notes key their values with this order: byte order of the names, one key for
// two definitions of one name, null first.
TEST(AttributeTreeTest, ValuesAreKeyedInByteOrderOfTheNames) {
  // The list is itself in byte order: digits, capitals, the underscore, then small letters. The
  // entry at index 3, "AB", is used again below as the partner of a twin.
  const char* const names[] = {"", "9", "A", "AB", "Ab", "B", "_x", "a", "ab", "b"};
  std::vector<std::unique_ptr<BasicAttribute>> definitions;
  for (const char* name : names) {
    definitions.push_back(std::make_unique<BasicAttribute>(name, nullptr, true, 0));
  }
  const AttributeComparator before;
  for (const auto& a : definitions) {
    for (const auto& b : definitions) {
      // Every pair is tried both ways round, and each definition against itself, so the order is
      // checked to be strict as well as equal to the order of the name strings.
      EXPECT_EQ(before(a.get(), b.get()), a->Name() < b->Name()) << a->Name() << " " << b->Name();
    }
    EXPECT_TRUE(before(nullptr, a.get()));
    EXPECT_FALSE(before(a.get(), nullptr));
  }
  // Null must not come before itself, or the order would not be strict, as a sorted container
  // requires.
  EXPECT_FALSE(before(nullptr, nullptr));
  // Two separate definitions of one name rank neither before the other, so a sorted container
  // treats them as the same key.
  BasicAttribute twin("AB", nullptr, true, 0);
  EXPECT_FALSE(before(&twin, definitions[3].get()));
  EXPECT_FALSE(before(definitions[3].get(), &twin));
}

TEST(AttributeTreeTest, NameComparator) {
  BasicAttribute alpha("Alpha", nullptr, true, 0), beta("Beta", nullptr, true, 0),
      lower("alpha", nullptr, true, 0);
  AttributeNameComparator byName;
  EXPECT_TRUE(byName(&alpha, &beta));
  EXPECT_FALSE(byName(&beta, &alpha));
  EXPECT_FALSE(byName(&alpha, &alpha));
  // Capitals sort before small letters, so "Beta" comes before "alpha".
  EXPECT_TRUE(byName(&beta, &lower));
  EXPECT_EQ(byName.Compare(&alpha, &beta, 0, 0), -1);
  EXPECT_EQ(byName.Compare(&beta, &alpha, 0, 0), 1);
  EXPECT_EQ(byName.Compare(&alpha, &alpha, 0, 0), 0);
  // This comparator puts null last, the opposite of AttributeComparator, which puts it first. The
  // two cannot be swapped where null may occur.
  EXPECT_EQ(byName.Compare(nullptr, &alpha, 0, 0), 1);
  EXPECT_EQ(byName.Compare(&alpha, nullptr, 0, 0), -1);
}

TEST_F(AttributeTest, ABasicAttributeStoresValuesInTheNote) {
  Attribute* due = props().CreateBasicAttribute("Due", user_, true, Value::kNumber);
  due->SetDefault("7");
  due->Changes(kChangeDisplay);
  // ImmediateValue gives only what the note itself holds, so it is null here, while ValueFor falls
  // back to the default of 7. With no note at all the two behave the same way.
  EXPECT_EQ(due->ImmediateValue(meeting_), nullptr);
  EXPECT_EQ(TextOf(due->ValueFor(meeting_)), "7");
  EXPECT_EQ(TextOf(due->ValueFor(nullptr)), "7");
  EXPECT_EQ(due->ImmediateValue(nullptr), nullptr);

  due->Set(meeting_, Value::ForInt(12));
  EXPECT_EQ(TextOf(due->ImmediateValue(meeting_)), "12");
  EXPECT_EQ(TextOf(due->ValueFor(meeting_)), "12");
  EXPECT_EQ(TextOf(due->ValueFor(alpha_)), "7");
  // Setting the value tells exactly one notice for the note, carrying the facets given to Changes
  // above.
  EXPECT_EQ(Told(meeting_), std::vector<ChangeMask>{kChangeDisplay});

  due->Remove(meeting_);
  EXPECT_EQ(due->ImmediateValue(meeting_), nullptr);
  // Removing from no note is quietly accepted, but setting on no note throws.
  due->Remove(nullptr);
  EXPECT_THROW(due->Set(nullptr, Value::ForInt(3)), Failure);
}

// Writes to a read-only attribute are dropped without an error: nothing is stored, no notice is
// told, and ValueFor keeps giving the default.
TEST_F(AttributeTest, AReadOnlyAttributeLeavesTheNoteUnchanged) {
  Attribute* wordCount = props().GetAttribute("WordCount");
  wordCount->Set(meeting_, Value::ForInt(99));
  wordCount->Set(meeting_, Value::ForDouble(1.5));
  wordCount->Remove(meeting_);
  EXPECT_EQ(wordCount->ImmediateValue(meeting_), nullptr);
  EXPECT_EQ(TextOf(wordCount->ValueFor(meeting_)), "0");
  EXPECT_TRUE(Told(meeting_).empty());

  // Looking up an unknown name gives a sentinel definition rather than null. Callers can go on
  // using it, since it stores nothing, and must ask IsValid to tell it from a real one.
  Attribute* sentinel = props().GetAttribute("NoSuchAttribute");
  EXPECT_FALSE(sentinel->IsValid());
  sentinel->Set(meeting_, Value::ForInt(1));
  EXPECT_EQ(sentinel->ImmediateValue(meeting_), nullptr);
}

TEST_F(AttributeTest, SequentialNumbersGoInDocumentOrder) {
  // Made before the numbering, so that only the calls below number them.
  std::unique_ptr<Node> high = world_.model.MakeNode(), next = world_.model.MakeNode();
  Attribute* number = props().CreateBasicAttribute("Number", user_, true, Value::kNumber);
  number->BeSequential(true);
  // Numbers the outline from the top down, each note before its children, and skips the root. The
  // default doubles as the counter: it ends at 4, the last number given.
  number->Initialize(&world_.model);
  EXPECT_EQ(TextOf(number->ValueFor(projects_)), "1");
  EXPECT_EQ(TextOf(number->ValueFor(alpha_)), "2");
  EXPECT_EQ(TextOf(number->ValueFor(meeting_)), "3");
  EXPECT_EQ(TextOf(number->ValueFor(archive_)), "4");
  EXPECT_EQ(number->GetDefaultValueAsString(), "4");
  // The root has no number of its own, so this 4 is the default read as a fallback, not a number
  // given to it.
  EXPECT_EQ(TextOf(number->ValueFor(root_)), "4");

  // A note above the counter keeps its number and does not move the counter.
  number->Set(high.get(), Value::ForInt(10));
  number->NewlyCreated(high.get());
  EXPECT_EQ(TextOf(number->ValueFor(high.get())), "10");
  EXPECT_EQ(number->GetDefaultValueAsString(), "4");
  // The counter was left at 4 by the note holding 10, so the next note gets 4 + 1 = 5.
  number->NewlyCreated(next.get());
  EXPECT_EQ(TextOf(number->ValueFor(next.get())), "5");

  // Numbering again gives the notes below the counter new numbers.
  number->SetDefault("0");
  // With the counter back at 0, Alpha's 0 is not above it, so Alpha is numbered anew and gets 0 +
  // 1 = 1.
  number->Set(alpha_, Value::ForInt(0));
  number->InitializeSequentialValue(alpha_);
  EXPECT_EQ(TextOf(number->ValueFor(alpha_)), "1");

  AliasNode& alias = world_.MakeAlias(*meeting_);
  number->NewlyCreated(&alias);
  number->InitializeSequentialValue(&alias);
  // The alias reads its original's number and keeps none of its own.
  EXPECT_EQ(alias.Properties().count(number), 0u);
  // Compares pointers: the alias hands out the very value that its original holds.
  EXPECT_EQ(number->ImmediateValue(&alias), number->ImmediateValue(meeting_));
}

// Numbering needs both a number type and the sequential flag. Plain lacks the flag and Label lacks
// the type, so neither leaves a value in the note.
TEST_F(AttributeTest, OnlySequentialNumbersAreNumbered) {
  Attribute* plain = props().CreateBasicAttribute("Plain", user_, true, Value::kNumber);
  Attribute* text = props().CreateBasicAttribute("Label", user_, true, Value::kText);
  text->BeSequential(true);
  plain->Initialize(&world_.model);
  text->Initialize(&world_.model);
  plain->NewlyCreated(meeting_);
  EXPECT_EQ(plain->ImmediateValue(meeting_), nullptr);
  EXPECT_EQ(text->ImmediateValue(meeting_), nullptr);
}

TEST_F(AttributeTest, NewNotesGetTheirOwnDateFromADateDefault) {
  // The clock is held at 10:30 on 5 March 2009, so that the relative default "today" has a known
  // result below.
  FakeClockScope clock(STime(3, 5, 2009).SetTime(10, 30));
  Attribute* never = props().CreateBasicAttribute("Never", user_, true, Value::kDate);
  Attribute* due = props().CreateBasicAttribute("Due", user_, true, Value::kDate);
  Attribute* today = props().CreateBasicAttribute("Today", user_, true, Value::kDate);
  due->SetDefault("2009-03-05T14:07:00-05:00");
  today->SetDefault("\"today\"");

  std::unique_ptr<Node> made = world_.model.MakeNode();
  Node& note = *made;
  // The alias belongs to Archive, which holds no Due of its own. An alias of Meeting would show
  // the date that is set on Meeting below.
  AliasNode& alias = world_.MakeAlias(*archive_);
  Node& owner = *meeting_;
  due->Set(&owner, Value::ForDate(STime(1, 1, 2001)));
  for (Node* made : {&note, static_cast<Node*>(&alias), &owner}) {
    for (Attribute* attribute : {never, due, today}) attribute->NewlyCreated(made);
  }
  // A default of never leaves nothing in the note, so the note goes on reading the default.
  EXPECT_EQ(never->ImmediateValue(&note), nullptr);
  ASSERT_NE(due->ImmediateValue(&note), nullptr);
  // The note gets a value object of its own, not a pointer to the definition's default, though
  // both stand for the same moment.
  EXPECT_NE(due->ImmediateValue(&note), due->GetTheDefaultValue());
  EXPECT_EQ(due->ImmediateValue(&note)->AsXML(), "2009-03-05T14:07:00-05:00");
  // A relative default is fixed into each note when it is made.
  EXPECT_EQ(today->ImmediateValue(&note)->AsString(), STime(3, 5, 2009).SetTime(10, 30).AsString());
  EXPECT_EQ(due->ImmediateValue(&alias), nullptr);
  // A date already present wins over the default when the note is announced as newly created.
  EXPECT_EQ(due->ImmediateValue(&owner)->AsTime(), STime(1, 1, 2001));
  EXPECT_THROW(due->NewlyCreated(nullptr), Failure);
}

// An adornment ignores the default of true and reads false until it has a value of its own. A
// default asked for without a note also reads false.
TEST_F(AttributeTest, AdornmentsHaveNoShadowByDefault) {
  Attribute* shadow = props().GetAttribute("Shadow");
  shadow->SetDefaultBoolean(true);
  Adornment& adornment = world_.MakeAdornment("Adornment");
  EXPECT_EQ(TextOf(shadow->ValueFor(&adornment)), "false");
  EXPECT_EQ(TextOf(shadow->ValueFor(meeting_)), "true");
  EXPECT_EQ(TextOf(shadow->GetDefaultValue(nullptr)), "false");
  shadow->Set(&adornment, Value::ForBoolean(true));
  EXPECT_EQ(TextOf(shadow->ValueFor(&adornment)), "true");
}

// The kind number alone decides which preference is read; every attribute here has the same name.
// Two kinds may share one preference, as 3 and 24 both give #ff0000.
TEST_F(AttributeTest, PreferenceDefaultsFollowThePreferences) {
  FakeDocumentPrefs& prefs = world_.services.prefs;
  prefs.values = {{"Creator", "ann"},
                  {"MapFont", "Helvetica"},
                  {"MapBackgroundColor", "#ff0000"},
                  {"MapBackgroundColor2", "#00ff00"},
                  {"ShowTitle", "true"},
                  {"ExportTemplatePath", "Long[ 3 ]"},
                  {"TextFont", "Rect[ 1 2 3 4]"},
                  {"LeftMargin", "12"},
                  {"ShowSidebar", "false"},
                  {"MapBackgroundPattern", "dots"}};
  struct Case {
    int kind;
    int type;
    const char* asString;
  };
  const Case cases[] = {
      {1, 0, "ann"},
      {2, 0, "Helvetica"},
      {3, 1, "#ff0000"},
      {24, 1, "#ff0000"},
      {25, 1, "#00ff00"},
      {4, 0, ""},
      {5, 4, "true"},
      {6, 0, "3"},
      {9, 0, ".html"},
      {14, 2, "0"},
      {15, 2, "12"},
      {16, 2, "0"},
      {17, 4, "false"},
      {18, 0, "Rect[ 1 2 3 4]"},
      {19, 2, "12"},
      {20, 2, "1.25"},
      {21, 100, "Rect[ 50 50 350 250]"},
      {22, 0, ""},
      {26, 0, "dots"},
      {0, 0, "stored"},
      {99, 0, "stored"},
  };
  for (const Case& c : cases) {
    PreferenceAttribute attribute("Pref", nullptr, c.kind, true, c.type);
    // The qualified call reaches the base class's setter, because a preference attribute ignores
    // defaults set through its own. The stored text then shows up for the kinds that read no
    // preference, such as 0 and 99.
    attribute.BasicAttribute::SetDefault(Value::ForString("stored"));
    EXPECT_EQ(TextOf(attribute.ValueFor(meeting_)), c.asString) << c.kind;
    EXPECT_EQ(attribute.GetKind(), c.kind);
    EXPECT_TRUE(attribute.IsPreferenceAttribute());
  }
  PreferenceAttribute textAlign("TextAlign", nullptr, 22, true, 0);
  // Only 1 and -1 have a name here; other numbers give the empty text. The same attribute is read
  // after each change, so the preference has to be looked up anew every time.
  for (auto [justification, text] : {std::pair{1, "center"}, {-1, "right"}, {0, ""}, {2, ""}}) {
    prefs.justification = justification;
    EXPECT_EQ(TextOf(textAlign.ValueFor(meeting_)), text) << justification;
  }
  PreferenceAttribute colour("TextColor", nullptr, 7, true, 1);
  prefs.values["TextColor"] = "#102030";
  EXPECT_EQ(colour.GetDefaultValueAsXML(&world_.model), "#102030");
  EXPECT_EQ(colour.GetDefaultValueAsXML(nullptr), "#102030");
}

TEST_F(AttributeTest, APreferenceDefaultIsKeptWhileThePreferenceStaysTheSame) {
  // A preference of the creator's kind under a name the notes hold no value of
  // (each note of the program keeps its "Creator").
  PreferenceAttribute creator("Author", nullptr, 1, true, 0);
  world_.services.prefs.values["Creator"] = "ann";
  // While the preference is unchanged, each reader gets the same value object, and that object
  // also becomes the stored default. A changed preference gives a new text on the next read.
  const Value* first = creator.ValueFor(meeting_);
  EXPECT_EQ(creator.ValueFor(alpha_), first);
  EXPECT_EQ(creator.GetTheDefaultValue(), first);
  world_.services.prefs.values["Creator"] = "bob";
  EXPECT_EQ(TextOf(creator.ValueFor(meeting_)), "bob");

  // Setting a default is ignored: the preferences decide.
  creator.SetDefault("carl");
  EXPECT_EQ(TextOf(creator.ValueFor(meeting_)), "bob");
  // A note of its own keeps its value.
  creator.Set(meeting_, Value::ForString("dora"));
  EXPECT_EQ(TextOf(creator.ValueFor(meeting_)), "dora");
  // Without a note: the empty text; a note without a document: the stored default.
  EXPECT_EQ(creator.GetDefaultValue(static_cast<const Node*>(nullptr)), Value::NullStringValue());
  // This note has no document to read preferences from, so it gets what the last successful lookup
  // stored: "bob", not the ignored "carl" and not Meeting's own "dora".
  LooseNote loose;
  EXPECT_EQ(TextOf(creator.ValueFor(&loose)), "bob");

  // ShowTitle is not among the preferences in this test, and a missing flag reads as the shared
  // false.
  PreferenceAttribute flag("ShowTitle", nullptr, 5, true, Value::kBoolean);
  const Value* shared = flag.ValueFor(meeting_);
  EXPECT_EQ(shared, Value::False());
  EXPECT_EQ(flag.ValueFor(meeting_), shared);
}

TEST_F(AttributeTest, TheNameOfAnAliasIsItsOriginals) {
  Attribute* name = props().GetAttribute("Name");
  AliasNode& alias = world_.MakeAlias(*meeting_);
  // Writing through the alias lands in the original, and the alias keeps no entry. Removing
  // through the alias likewise clears the original's name.
  name->Set(&alias, Value::ForString("Meeting notes"));
  EXPECT_EQ(TextOf(name->ImmediateValue(meeting_)), "Meeting notes");
  EXPECT_EQ(alias.Properties().count(name), 0u);
  EXPECT_EQ(TextOf(name->ValueFor(&alias)), "Meeting notes");
  name->Remove(&alias);
  EXPECT_EQ(name->ImmediateValue(meeting_), nullptr);
}

// The value lives in the note's text itself: a number is written as its text form, removing leaves
// an empty text, and asking without a note gives the empty text.
TEST_F(AttributeTest, TheTextAttributeReadsAndWritesTheText) {
  Attribute* text = props().GetAttribute("Text");
  meeting_->SetText("Agenda");
  EXPECT_EQ(TextOf(text->ValueFor(meeting_)), "Agenda");
  text->Set(meeting_, Value::ForInt(42));
  EXPECT_EQ(meeting_->GetText(), "42");
  EXPECT_EQ(TextOf(text->ValueFor(meeting_)), "42");
  text->Remove(meeting_);
  EXPECT_EQ(meeting_->GetText(), "");
  EXPECT_EQ(TextOf(text->ValueFor(nullptr)), "");
  text->Changed();
}

// Both texts are worked out from the note's place in the outline. The root adds nothing to a path,
// and a container ends in a slash, so a note at the top level has the container "/" and the root
// itself has an empty one.
TEST_F(AttributeTest, PathAndContainerAreReadFromTheOutline) {
  PathAttribute path("Path", nullptr);
  Attribute* container = props().GetAttribute("Container");
  EXPECT_EQ(TextOf(path.ValueFor(meeting_)), "/Projects/Alpha/Meeting");
  EXPECT_EQ(TextOf(path.ValueFor(projects_)), "/Projects");
  EXPECT_EQ(TextOf(path.ValueFor(root_)), "");
  EXPECT_EQ(TextOf(container->ValueFor(meeting_)), "/Projects/Alpha/");
  // The container is computed rather than stored, so even ImmediateValue gives a text although
  // nothing was ever set.
  EXPECT_EQ(TextOf(container->ImmediateValue(meeting_)), "/Projects/Alpha/");
  EXPECT_EQ(TextOf(container->ValueFor(projects_)), "/");
  EXPECT_EQ(TextOf(container->ValueFor(root_)), "");
  EXPECT_EQ(TextOf(container->ValueFor(nullptr)), "");
}

TEST_F(AttributeTest, RemovingTheContainerMovesTheNoteToTheTopLevel) {
  Attribute* container = props().GetAttribute("Container");
  // A note cannot be without a container, so removing it means moving the note to the end of the
  // root's children.
  container->Remove(meeting_);
  EXPECT_EQ(meeting_->Father(), root_);
  EXPECT_EQ(root_->YoungestSon(), meeting_);
  EXPECT_EQ(alpha_->ChildCount(), 0);
}

TEST_F(AttributeTest, SettingTheContainerMovesTheNote) {
  FakeEditingActions& editing = *world_.editing;
  Attribute* container = props().GetAttribute("Container");
  container->Set(meeting_, Value::ForString("/Archive/2009"));
  // Archive exists, so only the missing last part of the path is created, through the editing
  // actions and with no sibling before it.
  ASSERT_EQ(editing.edits, std::vector<std::string>{"CreateNode 2009 under Archive after none"});
  Node* made = archive_->Son();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->Name(), "2009");
  EXPECT_EQ(meeting_->Father(), made);
  EXPECT_EQ(Told(alpha_), std::vector<ChangeMask>{kChangeStructure});
  // Creating the new container may tell notices of its own, so only the last one is compared, and
  // the list must be non-empty before back() is called.
  ASSERT_FALSE(Told(made).empty());
  EXPECT_EQ(Told(made).back(), kChangeStructure);
  EXPECT_EQ(TextOf(container->ValueFor(meeting_)), "/Archive/2009/");

  // To the end of an existing container.
  container->Set(alpha_, Value::ForString("/Archive"));
  EXPECT_EQ(alpha_->Father(), archive_);
  EXPECT_EQ(archive_->YoungestSon(), alpha_);
  // To the top level.
  container->Set(alpha_, Value::ForString(""));
  EXPECT_EQ(alpha_->Father(), root_);
  EXPECT_EQ(root_->YoungestSon(), alpha_);
  EXPECT_THROW(container->Set(nullptr, Value::ForString("")), Failure);
  // A null value throws, unlike the empty text above, which names the top level.
  EXPECT_THROW(container->Set(alpha_, nullptr), Failure);
}

// A refused move is silent: no exception, the same father and no notice. That also holds when the
// target is the present container, which would otherwise move the note to the end of its siblings.
TEST_F(AttributeTest, ANoteStaysWhereItCannotGo) {
  Attribute* container = props().GetAttribute("Container");
  struct Case {
    const char* what;
    Node* note;
    const char* designator;
  };
  // An agent takes no children.
  world_.MakeAgent("Watch");
  const Case cases[] = {
      {"its own container", meeting_, "/Projects/Alpha"},
      {"a note inside it", projects_, "/Projects/Alpha/Meeting"},
      {"itself", alpha_, "/Projects/Alpha"},
      {"a note that takes no children", meeting_, "/Watch"},
      {"below a note that takes no children", meeting_, "/Watch/Box"},
  };
  for (const Case& c : cases) {
    Node* father = c.note->Father();
    // The notices are dropped before each case, so the check below sees only those of this one
    // call.
    Forget();
    container->Set(c.note, Value::ForString(c.designator));
    EXPECT_EQ(c.note->Father(), father) << c.what;
    EXPECT_TRUE(Told(c.note).empty()) << c.what;
  }
}

TEST_F(AttributeTest, ThePrototypeIsSetByName) {
  Attribute* prototype = props().GetAttribute("Prototype");
  AliasNode& alias = world_.MakeAlias(*meeting_);
  EXPECT_EQ(TextOf(prototype->ValueFor(meeting_)), "");
  prototype->Set(meeting_, Value::ForString("Archive"));
  EXPECT_EQ(meeting_->GetPrototype(), archive_);
  EXPECT_EQ(TextOf(prototype->ValueFor(meeting_)), "Archive");
  // The alias has no prototype of its own and reads its original's.
  EXPECT_EQ(TextOf(prototype->ImmediateValue(&alias)), "Archive");

  // Once hidden, Archive can no longer be found by name, so setting it on Alpha has the same
  // result as an unknown name: no prototype.
  world_.Hide(*archive_);
  prototype->Set(meeting_, Value::ForString("Projects"));
  prototype->Set(alpha_, Value::ForString("Archive"));
  EXPECT_EQ(alpha_->GetPrototype(), nullptr);
  prototype->Set(alpha_, Value::ForString("Nobody"));
  EXPECT_EQ(alpha_->GetPrototype(), nullptr);
  EXPECT_EQ(meeting_->GetPrototype(), projects_);

  prototype->Set(meeting_, Value::ForString(""));
  EXPECT_EQ(meeting_->GetPrototype(), nullptr);
  // Sets the prototype directly on the note, to show that Remove clears it however it came about.
  meeting_->SetPrototype(projects_, false);
  ASSERT_EQ(meeting_->GetPrototype(), projects_);
  prototype->Remove(meeting_);
  EXPECT_EQ(meeting_->GetPrototype(), nullptr);
  EXPECT_THROW(prototype->Set(nullptr, Value::ForString("Archive")), Failure);
  EXPECT_THROW(prototype->Set(meeting_, nullptr), Failure);
}

TEST_F(AttributeTest, ThePrototypeIsTheOriginalOfTheNamedNote) {
  Attribute* prototype = props().GetAttribute("Prototype");
  // An alias first in the outline goes by the same name.
  AliasNode* shortcut = AliasNode::CreateFor(archive_, root_, nullptr, 0, 0, false);
  // The alias must come before the real Archive in the outline. Otherwise the lookup by name could
  // meet the original first and the test would prove nothing.
  ASSERT_EQ(root_->Son(), shortcut);
  prototype->Set(meeting_, Value::ForString("Archive"));
  EXPECT_EQ(meeting_->GetPrototype(), archive_);
}

// The answers are the shared true and false constants, so they can be compared by pointer, and no
// note counts as neither kind.
TEST_F(AttributeTest, KindsReadAsBooleans) {
  AliasAttribute isAlias("IsAlias", nullptr);
  AdornmentAttribute isAdornment("IsAdornment", nullptr);
  AliasNode& alias = world_.MakeAlias(*meeting_);
  Adornment& adornment = world_.MakeAdornment("Adornment");
  EXPECT_EQ(isAlias.ValueFor(&alias), Value::True());
  EXPECT_EQ(isAlias.ValueFor(&adornment), Value::False());
  EXPECT_EQ(isAlias.ValueFor(nullptr), Value::False());
  EXPECT_EQ(isAdornment.ValueFor(&adornment), Value::True());
  EXPECT_EQ(isAdornment.ValueFor(&alias), Value::False());
  EXPECT_EQ(isAdornment.ValueFor(nullptr), Value::False());
}

TEST_F(AttributeTest, TheSecondTimelineColourFallsBackToTheMapBackground) {
  world_.services.prefs.values["MapBackgroundColor"] = "#102030";
  Attribute* colour = props().GetAttribute("TimelineScaleColor2");
  EXPECT_EQ(TextOf(colour->ValueFor(meeting_)), "#102030");
  // Without a note there is no document whose map background could be read, so a fixed black is
  // given.
  EXPECT_EQ(TextOf(colour->ValueFor(nullptr)), "#000000");
  colour->Set(meeting_, Value::ForColor("red"));
  EXPECT_EQ(TextOf(colour->ValueFor(meeting_)), "red");
}

TEST_F(AttributeTest, UserAttributesLieBelowUser) {
  Attribute* mine = props().CreateBasicAttribute("Mine", "User", true, 0);
  Attribute* map = props().CreateBasicAttribute("Map", system_, false, 0);
  Attribute* xpos = props().CreateBasicAttribute("Xpos", map, true, 2);
  // An unknown category name is no error: the new definition ends up below the sentinel and so is
  // no user attribute.
  Attribute* stray = props().CreateBasicAttribute("Stray", "NoSuchCategory", true, 0);
  struct Case {
    const char* what;
    const Attribute* attribute;
    bool isUser;
  };
  const Case cases[] = {
      {"User", user_, true},
      {"below User", mine, true},
      {"root", props().Root(), false},
      {"System", system_, false},
      {"below System", xpos, false},
      {"sentinel", props().GetAttribute("NoSuchAttribute"), false},
      {"below the sentinel", stray, false},
  };
  // User itself counts as a user attribute along with what lies below it. Xpos sits two levels
  // below System, so the answer must hold at that depth as well.
  for (const Case& c : cases) EXPECT_EQ(c.attribute->IsUserAttribute(), c.isUser) << c.what;
}
