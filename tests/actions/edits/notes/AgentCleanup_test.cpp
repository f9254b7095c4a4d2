// What an agent's update leaves behind, on small documents read from text: the
// aliases each agent holds and the notes lying on each smart adornment, after a
// first update and after an edit that adds, removes or moves matches. Agents tidy
// with the program's real grid cleanup and smart adornments run their own query.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "actions/edits/notes/NodeCleanupAction.h"
#include "actions/edits/notes/NodeEditingActions.h"
#include "foundation/changes/DocumentEdits.h"
#include "foundation/changes/StChanges.h"
#include "foundation/time/STime.h"
#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Agent.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "model/agents/AgentSlice.h"
#include "model/document/SelectionPolicy.h"
#include "model/seams/EditingActions.h"
#include "support/QuietPlacard.h"
#include "support/ReadDocument.h"
#include "support/ScopedInstall.h"

namespace {

// The pieces of a document text: notes with a Status and a Flag, agents and
// adornments with a query, each at a place.
struct Place {
  double x, y, width, height;
};

class Text {
 public:
  Text& Note(const std::string& name, const std::string& status, Place at,
             const std::string& flag = {}) {
    Open("item", name, at);
    Attribute("Status", status);
    if (!flag.empty()) Attribute("Flag", flag);
    return Close("item");
  }
  Text& Adornment(const std::string& name, const std::string& query, Place at) {
    Open("adornment", name, at);
    Attribute("AgentQuery", query);
    return Close("adornment");
  }
  // The agent's adornments follow until EndAgent.
  Text& Agent(const std::string& name, const std::string& query, const std::string& cleanup,
              Place at) {
    Open("agent", name, at);
    Attribute("AgentQuery", query);
    Attribute("CleanupAction", cleanup);
    return *this;
  }
  Text& EndAgent() { return Close("agent"); }

  std::string Document() const {
    return R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Status" parent="User" editable="1" type="0" default="" />
<attrib Name="Flag" parent="User" editable="1" type="0" default="" />
<item ID="1" Creator="t" ><attribute name="Name" >root</attribute>
)" + body_ + "</item>\n</lorrimond>\n";
  }

 private:
  void Open(const std::string& element, const std::string& name, Place at) {
    body_ += "<" + element + " ID=\"" + std::to_string(++id_) + "\" Creator=\"t\" >\n";
    Attribute("Name", name);
    Attribute("Xpos", std::to_string(at.x));
    Attribute("Ypos", std::to_string(at.y));
    Attribute("Width", std::to_string(at.width));
    Attribute("Height", std::to_string(at.height));
  }
  Text& Close(const std::string& element) {
    body_ += "</" + element + ">\n";
    return *this;
  }
  void Attribute(const std::string& name, const std::string& value) {
    std::string escaped;
    for (char c : value) escaped += c == '"' ? std::string("&quot;") : std::string(1, c);
    body_ += "<attribute name=\"" + name + "\" >" + escaped + "</attribute>\n";
  }

  std::string body_;
  int id_ = 1;
};

constexpr Place kSmall{0, 0, 3, 1};
constexpr Place kAgentPlace{20, 0, 3, 3};
// Far from where the grid puts aliases.
constexpr Place kFarTray{40, 40, 5, 5};
// Over the agent's origin, where a new alias of a grid agent is made.
constexpr Place kOriginTray{-2, -2, 6, 6};

// The document's agent updates, as the document object runs them; the notes
// changed since the last update are those the model's notices named.
class Updater : public AgentDocument {
 public:
  explicit Updater(ReadDocument& document) : document_(document) {}
  Hypertext* GetHypertext() const override { return &document_.model; }
  NodeVector ChangedNotes() const override {
    NodeVector notes;
    for (const Node* note : document_.services.agentList) notes.push_back(const_cast<Node*>(note));
    return notes;
  }
  // Every note brought up to date, as the Update Agents Now command does.
  void Run() {
    document_.model.UpdateOutlineOrder();
    manager_.UpdateAll(this);
  }
 private:
  ReadDocument& document_;
  AgentManager manager_;
};

// The original note of that name among the root's children.
Node& Original(ReadDocument& document, const std::string& name) {
  for (Node* note = document.Root().Son(); note != nullptr; note = note->Brother()) {
    if (note->Name() == name && !note->IsAlias()) return *note;
  }
  throw std::runtime_error("no note named " + name);
}

Node& Alias(ReadDocument& document, const std::string& agent, const std::string& name) {
  for (Node* note = document.Note(agent).Son(); note != nullptr; note = note->Brother()) {
    if (note->Name() == name && note->IsAlias()) return *note;
  }
  throw std::runtime_error("no alias named " + name);
}

// Each agent's aliases by name, as "Agent: A B": the order new aliases are
// made in follows where their originals happen to lie in memory.
std::string Aliases(ReadDocument& document) {
  std::string out;
  for (Node* note = document.Root().Next(); note != nullptr; note = note->Next()) {
    if (!note->IsAgent() || note->IsAlias()) continue;
    out += (out.empty() ? "" : "; ") + note->Name() + ":";
    std::vector<std::string> names;
    for (Node* child = note->Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAlias()) names.push_back(child->Name());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) out += " " + name;
  }
  return out;
}

// The notes on each smart adornment by name, as "Tray: A B".
std::string Members(ReadDocument& document) {
  std::string out;
  for (Node* note = document.Root().Next(); note != nullptr; note = note->Next()) {
    if (!note->IsAdornment() || note->GetString("AgentQuery").empty()) continue;
    out += (out.empty() ? "" : "; ") + note->Name() + ":";
    std::vector<std::string> names;
    for (Node* other = note->Father()->Son(); other != nullptr; other = other->Brother()) {
      if (!other->IsAdornment() && other->OnAdornment(note)) names.push_back(other->Name());
    }
    std::sort(names.begin(), names.end());
    for (const std::string& name : names) out += " " + name;
  }
  return out;
}

using Edit = std::function<void(ReadDocument&)>;

void SetStatus(ReadDocument& document, const std::string& name, const std::string& status) {
  Original(document, name).Set("Status", status);
}

// A, B and C, of which A and C are open, gathered by a grid agent whose tray,
// at the given place, holds the open ones.
std::string GridAgentOverThree(Place tray) {
  const std::string open = R"($Status=="open")";
  return Text()
      .Note("A", "open", kSmall)
      .Note("B", "closed", kSmall)
      .Note("C", "open", kSmall)
      .Agent("Finder", open, "grid", kAgentPlace)
      .Adornment("Tray", open, tray)
      .EndAgent()
      .Document();
}

struct Case {
  const char* what;
  std::string document;
  std::string aliasesFirst, membersFirst;
  Edit edit;
  std::string aliasesAfter, membersAfter;
};

std::vector<Case> Cases() {
  const std::string open = R"($Status=="open")";
  const std::string flagged = R"($Flag=="yes")";
  return {
      {"a grid agent gathers a new match, clear of a tray far off",
       GridAgentOverThree(kFarTray),
       "Finder: A C", "Tray:",
       [](ReadDocument& d) { SetStatus(d, "B", "open"); },
       "Finder: A B C", "Tray:"},
      {"a grid agent's new aliases made on a tray at its origin stay on it",
       GridAgentOverThree(kOriginTray),
       "Finder: A C", "Tray: A C",
       [](ReadDocument& d) {
         SetStatus(d, "A", "closed");
         SetStatus(d, "B", "open");
       },
       "Finder: B C", "Tray: B C"},
      {"an alias the user moved onto a tray keeps its place when others come and go",
       GridAgentOverThree(kFarTray),
       "Finder: A C", "Tray:",
       [](ReadDocument& d) {
         Alias(d, "Finder", "C").SetPosition(41, 41);
         SetStatus(d, "A", "closed");
         SetStatus(d, "B", "open");
       },
       "Finder: B C", "Tray: C"},
      {"a match that stops matching takes its alias off the tray",
       Text()
           .Note("A", "open", kSmall)
           .Note("C", "open", kSmall)
           .Agent("Finder", open, "grid", kAgentPlace)
           .Adornment("Tray", open, kOriginTray)
           .EndAgent()
           .Document(),
       "Finder: A C", "Tray: A C",
       [](ReadDocument& d) { SetStatus(d, "C", "closed"); },
       "Finder: A", "Tray: A"},
      {"without a cleanup the tray's own query gathers the aliases it matches",
       Text()
           .Note("A", "open", kSmall, "yes")
           .Note("B", "closed", kSmall, "yes")
           .Note("C", "open", kSmall, "no")
           .Agent("Finder", open, "none", kAgentPlace)
           .Adornment("Tray", flagged, kFarTray)
           .EndAgent()
           .Document(),
       "Finder: A C", "Tray: A",
       [](ReadDocument& d) {
         Original(d, "C").Set("Flag", "yes");
         Original(d, "A").Set("Flag", "no");
         SetStatus(d, "B", "open");
       },
       "Finder: A B C", "Tray: B C"},
      {"a tray on the root's map gathers the notes it matches and lets go of the rest",
       Text()
           .Note("A", "open", kSmall)
           .Note("B", "closed", {10, 10, 3, 1})
           .Adornment("Tray", open, kFarTray)
           .Document(),
       "", "Tray: A",
       [](ReadDocument& d) {
         SetStatus(d, "A", "closed");
         SetStatus(d, "B", "open");
       },
       "", "Tray: B"},
  };
}

class AgentCleanupTest : public testing::Test {
 protected:
  AgentCleanupTest() { AgentActionLanguage::Install(); }
  ScopedInstall<NodeEditingActions, EditingActions> editing;
};

TEST_F(AgentCleanupTest, AgentsAndSmartAdornmentsHoldTheirMatchesAcrossEdits) {
  for (const Case& c : Cases()) {
    SCOPED_TRACE(c.what);
    ReadDocument document(c.document);
    Updater agents(document);
    agents.Run();
    EXPECT_EQ(Aliases(document), c.aliasesFirst);
    EXPECT_EQ(Members(document), c.membersFirst);
    c.edit(document);
    agents.Run();
    EXPECT_EQ(Aliases(document), c.aliasesAfter);
    EXPECT_EQ(Members(document), c.membersAfter);
    agents.Run();
    EXPECT_EQ(Aliases(document), c.aliasesAfter) << "a further update changes nothing";
    EXPECT_EQ(Members(document), c.membersAfter) << "a further update changes nothing";
  }
}

// A grid agent tidies after every update that finds its matches: an alias
// dragged out of the grid goes back, though the set of aliases is the same; a
// tidy that moves nothing changes nothing, so the agents may rest. (An agent
// holding only aliases grids them from its own corner; beside an adornment the
// grid would start where its topmost alias lies.)
TEST_F(AgentCleanupTest, AnAliasDraggedOutOfTheGridGoesBackAndAGridInPlaceChangesNothing) {
  const std::string open = R"($Status=="open")";
  ReadDocument document(Text()
                            .Note("A", "open", kSmall)
                            .Note("B", "closed", kSmall)
                            .Note("C", "open", kSmall)
                            .Agent("Finder", open, "grid", kAgentPlace)
                            .EndAgent()
                            .Document());
  Updater agents(document);
  agents.Run();
  ASSERT_EQ(Aliases(document), "Finder: A C");
  Node& alias = Alias(document, "Finder", "C");
  double gridX = 0, gridY = 0;
  alias.GetPosition(gridX, gridY);
  alias.SetPosition(gridX + 7, gridY + 5);
  agents.Run();
  double x = 0, y = 0;
  alias.GetPosition(x, y);
  EXPECT_EQ(x, gridX);
  EXPECT_EQ(y, gridY);
  const std::uint64_t edits = DocumentEdits::Count();
  agents.Run();
  EXPECT_EQ(DocumentEdits::Count(), edits) << "the grid in place moves nothing";
}

// A tray lying where the grid's cells fall: no alias is gridded onto it, so
// the next update leaves every alias out of it again and moves none.
TEST_F(AgentCleanupTest, AGridAgentLeavesTheCellsOverItsTrayEmptySoTheNextUpdateMovesNothing) {
  Text text;
  for (int i = 1; i <= 9; ++i) text.Note("N" + std::to_string(i), "open", kSmall);
  // The grid starts at the agent's origin in cells 3.5 wide and 1.5 high,
  // three to a row: the tray lies under the middle cells of rows 2 and 3.
  const std::string document = text.Agent("Finder", R"($Status=="open")", "grid", kAgentPlace)
                                   .Adornment("Tray", R"($Status=="never")", {4, 2, 2, 2})
                                   .EndAgent()
                                   .Document();
  ReadDocument read(document);
  Updater agents(read);
  agents.Run();
  ASSERT_EQ(Aliases(read), "Finder: N1 N2 N3 N4 N5 N6 N7 N8 N9");
  EXPECT_EQ(Members(read), "Tray:");
  const std::uint64_t edits = DocumentEdits::Count();
  agents.Run();
  EXPECT_EQ(DocumentEdits::Count(), edits) << "the grid in place moves nothing";
  EXPECT_EQ(Members(read), "Tray:");
}

// A grid agent's aliases moved a share per slice end where a whole clean-up,
// made where the shares began, puts them, on generated documents in which
// what the grid reads varies: the notes' sizes, which match, locked and
// selected aliases, a tray in the agent, the agent's place, size, scale and
// sort, and edits between updates. An alias that leaves the agent while the
// shares are under way is passed over, and the next update puts every alias
// where a whole clean-up would.
class AgentGridSharesTest : public AgentCleanupTest, public testing::WithParamInterface<int> {
 protected:
  using Point = std::pair<double, double>;
  using Places = std::map<std::string, Point>;

  int Pick(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
  double Between(double low, double high) {
    return std::round(std::uniform_real_distribution<double>(low, high)(random) * 4) / 4;
  }
  Place Somewhere() { return {Between(-5, 30), Between(-5, 30), Between(0.5, 5), Between(0.5, 3)}; }

  void Generated() {
    Text text;
    for (int i = 0, count = 1 + Pick(40); i < count; ++i) {
      text.Note("N" + std::to_string(i), Pick(3) == 0 ? "closed" : "open", Somewhere());
    }
    text.Agent("Finder", R"($Status=="open")", "grid", Somewhere());
    if (Pick(2) == 0) text.Adornment("Tray", R"($Status=="never")", Somewhere());
    document = std::make_unique<ReadDocument>(text.EndAgent().Document());
    Node& agent = document->Note("Finder");
    agent.SetDouble("InteriorScale", Between(0.25, 2));
    agent.Set("Sort", std::string(Pick(2) == 0 ? "" : "Name"));
  }
  std::vector<Node*> Originals() const {
    std::vector<Node*> originals;
    for (Node* note = document->Root().Son(); note != nullptr; note = note->Brother()) {
      if (!note->IsAgent() && !note->IsAdornment()) originals.push_back(note);
    }
    return originals;
  }
  std::vector<Node*> ShownAliases() const {
    std::vector<Node*> aliases;
    for (Node* note = document->Note("Finder").Son(); note != nullptr; note = note->Brother()) {
      if (note->IsAlias() && !note->IsHidden()) aliases.push_back(note);
    }
    return aliases;
  }
  // Edits a person might make between updates.
  void Edit() {
    const std::vector<Node*> originals = Originals(), aliases = ShownAliases();
    for (int i = 0, count = 1 + Pick(4); i < count; ++i) {
      Node* original = originals[std::size_t(Pick(int(originals.size())))];
      switch (Pick(4)) {
        case 0: original->Set("Status", std::string(Pick(2) == 0 ? "open" : "closed")); break;
        case 1: original->SetDouble("Width", Between(0.5, 5)); break;
        case 2: original->SetBoolean("Lock", Pick(2) == 0); break;
        default:
          if (!aliases.empty()) aliases[std::size_t(Pick(int(aliases.size())))]->SetPosition(Pick(40), Pick(40));
      }
    }
    if (aliases.size() >= 2 && Pick(3) == 0) {
      document->model.Selection()->SetSelection(NodeVector(std::vector<Node*>{aliases.front(), aliases.back()}), false);
    }
  }
  // Each alias by name at its place.
  Places Held() const {
    Places places;
    for (const Node* alias : ShownAliases()) {
      double x = 0, y = 0;
      alias->GetPosition(x, y);
      places[alias->Name()] = {x, y};
    }
    return places;
  }
  // Where a whole clean-up would put each alias now.
  Places WholeGrid() const {
    Places places = Held();
    for (const EditingActions::GridPlace& place :
         NodeCleanupAction::GridPlaces(&document->Note("Finder"), Agent::kGridSpacing)) {
      if (place.note->IsAlias()) places[place.note->Name()] = {place.x, place.y};
    }
    return places;
  }
  // Updates the agent a unit of work per slice until its scan is over, the
  // step running before each slice; answers where a whole clean-up would
  // have put the aliases once the last was made, before the shares began.
  Places InShares(const std::function<void(int)>& step = {}) {
    auto& agent = dynamic_cast<Agent&>(document->Note("Finder"));
    document->model.UpdateOutlineOrder();
    NodeVector changed;
    Places whole = WholeGrid();
    std::set<std::string> held;
    for (int slice = 0; slice < 4000; ++slice) {
      if (const Places now = Held(); Names(now) != held) {
        held = Names(now);
        whole = WholeGrid();
      }
      if (step) step(slice);
      {
        const AgentSlice spent(STime::Ticks() - 2 * AgentSlice::kTicks);
        const StChanges batch(&document->model);
        agent.Do(changed, false);
      }
      if (agent.HasBeenDone()) return whole;
    }
    ADD_FAILURE() << "the agent never finished";
    return whole;
  }
  static std::set<std::string> Names(const Places& places) {
    std::set<std::string> names;
    for (const auto& [name, place] : places) names.insert(name);
    return names;
  }

  std::mt19937 random;
  // Documents this size show the reader's progress.
  QuietPlacards placards;
  std::unique_ptr<ReadDocument> document;
};

TEST_P(AgentGridSharesTest, SharesEndWhereAWholeCleanupPutsTheAliases) {
  random.seed(std::mt19937::result_type(GetParam()));
  Generated();
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const Places whole = InShares();
    ASSERT_EQ(Held(), whole);
    Edit();
  }
}

TEST_P(AgentGridSharesTest, AnAliasLeavingWhileTheSharesAreUnderWayIsPassedOver) {
  random.seed(std::mt19937::result_type(GetParam()));
  Generated();
  // The shares start after the slice that made the last alias.
  int lastMade = 0, slices = 0;
  std::size_t made = 0;
  InShares([&](int slice) {
    slices = slice + 1;
    if (ShownAliases().size() != made) lastMade = slice;
    made = ShownAliases().size();
  });
  // The same document afresh, an alias taken out while its shares are under way.
  random.seed(std::mt19937::result_type(GetParam()));
  Generated();
  const int when = lastMade + 1 + Pick(std::max(slices - lastMade - 1, 1));
  Node* gone = nullptr;
  InShares([&](int slice) {
    const std::vector<Node*> aliases = ShownAliases();
    if (slice != when || aliases.size() < 2) return;
    gone = aliases[1];
    gone->DoMoveTo(&document->Root(), 50, 50);
    aliases[0]->GetOriginal()->Set("Status", "closed");
  });
  if (gone != nullptr) {
    double x = 0, y = 0;
    gone->GetPosition(x, y);
    EXPECT_EQ(Point(x, y), Point(50, 50)) << "the alias taken out stays where it was put";
  }
  const Places whole = InShares();
  EXPECT_EQ(Held(), whole);
}

INSTANTIATE_TEST_SUITE_P(Seeds, AgentGridSharesTest, testing::Range(1, 25));

}  // namespace
