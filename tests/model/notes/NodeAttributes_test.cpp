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
#include "model/notes/Node.h"
#include "model/values/LongValue.h"
#include "model/values/Value.h"
#include "support/NotesWorld.h"

using notes_world::World;

namespace {

// A note whose prototype the test sets.
class PrototypedNode : public Node {
 public:
  using Node::Node;
  Node* prototype = nullptr;
  Node* GetPrototype() const override { return prototype; }
};

// An agent, for the one file rule that asks.
class AgentNote : public PrototypedNode {
 public:
  using PrototypedNode::PrototypedNode;
  bool IsAgent() const override { return true; }
};

template <typename Kind = PrototypedNode>
Kind* AddNote(World& world, const std::string& name) {
  auto* note = new Kind(&world.document);
  world.root->AddSon(note);
  note->SetName(name);
  return note;
}

// A chain of prototypes: each note's prototype is the one before it.
std::vector<PrototypedNode*> Chain(World& world, int length) {
  std::vector<PrototypedNode*> chain;
  for (int i = 0; i < length; ++i) {
    chain.push_back(AddNote(world, "n" + std::to_string(i)));
    if (i > 0) chain[i]->prototype = chain[i - 1];
  }
  return chain;
}

Node::Property EntryOf(const Node& note, const Attribute* attribute) {
  return *note.Properties().find(attribute);
}

// The keys of the note's values, which must be strictly in name order for the
// note to find them.
std::vector<std::string> KeysOf(const Node& note) {
  std::vector<std::string> names;
  for (const auto& [attribute, value] : note.Properties()) names.push_back(attribute->Name());
  return names;
}

}  // namespace

TEST(NodeAttributesTest, LookupByName) {
  World world;
  Node* note = world.Add("note");
  EXPECT_EQ(note->GetAttribute("$Name"), note->GetAttribute("Name"));
  EXPECT_EQ(note->Get("$Name"), note->Get("Name"));
  EXPECT_EQ(note->GetString("$Name"), "note");

  const Attribute* unknown = note->GetAttribute("Nonesuch");
  EXPECT_EQ(unknown, world.document.props->Sentinel());
  EXPECT_FALSE(unknown->IsValid());
  EXPECT_FALSE(note->HasAttribute("Nonesuch"));
  EXPECT_FALSE(note->HasAttribute("System"));
  EXPECT_TRUE(note->HasAttribute("Xpos"));
  EXPECT_EQ(note->GetString("Nonesuch"), "");

  FakeHypertext bare;
  try {
    Node::Create(&bare);
    FAIL() << "a note needs its document's registry";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
  EXPECT_TRUE(bare.notes.empty());
}

TEST(NodeAttributesTest, AValueUnderAnUnknownNameMakesTheAttributeButTextDoesNot) {
  World world;
  Node* note = world.Add("note");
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
  note->SetBoolean("Flag", true);
  EXPECT_TRUE(note->GetBoolean("Flag"));

  note->Set("Budget", std::string("Long[ 5 ]"));
  EXPECT_EQ(note->GetLong("Budget"), 5);
  try {
    note->Set(static_cast<const Attribute*>(nullptr), std::string("text"));
    FAIL() << "a text needs an attribute";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kNilPointer);
  }
  note->Set(static_cast<const Attribute*>(nullptr), Value::ForInt(3));
}

TEST(NodeAttributesTest, AChangeInAMiddlePrototypeIsSeenByTheChild) {
  World world;
  const std::vector<PrototypedNode*> chain = Chain(world, 4);
  PrototypedNode* child = chain[3];
  const Attribute* budget = world.Get("Budget");
  EXPECT_EQ(child->GetDouble("Budget"), 0);
  EXPECT_TRUE(child->UsesDefault(budget));

  chain[0]->SetDouble("Budget", 10);
  EXPECT_EQ(child->GetDouble("Budget"), 10);
  EXPECT_FALSE(child->UsesDefault(budget));
  EXPECT_FALSE(child->HasImmediate(budget));

  chain[1]->SetDouble("Budget", 20);
  EXPECT_EQ(child->GetDouble("Budget"), 20);
  EXPECT_EQ(chain[2]->GetDouble("Budget"), 20);
  EXPECT_EQ(chain[0]->GetDouble("Budget"), 10);
  EXPECT_EQ(child->InheritFromPrototype(budget), chain[1]->DoGetImmediate(budget));

  child->SetDouble("Budget", 30);
  EXPECT_EQ(child->GetDouble("Budget"), 30);
  child->Remove("Budget");
  EXPECT_FALSE(child->HasImmediate("Budget"));
  EXPECT_EQ(child->Properties().count(budget), 0u);
  EXPECT_EQ(child->GetDouble("Budget"), 20);

  chain[1]->Remove(budget);
  EXPECT_EQ(child->GetDouble("Budget"), 10);
  chain[0]->Remove(budget);
  EXPECT_EQ(child->GetDouble("Budget"), 0);
  EXPECT_TRUE(child->UsesDefault("Budget"));
}

TEST(NodeAttributesTest, TwoDefinitionsOfOneNameAreOneKey) {
  World world;
  Node* note = world.Add("note");
  Attribute* first = world.Get("Budget");
  note->SetDouble("Budget", 12.5);
  const std::size_t entries = note->Properties().size();

  // A second definition of the name takes over the registry's entry.
  Attribute* second =
      world.document.props->AddAttribute(new BasicAttribute("Budget", first->Father(), true, 2));
  ASSERT_EQ(world.Get("Budget"), second);
  EXPECT_EQ(note->GetDouble("Budget"), 12.5);
  EXPECT_TRUE(note->HasImmediate(second));

  note->Set(second, Value::ForDouble(3));
  EXPECT_EQ(note->Properties().size(), entries);
  EXPECT_EQ(note->DoGetImmediate(first), note->DoGetImmediate(second));
  EXPECT_EQ(note->GetDouble("Budget"), 3);
  note->Remove(first);
  EXPECT_FALSE(note->HasImmediate(second));
}

TEST(NodeAttributesTest, RenamingADefinitionCarriesItsValues) {
  World world;
  Node* a = world.Add("a");
  Node* b = world.Add("b");
  Attribute* budget = world.Get("Budget");
  a->SetDouble("Budget", 7);
  b->SetDouble("Budget", 8);
  b->Set("Summary", "kept");

  world.document.RenameAttribute(budget, "Zebra");
  EXPECT_EQ(world.Get("Zebra"), budget);
  EXPECT_EQ(a->GetDouble("Zebra"), 7);
  EXPECT_EQ(b->GetDouble("Zebra"), 8);
  EXPECT_EQ(b->GetString("Summary"), "kept");
  EXPECT_EQ(a->Name(), "a");
  for (const Node* note : {a, b}) {
    const std::vector<std::string> keys = KeysOf(*note);
    EXPECT_TRUE(std::adjacent_find(keys.begin(), keys.end(), std::greater_equal<>()) == keys.end())
        << "keys out of order after the rename";
    EXPECT_EQ(std::count(keys.begin(), keys.end(), "Budget"), 0);
  }

  // Onto a name a note already holds a value under: the carried value replaces it.
  world.document.props->CreateBasicAttribute("Cost", "User", true, Value::kNumber);
  b->SetDouble("Cost", 1);
  world.document.RenameAttribute(budget, "Cost");
  EXPECT_EQ(b->GetDouble("Cost"), 8);
  EXPECT_EQ(a->GetDouble("Cost"), 7);
  const std::vector<std::string> keys = KeysOf(*b);
  EXPECT_EQ(std::count(keys.begin(), keys.end(), "Cost"), 1);
}

TEST(NodeAttributesTest, AnAttributeThatCannotInheritIsNeverReadFromAPrototype) {
  World world;
  const std::vector<PrototypedNode*> chain = Chain(world, 2);
  chain[0]->SetUnsigned("ID", 77);
  EXPECT_EQ(chain[1]->GetUnsignedLong("ID"), 0u);
  EXPECT_EQ(chain[1]->InheritFromPrototype("ID"), nullptr);
  EXPECT_EQ(chain[1]->InheritFromPrototype(static_cast<const Attribute*>(nullptr)), nullptr);
  EXPECT_EQ(chain[1]->InheritFromPrototype("Nonesuch"), nullptr);
}

TEST(NodeAttributesTest, APrototypeCycleEndsTheReading) {
  World world;
  PrototypedNode* a = AddNote(world, "a");
  PrototypedNode* b = AddNote(world, "b");
  PrototypedNode* c = AddNote(world, "c");
  a->prototype = b;
  b->prototype = a;
  c->prototype = a;
  EXPECT_EQ(a->GetDouble("Budget"), 0);
  EXPECT_EQ(c->GetDouble("Budget"), 0);
  EXPECT_TRUE(c->UsesDefault("Budget"));

  b->SetDouble("Budget", 5);
  EXPECT_EQ(a->GetDouble("Budget"), 5);
  EXPECT_EQ(c->GetDouble("Budget"), 5);
  EXPECT_FALSE(a->UsesDefault("Budget"));

  a->prototype = a;
  EXPECT_EQ(a->InheritFromPrototype("Budget"), nullptr);

  // A long cycle goes past the notes kept in place.
  const std::vector<PrototypedNode*> ring = Chain(world, 20);
  ring[0]->prototype = ring[19];
  EXPECT_EQ(ring[5]->GetDouble("Budget"), 0);
  ring[12]->SetDouble("Budget", 7);
  EXPECT_EQ(ring[5]->GetDouble("Budget"), 7);
}

TEST(NodeAttributesTest, SettingReleasesTheValueItReplaces) {
  World world;
  Node* note = world.Add("note");
  const auto* shared = static_cast<const CountedLongValue*>(Value::True());
  const std::int32_t before = shared->References();
  note->SetBoolean("NameBold", true);
  EXPECT_EQ(shared->References(), before + 1);
  note->SetBoolean("NameBold", true);
  EXPECT_EQ(shared->References(), before + 1);
  note->SetBoolean("NameBold", false);
  EXPECT_EQ(shared->References(), before);
  note->SetBoolean("NameBold", true);
  note->Remove("NameBold");
  EXPECT_EQ(shared->References(), before);
  note->SetBoolean("NameBold", true);
  delete note;
  EXPECT_EQ(shared->References(), before);
}

TEST(NodeAttributesTest, WritesRaiseTheAttributesChangeFacets) {
  World world;
  Node* note = world.Add("note");
  world.recorder.notices.clear();
  note->SetDouble("Xpos", 3);
  note->Set("Color", Value::ForColor(PColor::Yellow()));
  note->SetDouble("Budget", 1);
  note->Remove("Color");
  note->ChangedAttribute("Name");
  note->ChangedAttribute("Nonesuch");
  note->Changed(ChangeMask{0});
  EXPECT_EQ(world.recorder.For(note), (std::vector<ChangeMask>{0x1, 0x201, 0x201, 0x201}));

  world.recorder.notices.clear();
  note->SetName("renamed");
  EXPECT_EQ(world.recorder.For(note), (std::vector<ChangeMask>{0x201, 0x1}));
}

TEST(NodeAttributesTest, AUserEditStampsModifiedAndMarksTheDocument) {
  World world;
  Node* note = world.Add("note");
  note->Set("Modified", Value::ForDate(std::int64_t{1000}));
  world.document.modified = false;
  note->HasBeenModified();
  EXPECT_GT(note->Modified().GetNew(), 1000);
  EXPECT_TRUE(world.document.modified);
}

TEST(NodeAttributesTest, Keywords) {
  World world;
  Node* note = world.Add("note");
  world.recorder.notices.clear();
  EXPECT_FALSE(note->HasKeyword("urgent"));
  EXPECT_TRUE(note->AddKeyword("urgent"));
  EXPECT_TRUE(note->HasKeyword("urgent"));
  EXPECT_EQ(world.Get("urgent")->Father(), world.Get("Quennscape"));
  EXPECT_EQ(world.recorder.For(note), (std::vector<ChangeMask>{0x1}));

  world.recorder.notices.clear();
  note->AddKeyword("urgent");
  note->RemoveKeyword("absent");
  EXPECT_TRUE(world.recorder.notices.empty());
  EXPECT_FALSE(note->HasKeyword("absent"));

  EXPECT_TRUE(note->RemoveKeyword("urgent"));
  EXPECT_FALSE(note->HasKeyword("urgent"));
  EXPECT_EQ(world.recorder.For(note), (std::vector<ChangeMask>{0x1}));

  note->SetLong("Budget", 3);
  EXPECT_TRUE(note->HasKeyword("Budget"));
  note->Hide(true);
  EXPECT_FALSE(note->HasKeyword("Budget"));
  delete note;
}

TEST(NodeAttributesTest, WhatTheFileMustHold) {
  World world;
  PrototypedNode* prototype = AddNote(world, "prototype");
  PrototypedNode* plain = AddNote(world, "plain");
  PrototypedNode* derived = AddNote(world, "derived");
  AgentNote* agent = AddNote<AgentNote>(world, "agent");
  derived->prototype = prototype;
  world.Get("Height")->Hide(true);
  prototype->SetDouble("Width", 4);
  prototype->SetDouble("Xpos", 5);
  for (Node* note : std::vector<Node*>{plain, derived, agent}) {
    note->SetDouble("Width", 4);
    note->SetDouble("Xpos", 0);
    note->SetDouble("Budget", 2);
    note->SetDouble("Height", 9);
    note->SetUnsigned("ID", 12);
    note->Set("Creator", std::string("me"));
    note->SetBoolean("HTMLExportChildren", true);
  }
  world.Get("Budget")->CanInherit(false);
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
      {plain, "Xpos", false},
      {plain, "Width", true},
      {derived, "Width", false},
      {derived, "Xpos", true},
      {plain, "HTMLExportChildren", true},
      {derived, "HTMLExportChildren", true},
      {agent, "HTMLExportChildren", true},
  };
  for (const auto& c : cases) {
    const Attribute* attribute = world.Get(c.attribute);
    EXPECT_EQ(c.note->NeedToWrite(EntryOf(*c.note, attribute)), c.written)
        << c.note->Name() << " " << c.attribute;
  }
  world.Get("HTMLExportChildren")->SetDefaultBoolean(true);
  EXPECT_FALSE(plain->NeedToWrite(EntryOf(*plain, world.Get("HTMLExportChildren"))));
  EXPECT_TRUE(agent->NeedToWrite(EntryOf(*agent, world.Get("HTMLExportChildren"))));
  world.Get("Created")->Hide(true);
  EXPECT_FALSE(plain->NeedToWrite(EntryOf(*plain, world.Get("Created"))));
}

TEST(NodeAttributesTest, CopyingValuesBetweenNotes) {
  World world;
  Node* from = world.Add("from");
  Node* to = world.Add("to");
  world.Get("Budget")->CanInherit(false);
  from->SetDouble("Budget", 8.5);
  from->SetDouble("Width", 3);
  from->SetUnsigned("ID", 5);
  to->CopyAttributesFrom(from);
  EXPECT_EQ(to->GetDouble("Budget"), 8.5);
  EXPECT_NE(to->Get("Budget"), from->Get("Budget"));
  EXPECT_EQ(to->GetDouble("Width"), 0);

  to->CloneValue("Width", from);
  EXPECT_EQ(to->GetDouble("Width"), 3);
  to->CloneValue("Width", nullptr);
  EXPECT_EQ(to->GetDouble("Width"), 3);

  from->Properties()[world.Get("Height")] = nullptr;
  try {
    to->CopyAttributesFrom(from);
    FAIL() << "an empty entry cannot be copied";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.GetCode(), kAssertionFailed);
  }
}

TEST(NodeAttributesTest, TypedGettersAndSetters) {
  World world;
  Node* note = world.Add("note");
  note->SetLong("Budget", 5'000'000'000L);
  EXPECT_EQ(note->GetLong("Budget"), 2147483647);
  note->SetUnsigned("ID", 5'000'000'000UL);
  EXPECT_EQ(note->GetUnsignedLong("ID"), 4294967295u);
  note->Set("Modified", STime(std::int64_t{3'000'000'000}));
  EXPECT_EQ(note->Modified().GetNew(), 3'000'000'000);
  note->SetWindowPosition(SRect(1, 2, 30, 40));
  EXPECT_EQ(note->GetWindowPosition(), SRect(1, 2, 30, 40));
  note->SetFile("Summary", std::string("/tmp/some file.txt"));
  EXPECT_EQ(note->GetString("Summary"), "/tmp/some file.txt");
  note->SetSet("Tags", "b;a");
  EXPECT_EQ(note->GetString("Tags"), "b;a");
  EXPECT_EQ(note->GetShortString("Name"), "note");

  world.Get("Width")->SetDefault(Value::ForDouble(2.5));
  EXPECT_EQ(note->GetDefaultAsDouble("Width"), 2.5);
  EXPECT_EQ(note->GetDefaultAsString("Width"), "2.5");
  EXPECT_FALSE(note->GetDefaultAsBoolean("IsPrototype"));
  EXPECT_EQ(note->GetDefaultAsString("Nonesuch"), "");
}
