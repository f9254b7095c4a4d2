// Attribute values of real notes: lookup by name, reading through prototypes,
// setting and removing with their change notices, keywords, copying values and
// what the document file must hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/attributes/BasicAttribute.h"
#include "model/attributes/Props.h"
#include "model/links/LinkManager.h"
#include "model/links/LinkRecord.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "model/notes/Node.h"
#include "model/values/LongValue.h"
#include "model/values/Value.h"
#include "support/NoteWorld.h"

namespace {

// The user attributes these tests read.
void DefineTestAttributes(NoteWorld& world) {
  world.Define("Budget", Value::kNumber);
  world.Define("Summary", Value::kText);
  world.Define("Tags", Value::kSet);
}

// A note of the program last under the root.
CNode* AddNote(NoteWorld& world, const std::string& name) {
  return &world.Make(name);
}

// Makes `prototype` the note's prototype as a document read from a file does:
// by its prototype link alone, so that nothing stops a cycle.
void LinkPrototype(NoteWorld& world, Node* prototype, Node* note) {
  // The link runs from the prototype, as source, to the note that inherits, as dest. Swapping the
  // two ends would make the prototype read from the note instead.
  LinkRecord record;
  record.source = prototype;
  record.dest = note;
  record.name = "prototype";
  world.model.Links()->Add(world.model.CreateLink(record));
}

// A chain of prototypes: each note's prototype is the one before it.
std::vector<CNode*> Chain(NoteWorld& world, int length) {
  // The first note gets no prototype, so values flow down from n0. With length 4, n3 reads through
  // n2 and n1 to n0. The notes stay in creation order, so chain[i - 1] is the direct prototype of
  // chain[i].
  std::vector<CNode*> chain;
  for (int i = 0; i < length; ++i) {
    chain.push_back(AddNote(world, "n" + std::to_string(i)));
    if (i > 0) chain[i]->SetPrototype(chain[i - 1], false);
  }
  return chain;
}

// Returns a copy of the entry, key and value pointer together. The note must hold an entry of its
// own for the attribute, because the result of find is dereferenced without a check; an inherited
// or default value is not enough.
Node::Property EntryOf(const Node& note, const Attribute* attribute) {
  return *note.Properties().find(attribute);
}

// The keys of the note's values, which must be strictly in name order for the
// note to find them.
std::vector<std::string> KeysOf(const Node& note) {
  // The names come out in the map's own iteration order and are not sorted here, so a test can see
  // whether that order is still right.
  std::vector<std::string> names;
  for (const auto& [attribute, value] : note.Properties()) names.push_back(attribute->Name());
  return names;
}

}  // namespace

TEST(NodeAttributesTest, LookupByName) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  // A leading "$" is dropped in lookup: both spellings give the same attribute and the very same
  // value object, not just equal ones.
  EXPECT_EQ(note->GetAttribute("$Name"), note->GetAttribute("Name"));
  EXPECT_EQ(note->Get("$Name"), note->Get("Name"));
  EXPECT_EQ(note->GetString("$Name"), "note");

  // An unknown name yields the registry's sentinel, not null, so callers test IsValid() instead of
  // the pointer. Reading text through such a name gives an empty string.
  const Attribute* unknown = note->GetAttribute("Nonesuch");
  EXPECT_EQ(unknown, world.model.Attributes()->Sentinel());
  EXPECT_FALSE(unknown->IsValid());
  EXPECT_FALSE(note->HasAttribute("Nonesuch"));
  EXPECT_FALSE(note->HasAttribute("System"));
  EXPECT_TRUE(note->HasAttribute("Xpos"));
  EXPECT_EQ(note->GetString("Nonesuch"), "");

  // If Create returns normally, FAIL() records the failure and leaves the test; only a Failure
  // carrying the assertion code passes.
  try {
    Node::Create(nullptr);
    FAIL() << "a note needs its document's registry";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

// Which setter is used decides whether an unknown name becomes an attribute. Handing over a Value
// object defines one under "Quennscape", with any "$" left out of the registered name, while the
// text and double setters leave the registry as it was.
TEST(NodeAttributesTest, AValueUnderAnUnknownNameMakesTheAttributeButTextDoesNot) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  note->Set("Cost", Value::ForDouble(2.5));
  const Attribute* cost = world.Get("Cost");
  ASSERT_TRUE(cost->IsValid());
  EXPECT_EQ(cost->Father(), world.Get("Quennscape"));
  EXPECT_EQ(note->GetDouble("Cost"), 2.5);

  note->Set("$Weight", Value::ForInt(3));
  EXPECT_TRUE(world.Get("Weight")->IsValid());

  note->Set("Price", std::string("Long[ 5 ]"));
  EXPECT_FALSE(world.Get("Price")->IsValid());
  note->SetDouble("Size", 4);
  EXPECT_FALSE(world.Get("Size")->IsValid());
  // Unlike the text and double setters, the boolean one keeps its value under an undefined name,
  // since it can be read back at once.
  note->SetBoolean("Flag", true);
  EXPECT_TRUE(note->GetBoolean("Flag"));

  // Budget is defined as a number, so the text is parsed as a typed value: "Long[ 5 ]" reads back
  // as 5. The same text under the undefined Price above created nothing.
  note->Set("Budget", std::string("Long[ 5 ]"));
  EXPECT_EQ(note->GetLong("Budget"), 5);
  try {
    note->Set(static_cast<const Attribute*>(nullptr), std::string("text"));
    FAIL() << "a text needs an attribute";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  // A null attribute is refused for text but tolerated for a Value; this call passes simply by not
  // throwing.
  note->Set(static_cast<const Attribute*>(nullptr), Value::ForInt(3));
}

// The nearest holder up the chain wins. The child is n3, so it looks at itself, then n2, n1 and
// n0, and takes the attribute's default only when none of them holds a value.
TEST(NodeAttributesTest, AChangeInAMiddlePrototypeIsSeenByTheChild) {
  NoteWorld world;
  DefineTestAttributes(world);
  const std::vector<CNode*> chain = Chain(world, 4);
  CNode* child = chain[3];
  const Attribute* budget = world.Get("Budget");
  EXPECT_EQ(child->GetDouble("Budget"), 0);
  EXPECT_TRUE(child->UsesDefault(budget));

  chain[0]->SetDouble("Budget", 10);
  EXPECT_EQ(child->GetDouble("Budget"), 10);
  // An inherited value counts neither as the default nor as the child's own, so UsesDefault and
  // HasImmediate are both false here.
  EXPECT_FALSE(child->UsesDefault(budget));
  EXPECT_FALSE(child->HasImmediate(budget));

  chain[1]->SetDouble("Budget", 20);
  EXPECT_EQ(child->GetDouble("Budget"), 20);
  EXPECT_EQ(chain[2]->GetDouble("Budget"), 20);
  EXPECT_EQ(chain[0]->GetDouble("Budget"), 10);
  // Both sides are pointers: inheriting hands out the value object held by n1, not a copy of it.
  EXPECT_EQ(child->InheritFromPrototype(budget), chain[1]->DoGetImmediate(budget));

  child->SetDouble("Budget", 30);
  EXPECT_EQ(child->GetDouble("Budget"), 30);
  // Removing the child's 30 uncovers n1's 20 again. The entry must leave the map altogether,
  // because a null left behind would still be counted on the next lines.
  child->Remove("Budget");
  EXPECT_FALSE(child->HasImmediate("Budget"));
  EXPECT_EQ(child->Properties().count(budget), 0u);
  EXPECT_EQ(child->GetDouble("Budget"), 20);

  // Taking the values away from the middle upwards uncovers each older layer in turn: 20 gives way
  // to 10, and 10 to the default 0.
  chain[1]->Remove(budget);
  EXPECT_EQ(child->GetDouble("Budget"), 10);
  chain[0]->Remove(budget);
  EXPECT_EQ(child->GetDouble("Budget"), 0);
  EXPECT_TRUE(child->UsesDefault("Budget"));
}

TEST(NodeAttributesTest, TwoDefinitionsOfOneNameAreOneKey) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  Attribute* first = world.Get("Budget");
  note->SetDouble("Budget", 12.5);
  // The entry count is kept so that writing through the second definition can be shown to replace
  // the value rather than add an entry beside it.
  const std::size_t entries = note->Properties().size();

  // A second definition of the name takes over the registry's entry.
  Attribute* second =
      world.model.Attributes()->AddAttribute(new BasicAttribute("Budget", first->Father(), true, 2));
  // The remaining checks mean nothing unless the registry now answers with the second definition,
  // hence an assertion that stops the test.
  ASSERT_EQ(world.Get("Budget"), second);
  EXPECT_EQ(note->GetDouble("Budget"), 12.5);
  EXPECT_TRUE(note->HasImmediate(second));

  // Entries are matched by attribute name, not by the attribute's address. This write therefore
  // replaces the 12.5 stored through the first definition, and the removal through the first takes
  // away the 3 stored through the second.
  note->Set(second, Value::ForDouble(3));
  EXPECT_EQ(note->Properties().size(), entries);
  EXPECT_EQ(note->DoGetImmediate(first), note->DoGetImmediate(second));
  EXPECT_EQ(note->GetDouble("Budget"), 3);
  note->Remove(first);
  EXPECT_FALSE(note->HasImmediate(second));
}

// A note answers for a name it holds no value of from a summary of its names;
// names that look alike to the summary (one length, one first and last byte)
// are still told apart, before and after values come and go.
TEST(NodeAttributesTest, NamesThatLookAlikeAreToldApartAsValuesComeAndGo) {
  NoteWorld world;
  // The three names share length 3, first byte A and last byte b, differing only in the middle, so
  // a summary built from those features cannot separate them.
  for (const char* name : {"Axb", "Ayb", "Azb"}) world.Define(name, Value::kText);
  Node* note = &world.MakePlain("note");
  struct Step {
    const char* set;
    const char* removed;
    // The immediate values of Axb, Ayb and Azb after the step ("-": none).
    std::vector<std::string> held;
  };
  // The steps build on each other. The fourth sets Ayb before removing Azb, so the note goes from
  // holding Azb alone, through both, to Ayb alone; removing one look-alike must not hide the
  // other.
  const Step steps[] = {
      {"Axb", nullptr, {"Axb", "-", "-"}},
      {"Azb", nullptr, {"Axb", "-", "Azb"}},
      {nullptr, "Axb", {"-", "-", "Azb"}},
      {"Ayb", "Azb", {"-", "Ayb", "-"}},
      {nullptr, "Ayb", {"-", "-", "-"}},
  };
  for (const Step& step : steps) {
    // Each value is its own attribute's name, so a lookup that lands on the wrong look-alike shows
    // up as the wrong text.
    if (step.set != nullptr) note->Set(step.set, step.set);
    if (step.removed != nullptr) note->Remove(step.removed);
    const char* names[] = {"Axb", "Ayb", "Azb"};
    for (int i = 0; i < 3; ++i) {
      const bool held = step.held[i] != "-";
      EXPECT_EQ(note->HasImmediate(names[i]), held) << names[i];
      if (held) {
        EXPECT_EQ(note->GetString(names[i]), step.held[i]) << names[i];
      }
    }
  }
}

TEST(NodeAttributesTest, RenamingADefinitionCarriesItsValues) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* a = &world.MakePlain("a");
  Node* b = &world.MakePlain("b");
  Attribute* budget = world.Get("Budget");
  a->SetDouble("Budget", 7);
  b->SetDouble("Budget", 8);
  b->Set("Summary", "kept");

  // The new name sorts elsewhere: Budget stood before Summary, Zebra comes after it. Every note
  // holding the value must have its entry moved, or searches by name order would miss it.
  world.model.RenameAttribute(budget, "Zebra");
  EXPECT_EQ(world.Get("Zebra"), budget);
  EXPECT_EQ(a->GetDouble("Zebra"), 7);
  EXPECT_EQ(b->GetDouble("Zebra"), 8);
  EXPECT_EQ(b->GetString("Summary"), "kept");
  EXPECT_EQ(a->Name(), "a");
  for (const Node* note : {a, b}) {
    const std::vector<std::string> keys = KeysOf(*note);
    // Using greater_equal finds the first neighbour pair whose left name is not strictly smaller,
    // which catches duplicate keys as well as misplaced ones.
    EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end())
        << "keys out of order after the rename";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Budget"), 0);
  }

  // Onto a name another definition holds: refused, since the other's values
  // would be lost; both keep their own.
  world.model.Attributes()->CreateBasicAttribute("Cost", "User", true, Value::kNumber);
  b->SetDouble("Cost", 1);
  // The refusal is silent: no Failure is thrown, and the definition keeps the name Zebra. Note b
  // holds values under both names, so a merge would have cost it either the 1 or the 8.
  world.model.RenameAttribute(budget, "Cost");
  EXPECT_EQ(budget->Name(), "Zebra");
  EXPECT_EQ(b->GetDouble("Cost"), 1);
  EXPECT_EQ(b->GetDouble("Zebra"), 8);
  EXPECT_EQ(a->GetDouble("Zebra"), 7);
  const std::vector<std::string> keys = KeysOf(*b);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Cost"), 1);
}

TEST(NodeAttributesTest, AnAttributeThatCannotInheritIsNeverReadFromAPrototype) {
  NoteWorld world;
  DefineTestAttributes(world);
  const std::vector<CNode*> chain = Chain(world, 2);
  // ID is an attribute that does not inherit, so the 77 stays with the prototype. The calls below
  // show that null also answers for a null attribute and an unknown name, which lets callers treat
  // all three as "nothing inherited".
  chain[0]->SetUnsigned("ID", 77);
  EXPECT_NE(chain[1]->GetUnsignedLong("ID"), 77u);
  EXPECT_EQ(chain[1]->InheritFromPrototype("ID"), nullptr);
  EXPECT_EQ(chain[1]->InheritFromPrototype(static_cast<const Attribute*>(nullptr)), nullptr);
  EXPECT_EQ(chain[1]->InheritFromPrototype("Nonesuch"), nullptr);
}

TEST(NodeAttributesTest, APrototypeCycleEndsTheReading) {
  NoteWorld world;
  DefineTestAttributes(world);
  CNode* a = AddNote(world, "a");
  CNode* b = AddNote(world, "b");
  CNode* c = AddNote(world, "c");
  // These links make a and b each other's prototype, while c enters the loop from outside: c, a,
  // b, then a again. Checking only for a return to the starting note would never stop c, since the
  // walk does not come back to it.
  LinkPrototype(world, b, a);
  LinkPrototype(world, a, b);
  LinkPrototype(world, a, c);
  EXPECT_EQ(a->GetDouble("Budget"), 0);
  EXPECT_EQ(c->GetDouble("Budget"), 0);
  EXPECT_TRUE(c->UsesDefault("Budget"));

  // The loop must not cut the search short either: a finds the 5 one step away, and c finds it two
  // steps away through a.
  b->SetDouble("Budget", 5);
  EXPECT_EQ(a->GetDouble("Budget"), 5);
  EXPECT_EQ(c->GetDouble("Budget"), 5);
  EXPECT_FALSE(a->UsesDefault("Budget"));

  CNode* self = AddNote(world, "self");
  LinkPrototype(world, self, self);
  EXPECT_EQ(self->InheritFromPrototype("Budget"), nullptr);

  // A long cycle goes past the notes kept in place.
  const std::vector<CNode*> ring = Chain(world, 20);
  // Closing the ring makes n19 the prototype of n0. From n5 the walk takes 5 steps to n0, then 8
  // more from n19 down to n12, so the 7 is found at step 13. Before that value exists, the walk
  // has to end after visiting the whole ring.
  LinkPrototype(world, ring[19], ring[0]);
  EXPECT_EQ(ring[5]->GetDouble("Budget"), 0);
  ring[12]->SetDouble("Budget", 7);
  EXPECT_EQ(ring[5]->GetDouble("Budget"), 7);
}

// Reads through prototypes take each step from the notes themselves; every
// change to a value, a prototype or an alias's original must show at once, read
// by the attribute and by name.
TEST(NodeAttributesTest, ReadsThroughPrototypesFollowEveryChange) {
  NoteWorld world;
  DefineTestAttributes(world);
  const Attribute* budget = world.Get("Budget");
  CNode* p1 = AddNote(world, "p1");
  CNode* p2 = AddNote(world, "p2");
  CNode* p3 = AddNote(world, "p3");
  p1->SetDouble("Budget", 1);
  p2->SetDouble("Budget", 2);
  // The p3 note never gets a Budget of its own, so whatever is read by way of it comes from its
  // current prototype.
  p3->SetPrototype(p1, false);
  CNode* note = AddNote(world, "note");
  note->SetPrototype(p1, false);
  AliasNode* alias = &world.MakeAlias(*note);
  // An alias's prototype is its original's: a note whose prototype link ends at
  // an alias of p3 reads on from p3's prototype.
  CNode* beyondAlias = AddNote(world, "beyondAlias");
  LinkPrototype(world, &world.MakeAlias(*p3), beyondAlias);

  struct Step {
    const char* what;
    std::function<void()> change;
    // The readings of note, alias and beyondAlias after the change.
    std::vector<double> read;
  };
  // The changes add up, so each row starts from the state the previous one left. When note moves
  // to p2 it reads 2, while beyondAlias still reads 7 through p3 and p1; only moving p3 to p2
  // brings it to 2. Hiding p2 then leaves all three readers with the default 0.
  const Step steps[] = {
      {"as made", [] {}, {1, 1, 1}},
      {"the note gets a value of its own", [&] { note->SetDouble("Budget", 5); }, {5, 5, 1}},
      {"and loses it", [&] { note->Remove(budget); }, {1, 1, 1}},
      {"the prototype's value changes", [&] { p1->SetDouble("Budget", 7); }, {7, 7, 7}},
      {"the note's prototype changes", [&] { note->SetPrototype(p2, false); }, {2, 2, 7}},
      {"the original's prototype changes", [&] { p3->SetPrototype(p2, false); }, {2, 2, 2}},
      {"the prototype is deleted", [&] { world.Hide(*p2); }, {0, 0, 0}},
  };
  const Node* readers[] = {note, alias, beyondAlias};
  for (const Step& step : steps) {
    step.change();
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(readers[i]->Get(budget)->AsDouble(), step.read[i]) << step.what << ", reader " << i;
      EXPECT_EQ(readers[i]->GetDouble("Budget"), step.read[i]) << step.what << ", reader " << i;
      // Comparing with 0 can stand for "uses the default" because no step stores a 0, so that
      // reading comes only from the default.
      EXPECT_EQ(readers[i]->UsesDefault(budget), step.read[i] == 0) << step.what << ", reader " << i;
    }
  }
}

TEST(NodeAttributesTest, SettingReleasesTheValueItReplaces) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  const auto* shared = static_cast<const CountedLongValue*>(Value::True());
  // The true value is one shared, counted object that others may hold as well, so the checks are
  // made against this starting count and not against fixed numbers.
  const std::int32_t before = shared->References();
  note->SetBoolean("NameBold", true);
  EXPECT_EQ(shared->References(), before + 1);
  // Storing the value already held must take and release one reference, for no net change. A
  // missed release would show as before + 2.
  note->SetBoolean("NameBold", true);
  EXPECT_EQ(shared->References(), before + 1);
  note->SetBoolean("NameBold", false);
  EXPECT_EQ(shared->References(), before);
  note->SetBoolean("NameBold", true);
  note->Remove("NameBold");
  EXPECT_EQ(shared->References(), before);
  note->SetBoolean("NameBold", true);
  // Deleting the note must give back the reference it still holds, just as replacing or removing
  // the value does.
  delete note;
  EXPECT_EQ(shared->References(), before);
}

TEST(NodeAttributesTest, WritesRaiseTheAttributesChangeFacets) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  // Notices from making the note are dropped so that only those from the calls below are compared.
  world.view.notices.clear();
  note->SetDouble("Xpos", 3);
  note->Set("Color", Value::ForColor(PColor::Yellow()));
  note->SetDouble("Budget", 1);
  note->Remove("Color");
  note->ChangedAttribute("Name");
  note->ChangedAttribute("Width");
  note->ChangedAttribute("Nonesuch");
  note->Changed(ChangeMask{0});
  // Eight calls give four notices, so half of them must stay silent, among them the Name change
  // and the empty mask. The whole list is compared, so an extra notice fails the test as surely as
  // a missing one.
  EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x201, 0x201, 0x201, 0x201}));

  // The name raises no facets of its own; renaming redraws the note.
  world.view.notices.clear();
  note->SetName("renamed");
  EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x1}));
}

TEST(NodeAttributesTest, AUserEditStampsModifiedAndMarksTheDocument) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  // The old date gives the stamp something to exceed. The document flag is cleared afterwards,
  // because making and filling the note may already have set it.
  note->Set("Modified", Value::ForDate(std::int64_t{1000}));
  world.services.modified = false;
  note->HasBeenModified();
  EXPECT_GT(note->Modified().GetNew(), 1000);
  EXPECT_TRUE(world.services.modified);
}

TEST(NodeAttributesTest, Keywords) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  world.view.notices.clear();
  EXPECT_FALSE(note->HasKeyword("urgent"));
  // A keyword is stored as an attribute of that name on the note, and a new word is registered
  // under "Quennscape", like an unknown name given a Value.
  EXPECT_TRUE(note->AddKeyword("urgent"));
  EXPECT_TRUE(note->HasKeyword("urgent"));
  EXPECT_EQ(world.Get("urgent")->Father(), world.Get("Quennscape"));
  EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x1}));

  world.view.notices.clear();
  // Adding a keyword already present or removing an absent one changes nothing, so neither may
  // send a notice.
  note->AddKeyword("urgent");
  note->RemoveKeyword("absent");
  EXPECT_TRUE(world.view.notices.empty());
  EXPECT_FALSE(note->HasKeyword("absent"));

  EXPECT_TRUE(note->RemoveKeyword("urgent"));
  EXPECT_FALSE(note->HasKeyword("urgent"));
  EXPECT_EQ(world.view.For(note), (std::vector<ChangeMask>{0x1}));

  // Any attribute the note holds a value of answers as a keyword, not just those added as one.
  // Hiding the note makes the answer false although the value was not removed.
  note->SetLong("Budget", 3);
  EXPECT_TRUE(note->HasKeyword("Budget"));
  note->Hide(true);
  EXPECT_FALSE(note->HasKeyword("Budget"));
  delete note;
}

TEST(NodeAttributesTest, WhatTheFileMustHold) {
  NoteWorld world;
  DefineTestAttributes(world);
  CNode* prototype = AddNote(world, "prototype");
  CNode* plain = AddNote(world, "plain");
  CNode* derived = AddNote(world, "derived");
  Agent* agent = &world.MakeAgent("agent");
  derived->SetPrototype(prototype, false);
  // Height is hidden in its definition, which keeps its value out of the file even though every
  // note below is given a 9.
  world.Get("Height")->Hide(true);
  prototype->SetDouble("Width", 4);
  prototype->SetDouble("Xpos", 5);
  prototype->Set("Summary", std::string("plan"));
  prototype->SetSet("Tags", "a");
  plain->Set("Summary", std::string("plan"));
  derived->Set("Summary", std::string("plan"));
  derived->SetSet("Tags", "b");
  for (Node* note : std::vector<Node*>{plain, derived, agent}) {
    note->SetDouble("Width", 4);
    note->SetDouble("Xpos", 0);
    note->SetDouble("Budget", 2);
    note->SetDouble("Height", 9);
    note->SetUnsigned("ID", 12);
    note->Set("Creator", std::string("me"));
    note->SetBoolean("HTMLExportChildren", true);
  }
  // Turned off after the values are stored, so the Budget entries already exist when the writing
  // rule is asked about them.
  world.Get("Budget")->CanInherit(false);
  // For derived, Summary equals the inherited "plan" and is left out, while Tags differs ("b"
  // against "a") and is written. Width is written although it equals the prototype's 4, so
  // matching the prototype does not always spare an entry. An agent writes HTMLExportChildren
  // where the other notes leave it out.
  const struct {
    Node* note;
    const char* attribute;
    bool written;
  } cases[] = {
      {plain, "Created", true},
      {plain, "Height", false},
      {plain, "ID", false},
      {plain, "Creator", false},
      {plain, "Budget", true},
      {plain, "Xpos", true},
      {plain, "Width", true},
      {derived, "Width", true},
      {derived, "Xpos", true},
      {plain, "Summary", true},
      {derived, "Summary", false},
      {derived, "Tags", true},
      {plain, "HTMLExportChildren", false},
      {derived, "HTMLExportChildren", false},
      {agent, "HTMLExportChildren", true},
  };
  // EntryOf needs an entry for each row. The setup above supplies all but Created, which the note
  // must already hold from its making.
  for (const auto& c : cases) {
    const Attribute* attribute = world.Get(c.attribute);
    EXPECT_EQ(c.note->NeedToWrite(EntryOf(*c.note, attribute)), c.written)
        << c.note->Name() << " " << c.attribute;
  }
  // With the default now false, the stored true differs from it and plain has to write it. The
  // agent writes its entry under either default.
  world.Get("HTMLExportChildren")->SetDefaultBoolean(false);
  EXPECT_TRUE(plain->NeedToWrite(EntryOf(*plain, world.Get("HTMLExportChildren"))));
  EXPECT_TRUE(agent->NeedToWrite(EntryOf(*agent, world.Get("HTMLExportChildren"))));
  world.Get("Created")->Hide(true);
  EXPECT_FALSE(plain->NeedToWrite(EntryOf(*plain, world.Get("Created"))));
}

TEST(NodeAttributesTest, CopyingValuesBetweenNotes) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* from = &world.MakePlain("from");
  Node* to = &world.MakePlain("to");
  // Copying is not inheriting: Budget still goes across although it can no longer be read through
  // a prototype.
  world.Get("Budget")->CanInherit(false);
  from->SetDouble("Budget", 8.5);
  from->SetDouble("Width", 3);
  from->SetBoolean("NameBold", true);
  from->SetUnsigned("ID", 5);
  to->CopyAttributesFrom(from);
  EXPECT_EQ(to->GetDouble("Budget"), 8.5);
  // The pointers must differ, so each note holds its own copy and a later change to one cannot
  // reach the other.
  EXPECT_NE(to->Get("Budget"), from->Get("Budget"));
  EXPECT_EQ(to->GetDouble("Width"), 3);
  EXPECT_FALSE(to->GetBoolean("NameBold"));

  // NameBold is left behind by the general copy but can be cloned by naming it. A null source
  // leaves the target's value as it was.
  to->CloneValue("NameBold", from);
  EXPECT_TRUE(to->GetBoolean("NameBold"));
  to->CloneValue("NameBold", nullptr);
  EXPECT_TRUE(to->GetBoolean("NameBold"));

  // Plants an entry with a key but no value, which the copy must reject with an assertion failure
  // instead of passing over it.
  from->Properties()[world.Get("Height")] = nullptr;
  try {
    to->CopyAttributesFrom(from);
    FAIL() << "an empty entry cannot be copied";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

TEST(NodeAttributesTest, TypedGettersAndSetters) {
  NoteWorld world;
  DefineTestAttributes(world);
  Node* note = &world.MakePlain("note");
  // Out-of-range numbers are held at the limit and do not wrap: 5,000,000,000 reads as 2^31 - 1
  // when signed and as 2^32 - 1 when unsigned, where wrapping the latter would give 705,032,704.
  note->SetLong("Budget", 5'000'000'000L);
  EXPECT_EQ(note->GetLong("Budget"), 2147483647);
  note->SetUnsigned("ID", 5'000'000'000UL);
  EXPECT_EQ(note->GetUnsignedLong("ID"), 4294967295u);
  // This date is beyond the signed 32-bit range and must come back whole, unlike the clamped
  // numbers above.
  note->Set("Modified", STime(std::int64_t{3'000'000'000}));
  EXPECT_EQ(note->Modified().GetNew(), 3'000'000'000);
  note->SetWindowPosition(SRect(1, 2, 30, 40));
  EXPECT_EQ(note->GetWindowPosition(), SRect(1, 2, 30, 40));
  note->SetFile("Summary", std::string("/tmp/some file.txt"));
  EXPECT_EQ(note->GetString("Summary"), "/tmp/some file.txt");
  // The elements keep the order they were given in; a set is not sorted on its way in or out.
  note->SetSet("Tags", "b;a");
  EXPECT_EQ(note->GetString("Tags"), "b;a");
  EXPECT_EQ(note->GetShortString("Name"), "note");

  // The note has no Width set here, and the default getters ask the attribute's definition, so the
  // new 2.5 shows at once as number and as text.
  world.Get("Width")->SetDefault(Value::ForDouble(2.5));
  EXPECT_EQ(note->GetDefaultAsDouble("Width"), 2.5);
  EXPECT_EQ(note->GetDefaultAsString("Width"), "2.5");
  EXPECT_FALSE(note->GetDefaultAsBoolean("IsPrototype"));
  EXPECT_EQ(note->GetDefaultAsString("Nonesuch"), "");
}

// The lent readings answer byte for byte what the copying ones do, whatever
// kind of value the note holds, inherits or falls back to; a text value is lent
// itself, any other made in the scratch text.
TEST(NodeAttributesTest, LentTextsAreWhatTheCopiesSay) {
  NoteWorld world;
  DefineTestAttributes(world);
  CNode* prototype = AddNote(world, "prototype");
  prototype->Set("Summary", "inherited summary");
  // A null text leaves the note to its prototype or the default: the second Summary row reads
  // "inherited summary" and is still lent. Numbers and dates have no stored text to lend, so they
  // are made in the scratch string.
  const struct {
    const char* attribute;
    const char* text;  // null: no value of its own
    bool lent;
  } cases[] = {
      {"Summary", "a summary longer than a short string", true},
      {"Summary", nullptr, true},
      {"Tags", "alpha;beta;gamma", true},
      {"Budget", "1234.25", false},
      {"Budget", nullptr, false},
      {"Created", nullptr, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.attribute);
    CNode* note = AddNote(world, "note");
    note->SetPrototype(prototype, false);
    if (c.text != nullptr) note->Set(c.attribute, c.text);
    const Attribute* attribute = note->GetAttribute(c.attribute);
    for (const char* format : {"", "y"}) {
      // The leftover content shows that a made text replaces what the scratch held and is not
      // appended to it.
      std::string scratch = "left over";
      const std::string& text = note->ExportText(attribute, format, scratch);
      EXPECT_EQ(text, note->GetExportString(attribute, format));
      // Comparing addresses tells the two cases apart: a result that is not the scratch string
      // itself must be the stored text. The reference is therefore good only while both the value
      // and the scratch live.
      EXPECT_EQ(&text != &scratch, c.lent);
    }
  }
  // Covers an empty name, one too long for a string's inline buffer, and one with markup
  // characters, which must come back unescaped.
  for (const std::string name : {"", "a name longer than a short string", "Note 1 & <friends>"}) {
    CNode* note = AddNote(world, name);
    std::string scratch = "left over";
    EXPECT_EQ(note->LentName(scratch), note->Name());
  }
}
