// A prototype whose colour its notes inherit, an agent that gathers the notes
// of that colour as aliases while the program idles, and a note that stops
// matching losing its alias; then the document saved and opened again.
#include <QWidget>
#include <algorithm>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "model/document/Hypertext.h"
#include "views/map/MapPane.h"

namespace {

constexpr std::chrono::seconds kAgentsPatience{20};
// The notes that inherit red, not the prototype they inherit it from.
constexpr const char* kQuery = "$Color==\"red\" & $IsPrototype==false";

// The names of the notes the agent holds aliases of, sorted.
std::vector<std::string> Gathered(const Node* agent) {
  std::vector<std::string> names;
  for (const Node* alias = agent->Son(); alias != nullptr; alias = alias->Brother()) {
    if (alias->IsAlias()) names.push_back(alias->GetOriginal()->Name());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

TEST_F(Journey, AnAgentGathersTheNotesThatInheritItsValueAndLetsGoOfOneThatChanges) {
  MapPane* map = StartOnTheMapOfANewDocument();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  QWidget* pane = map->GetWidget();

  // The note's dialog, opened by Enter on the selected note.
  const auto editNote = [&](Node* note, Person::Answer answer) {
    person.Click(pane, Person::NoteOnMap(*map, note));
    person.WillAnswer(std::move(answer));
    person.Press(Qt::Key_Enter);
    Person::WaitUntil([&] { return person.AnsweredAll(); });
  };

  // Notes made by double-clicks on empty places of the map, each named in place.
  Node* kind = person.MakeNoteOnMap(*map, QPoint(80, 60), "Kind");
  ASSERT_NE(kind, nullptr);
  editNote(kind, [](QWidget& dialog) {
    return Person::ChooseFromPopup(dialog, "red") && Person::ClickButton(&dialog, "Is prototype") &&
           Person::ClickButton(&dialog, "OK");
  });
  EXPECT_TRUE(kind->GetBoolean("IsPrototype"));
  EXPECT_EQ(kind->GetString("Color"), "red");

  std::vector<Node*> members;
  for (const char* name : {"Ann", "Bob", "Cy"}) {
    Node* note = person.MakeNoteOnMap(*map, QPoint(80 + 200 * int(members.size()), 220), name);
    ASSERT_NE(note, nullptr) << name;
    editNote(note, [](QWidget& dialog) {
      return Person::ChooseFromPopup(dialog, "Kind") && Person::ClickButton(&dialog, "OK");
    });
    EXPECT_EQ(note->GetPrototype(), kind) << name;
    EXPECT_EQ(note->GetString("Color"), "red") << name;
    members.push_back(note);
  }

  // The agent, from the toolbar, asking for the inherited value.
  person.WillAnswer([](QWidget& dialog) {
    return Person::FillField(dialog, "Name", "Reds") &&
           Person::FillField(dialog, "Query", kQuery) && Person::ClickButton(&dialog, "OK");
  });
  ASSERT_TRUE(Person::ClickButtonAnywhere("Agent")) << "no toolbar button makes an agent";
  ASSERT_TRUE(Person::WaitUntil([&] { return person.AnsweredAll(); }));
  Node* agent = model.FindNodeNamed("Reds");
  ASSERT_NE(agent, nullptr);
  ASSERT_TRUE(agent->IsAgent());
  const std::vector<std::string> all = {"Ann", "Bob", "Cy"};
  EXPECT_TRUE(Person::WaitUntil([&] { return Gathered(agent) == all; }, kAgentsPatience))
      << "the agent holds " << testing::PrintToString(Gathered(agent));

  // Bob takes a colour of his own and leaves the agent.
  editNote(members[1], [](QWidget& dialog) {
    return Person::ChooseFromPopup(dialog, "blue") && Person::ClickButton(&dialog, "OK");
  });
  EXPECT_EQ(members[1]->GetString("Color"), "blue");
  const std::vector<std::string> left = {"Ann", "Cy"};
  EXPECT_TRUE(Person::WaitUntil([&] { return Gathered(agent) == left; }, kAgentsPatience))
      << "the agent holds " << testing::PrintToString(Gathered(agent));

  const std::filesystem::path file = person.Files() / "Agents.lrd";
  person.Save(file);
  ASSERT_TRUE(std::filesystem::exists(file));
  HypertextDoc* reopened = person.Reopen(file);
  ASSERT_NE(reopened, nullptr);
  Hypertext& again = *reopened->GetHypertext();
  Node* agentAgain = again.FindNodeNamed("Reds");
  ASSERT_NE(agentAgain, nullptr);
  EXPECT_EQ(agentAgain->GetString("AgentQuery"), kQuery);
  EXPECT_EQ(Gathered(agentAgain), left);
  Node* bob = again.FindNodeNamed("Bob");
  ASSERT_NE(bob, nullptr);
  EXPECT_EQ(bob->GetString("Color"), "blue");
  ASSERT_NE(bob->GetPrototype(), nullptr);
  EXPECT_EQ(bob->GetPrototype()->Name(), "Kind");
}
