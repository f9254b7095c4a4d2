// The ready-made prototypes and their containers: found when the document has
// them, made once with their values when it does not, and never in a
// document that may not be changed.
#include "model/document/BuiltInPrototypes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/NoteWorld.h"

namespace {

// Runs the prototypes against a small document whose edits are recorded, so that a test can tell a
// note that was found from one that was made: only the latter leaves a CreateNode entry.
class BuiltInPrototypesTest : public testing::Test {
 protected:
  // How many notes of the document, aliases aside, bear the name.
  int Named(const std::string& name) const {
    int count = 0;
    // Next leads from the root through the notes until it gives null. Aliases are skipped so that
    // a note and its alias do not count as two.
    for (Node* note = world.Root(); note != nullptr; note = note->Next()) {
      count += !note->IsAlias() && note->Name() == name;
    }
    return count;
  }
  std::vector<std::string> Created() const {
    std::vector<std::string> created;
    for (const std::string& edit : world.editing->edits) {
      // Searching backwards from position 0 can only match at the very start, which makes this a
      // prefix test.
      if (edit.rfind("CreateNode ", 0) == 0) created.push_back(edit);
    }
    return created;
  }

  // The order of these two members matters: the prototypes are built on the world's model, so the
  // world has to be constructed first and destroyed last.
  NoteWorld world;
  BuiltInPrototypes prototypes{&world.model};
};

TEST_F(BuiltInPrototypesTest, EachPrototypeIsMadeOnceInTheContainerWithItsValues) {
  const struct {
    // A pointer to the member function lets one loop run each maker and compare its note with the
    // row's values.
    Node* (BuiltInPrototypes::*make)();
    const char* name;
    const char* attribute;
    const char* value;
  } cases[] = {
      {&BuiltInPrototypes::ForPerson, "Person", "KeyAttributes",
       "FullName;Organization;Address;Email;Telephone;AIM;Twitter;URL"},
      {&BuiltInPrototypes::ForEvent, "Event", "Color2", "dark red"},
      {&BuiltInPrototypes::ForTemplate, "HTML Template", "IsTemplate", "true"},
      {&BuiltInPrototypes::ForTask, "Task", "OnAdd", "Prototype|=\"Task\""},
      {&BuiltInPrototypes::ForCode, "Code", "TextFont", "Andale Mono"},
  };
  for (const auto& c : cases) {
    Node* made = (prototypes.*c.make)();
    ASSERT_NE(made, nullptr) << c.name;
    // The second call has to find the note the first one made: the same pointer comes back and the
    // name still counts once.
    Node* again = (prototypes.*c.make)();
    EXPECT_EQ(again, made) << c.name;
    EXPECT_EQ(made->Name(), c.name);
    EXPECT_EQ(made->Father(), prototypes.HasContainer()) << c.name;
    EXPECT_EQ(made->GetString(c.attribute), c.value) << c.name;
    EXPECT_EQ(Named(c.name), 1) << c.name;
  }
  EXPECT_EQ(Named("Prototypes"), 1);
  EXPECT_EQ(Created().size(), 6u);  // the container and the five prototypes
  Node* container = prototypes.HasContainer();
  EXPECT_EQ(container->Father(), world.Root());
  EXPECT_EQ(container->GetString("OnAdd"), "$IsPrototype=true");
  EXPECT_EQ(container->GetLong("Width"), 10);
  EXPECT_FALSE(container->GetBoolean("HTMLExportChildren"));
  // Text and the template flag belong to the HTML template alone; the code prototype, made by the
  // same object, must show neither.
  EXPECT_EQ(prototypes.ForTemplate()->GetText(), "<!--  Lorrimond: ^title -->\r\r");
  EXPECT_EQ(prototypes.ForCode()->GetText(), "");
  EXPECT_FALSE(prototypes.ForCode()->GetBoolean("IsTemplate"));
  EXPECT_EQ(prototypes.HasPersonPrototype(), prototypes.ForPerson());
}

TEST_F(BuiltInPrototypesTest, ANoteOfThatNameAnywhereIsKeptAsItIs) {
  CNode& people = world.Make("People");
  CNode& person = world.Make("Person", &people);
  // The colour marks this note as the user's own. It must survive, which shows that a note found
  // by name is not given the built-in values.
  person.Set("Color", "blue");
  world.MakeAlias(person);
  EXPECT_EQ(prototypes.ForPerson(), &person);
  EXPECT_EQ(person.GetString("Color"), "blue");
  EXPECT_EQ(person.Father(), &people);
  // The person is found under People, outside the container, yet the container is still made, so
  // exactly one creation is recorded.
  ASSERT_EQ(Created().size(), 1u);  // the container only
  EXPECT_EQ(Created().front().rfind("CreateNode Prototypes ", 0), 0u);
  EXPECT_EQ(Named("Person"), 1);
}

TEST_F(BuiltInPrototypesTest, AContainerBelowTheTopIsUsedAndNoSecondIsMade) {
  CNode& area = world.Make("Area");
  CNode& container = world.Make("Prototypes", &area);
  Node* event = prototypes.ForEvent();
  ASSERT_NE(event, nullptr);
  EXPECT_EQ(event->Father(), &container);
  EXPECT_EQ(Named("Prototypes"), 1);
  EXPECT_EQ(prototypes.Container(), &container);
}

TEST_F(BuiltInPrototypesTest, TheInboxIsOnlyATopLevelNote) {
  // Unlike a prototype, which is found at any depth, an inbox below another note does not count. A
  // second one is made under the root, and the name then counts twice.
  world.Make("Inbox", &world.Make("Mail"));
  Node* inbox = prototypes.Inbox();
  ASSERT_NE(inbox, nullptr);
  EXPECT_EQ(inbox->Father(), world.Root());
  EXPECT_EQ(inbox->GetLong("Width"), 6);
  EXPECT_EQ(prototypes.Inbox(), inbox);
  EXPECT_EQ(Named("Inbox"), 2);
}

TEST_F(BuiltInPrototypesTest, NothingIsMadeOrFoundWhereNothingMayBeMade) {
  CNode& person = world.Make("Person", &world.Make("Prototypes"));
  // While the document may not be changed, even the lookups give null for notes that exist.
  // Switching editing back on shows that the person was there all along.
  world.services.editable = false;
  EXPECT_EQ(prototypes.HasContainer(), nullptr);
  EXPECT_EQ(prototypes.HasPersonPrototype(), nullptr);
  EXPECT_EQ(prototypes.ForPerson(), nullptr);
  EXPECT_EQ(prototypes.Inbox(), nullptr);
  world.services.editable = true;
  EXPECT_EQ(prototypes.HasPersonPrototype(), &person);

  // The document is editable now but the edit itself is refused, the other way a creation can
  // fail. Callers get null here too.
  world.editing->refuse = true;
  EXPECT_EQ(prototypes.ForTask(), nullptr);
  EXPECT_EQ(prototypes.Inbox(), nullptr);
  EXPECT_EQ(Named("Task"), 0);
}

TEST_F(BuiltInPrototypesTest, TheCommandsRunTheirPrototypes) {
  const struct {
    int command;
    const char* made;
  } cases[] = {{1580, "Person"}, {1581, "Event"}, {1582, "HTML Template"}, {1583, "Task"}, {1584, "Code"}};
  for (const auto& c : cases) {
    EXPECT_TRUE(prototypes.ForCommand(c.command)) << c.command;
    // A repeated command still reports true although it only finds the note: the result says that
    // the command was recognised, not that something was made.
    EXPECT_TRUE(prototypes.ForCommand(c.command)) << c.command;
    EXPECT_EQ(Named(c.made), 1) << c.command;
  }
  // 1585 and 1579 lie just outside the range 1580 to 1584, so both ends are checked.
  EXPECT_FALSE(prototypes.ForCommand(1585));
  EXPECT_FALSE(prototypes.ForCommand(1579));
}

}  // namespace
