// A prototype whose colour its notes inherit, an agent that gathers the notes
// of that colour as aliases while the program idles, and a note that stops
// matching losing its alias; then the document saved and opened again. And an
// agent's inside dragged on a scrolled map, its aliases staying in its box.
#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "document/HypertextDoc.h"
#include "journeys/Journey.h"
#include "map/LayoutInfo.h"
#include "map/MapItem.h"
#include "map/PartCode.h"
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

// Three open tasks, an agent gathering them, and a note far to the right that
// makes the map wider than its window.
constexpr const char* kTasks = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<item ID="1" Creator="test" >
<attribute name="Name" >Tasks</attribute>
<item ID="2" Creator="test" >
<attribute name="Name" >Buy paint</attribute>
<attribute name="Status" >open</attribute>
<attribute name="Xpos" >1</attribute>
<attribute name="Ypos" >1</attribute>
</item>
<item ID="3" Creator="test" >
<attribute name="Name" >Call plumber</attribute>
<attribute name="Status" >open</attribute>
<attribute name="Xpos" >1</attribute>
<attribute name="Ypos" >4</attribute>
</item>
<item ID="4" Creator="test" >
<attribute name="Name" >Fix door</attribute>
<attribute name="Status" >open</attribute>
<attribute name="Xpos" >1</attribute>
<attribute name="Ypos" >7</attribute>
</item>
<agent ID="5" Creator="test" >
<attribute name="Name" >All tasks</attribute>
<attribute name="AgentQuery" >$Status==&quot;open&quot;</attribute>
<attribute name="Xpos" >8</attribute>
<attribute name="Ypos" >1</attribute>
<attribute name="Width" >6</attribute>
<attribute name="Height" >5</attribute>
</agent>
<item ID="6" Creator="test" >
<attribute name="Name" >Far away</attribute>
<attribute name="Xpos" >70</attribute>
<attribute name="Ypos" >1</attribute>
</item>
</item>
</lorrimond>
)";

// A point of the agent's body that no alias inside it covers.
std::optional<SPoint> BareBody(MapPane& map, const Node* agent) {
  const SRect frame = map.FindInfoFor(agent)->frame;
  for (int v = frame.Top() + 4; v < frame.Bottom(); v += 4) {
    for (int h = frame.Left() + 4; h < frame.Right(); h += 4) {
      const MapItem item = map.FindNodeAt(SPoint(h, v), true);
      if (item.note == agent && item.part == PartCode::kBody) return SPoint(h, v);
    }
  }
  return std::nullopt;
}

// The aliases whose boxes lie inside the agent's.
int AliasesShownInside(MapPane& map, const Node* agent) {
  const SRect frame = map.FindInfoFor(agent)->frame;
  int shown = 0;
  for (const Node* alias = agent->Son(); alias != nullptr; alias = alias->Brother()) {
    const LayoutInfo* info = map.FindInfoFor(alias);
    shown += info != nullptr && info->inside && info->frame.Overlaps(frame);
  }
  return shown;
}

}  // namespace

// The inside of an agent on a map scrolled sideways follows the mouse that
// drags it, its aliases staying in the agent's box.
TEST_F(Journey, AnAgentsInsideFollowsTheMouseOnAScrolledMap) {
  const std::filesystem::path file = person.Files() / "Tasks.lrd";
  std::ofstream(file) << kTasks;
  ASSERT_TRUE(person.Start({file.string()}));
  MapPane* map = person.SwitchToMap();
  ASSERT_NE(map, nullptr);
  Hypertext& model = *map->GetHypertext();
  Node* agent = model.FindNodeNamed("All tasks");
  ASSERT_NE(agent, nullptr);
  const std::vector<std::string> all = {"Buy paint", "Call plumber", "Fix door"};
  ASSERT_TRUE(Person::WaitUntil([&] { return Gathered(agent) == all && AliasesShownInside(*map, agent) == 3; },
                                kAgentsPatience))
      << "the agent holds " << testing::PrintToString(Gathered(agent));

  // Clicks on the scroll bar's right arrow scroll a little, the agent still in view.
  QScrollBar* across = nullptr;
  for (QScrollBar* bar : map->GetWidget()->window()->findChildren<QScrollBar*>()) {
    if (bar->isVisible() && bar->orientation() == Qt::Horizontal) across = bar;
  }
  ASSERT_NE(across, nullptr) << "the map shows no scroll bar across";
  const std::int32_t scrolledBefore = map->GetScrollPosition().h;
  for (int click = 0; click < 4; ++click) person.Click(across, QPoint(across->width() - 4, across->height() / 2));
  ASSERT_TRUE(Person::WaitUntil([&] { return map->GetScrollPosition().h > scrolledBefore; }))
      << "the map did not scroll";
  ASSERT_NE(map->FindInfoFor(agent), nullptr);
  const std::optional<SPoint> grabbed = BareBody(*map, agent);
  ASSERT_TRUE(grabbed.has_value()) << "the aliases cover the agent's body";
  const QPoint from = Person::OnWidget(*map, grabbed->h, grabbed->v);
  person.Click(map->GetWidget(), from);
  ASSERT_TRUE(agent->IsSelected());
  const double before = agent->GetDouble("MapScrollX");
  person.Drag(map->GetWidget(), from, from + QPoint(24, 0));
  const double panned = agent->GetDouble("InteriorScale") * 24 / map->GetScale();
  EXPECT_NEAR(agent->GetDouble("MapScrollX"), before - panned, panned / 4);
  EXPECT_EQ(AliasesShownInside(*map, agent), 3) << "the aliases left the agent's box";
}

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
