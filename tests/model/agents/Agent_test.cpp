/*
 * Exercises an agent's scan over a small outline, with a fake query language, fake editing actions
 * and a fake clock. Repeated calls of Do carry a scan through its steps: query the notes slice by
 * slice, make or remove aliases, then clean up, with HasBeenDone telling when it is over. Each
 * query moves the clock by ticksPerQuery, so a test decides where a slice ends. The fixture
 * supplies six notes and one agent, and the tests change statuses, queries or priorities between
 * calls; the last two run the agents through AgentManager instead of calling Do.
 */
#include "model/agents/Agent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/time/STime.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "model/agents/AgentSlice.h"
#include "model/notes/AliasNode.h"
#include "support/DateHelpers.h"
#include "support/FailureCode.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"
#include "support/QueryLanguage.h"

using Names = std::vector<std::string>;

namespace {

// Must stay in alphabetical order: the fixture's agent sorts by Name, and its children are
// compared with this list directly.
const Names kOpen{"Alpha", "Delta", "Epsilon"};

class AgentTest : public testing::Test {
 protected:
  AgentTest() {
    world.Define("Status", Value::kText);
    world.Define("Summary", Value::kText);
    // Tests rely on this order. notes[0] is Alpha and notes[5] is Zeta, all six stand before the
    // agent, and at one tick a query they exactly fill the first slice.
    for (const char* name : {"Alpha", "Beta", "Gamma", "Delta", "Epsilon", "Zeta"}) {
      const bool open = std::find(kOpen.begin(), kOpen.end(), name) != kOpen.end();
      notes.push_back(Note(name, nullptr, open ? "open" : "closed"));
    }
    agent = MakeAgent("Open work", "$Status==open");
    agent->Set("Sort", "Name");
  }

  // A note last under the parent (the root when null), with the status given.
  CNode* Note(const std::string& name, Node* parent = nullptr, const std::string& status = {}) {
    CNode* note = &world.Make(name, parent);
    if (!status.empty()) note->Set("Status", status);
    return note;
  }
  // A started agent last under the root, with the query given.
  Agent* MakeAgent(const std::string& name, const std::string& queryText) {
    Node* root = world.Root();
    Agent* made = Agent::Create(name.c_str(), root, root->YoungestSon(), 10, 0, true);
    made->Set("AgentQuery", queryText);
    return made;
  }
  // Calls Do until the scan is finished; the answer of the last call.
  static bool RunScan(Agent& scanning, int most = 100) {
    // The scan runs in ordinary slices, not forced to the end. The limit keeps a scan that never
    // finishes from hanging the test; calls starts at 1 because one Do has already been made.
    NodeVector changes;
    bool answer = scanning.Do(changes, false);
    for (int calls = 1; !scanning.HasBeenDone() && calls < most; ++calls) {
      answer = scanning.Do(changes, false);
    }
    return answer;
  }
  // The names of the agent's children, in order.
  static Names Children(const Node& parent) {
    Names names;
    for (Node* child = parent.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }
  CNode* NoteNamed(const std::string& name) {
    // Looks only among the six notes of the constructor, so fillers and notes made inside a test
    // are not found. Callers use the result unchecked, so the name must be one that still exists.
    for (CNode* note : notes) {
      if (note->Name() == name) return note;
    }
    return nullptr;
  }
  // Notes after the agent, which a scan reaches last.
  void AddFillers(int count) {
    // Fillers get no status, so they match neither the open nor the closed query, and they are not
    // put in notes, so loops that change every status pass them by.
    for (int i = 0; i < count; ++i) Note("Filler " + std::to_string(i));
  }
  // Destroys one of the notes made by the fixture.
  void Destroy(const std::string& name) {
    CNode* note = NoteNamed(name);
    // The pointer leaves the list before the note is deleted, so later loops over notes don't
    // touch freed memory. Later indices shift down by one.
    notes.erase(std::find(notes.begin(), notes.end(), note));
    delete note;
  }
  // The grid clean-ups asked of the editing actions so far.
  long Cleanups() const {
    // Other edits, such as "ModifyAgent", land in the same list, so the entries are picked by
    // their prefix.
    return std::count_if(editing->edits.begin(), editing->edits.end(),
                         [](const std::string& edit) { return edit.starts_with("GridPlaces"); });
  }
  // For results whose order the test does not fix, such as the children of an agent without Sort
  // set to Name.
  static Names Sorted(Names names) {
    std::sort(names.begin(), names.end());
    return names;
  }

  // The order of these members matters: query is built from the clock and editing refers into
  // world, so both must come after what they use.
  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  NoteWorld world;
  ScopedInstall<agent_test::QueryLanguage> query{
      std::make_unique<agent_test::QueryLanguage>(clock.Clock())};
  ScopedInstall<FakeEditingActions>& editing = world.editing;
  std::vector<CNode*> notes;
  Agent* agent;
  // Do needs a list to fill; the tests judge by its answer and by the tree, and don't read this
  // one.
  NodeVector changed;
};

TEST_F(AgentTest, AScanSpreadsOverSlicesAndKeepsAnAliasOfEachMatch) {
  AddFillers(10);
  query->ticksPerQuery = 1;
  agent->Do(changed, false);
  EXPECT_FALSE(agent->HasBeenDone());
  // At one tick a query, five queries make 5 ticks, which is not yet more than 5; the sixth makes
  // 6 and ends the slice.
  EXPECT_EQ(query->evaluations, 6) << "a slice ends once more than 5 ticks have passed";
  EXPECT_EQ(world.model.CurrentAgent(), agent);
  // Alpha, Delta and Epsilon have already matched by now, but aliases are made only when the whole
  // outline has been queried.
  EXPECT_TRUE(Children(*agent).empty());

  int calls = 1;
  bool answer = false;
  while (!agent->HasBeenDone()) {
    ASSERT_LT(++calls, 20);
    answer = agent->Do(changed, false);
  }
  EXPECT_TRUE(answer);
  EXPECT_EQ(Children(*agent), kOpen) << "sorted by its Sort";
  EXPECT_EQ(world.model.CurrentAgent(), nullptr);
  for (Node* alias = agent->Son(); alias != nullptr; alias = alias->Brother()) {
    EXPECT_TRUE(alias->IsAlias());
    EXPECT_TRUE(alias->GetOriginal()->Aliases().Has(alias)) << "listed with its original at once";
  }
}

TEST_F(AgentTest, AliasesFollowTheMatchesAcrossEdits) {
  RunScan(*agent);
  NoteNamed("Alpha")->Set("Status", "closed");
  NoteNamed("Beta")->Set("Status", "open");
  // The alias is looked up while it is still a child of the agent, because the move below takes it
  // out of this loop's reach.
  Node* delta = nullptr;
  for (Node* alias = agent->Son(); alias != nullptr; alias = alias->Brother()) {
    if (alias->Name() == "Delta") delta = alias;
  }
  ASSERT_NE(delta, nullptr);
  // Dragged out of the agent, the alias is the user's.
  delta->DoMoveTo(notes[5], nullptr);
  // With its status still open, Delta would match again and could get a second alias in the agent.
  // Closed, it leaves the agent with Epsilon kept and Beta added.
  NoteNamed("Delta")->Set("Status", "closed");

  EXPECT_TRUE(RunScan(*agent));
  EXPECT_EQ(Children(*agent), (Names{"Beta", "Epsilon"}));
  EXPECT_EQ(delta->Father(), notes[5]) << "a dragged-out alias survives";
  EXPECT_TRUE(NoteNamed("Alpha")->Aliases().empty()) << "the removed alias is gone";
}

// When a match leaves, the first of its aliases in the agent goes, whichever
// it is: the agent's own, or one the user put there too, before or after it,
// forwarding to the note or not.
TEST_F(AgentTest, WhenAMatchLeavesTheFirstOfItsAliasesInTheAgentGoes) {
  CNode* leaving = NoteNamed("Delta");
  // Gives the aliases in child order, so front() is the one the next scan is expected to remove.
  const auto aliasesIn = [leaving](const Node& holder) {
    std::vector<Node*> found;
    for (Node* child = holder.Son(); child != nullptr; child = child->Brother()) {
      if (child->IsAliasFor(leaving)) found.push_back(child);
    }
    return found;
  };
  for (const bool before : {true, false}) {
    for (const bool forwards : {true, false}) {
      SCOPED_TRACE(std::string(before ? "before" : "after") + (forwards ? ", forwarding" : ", not forwarding"));
      // Each round gets an agent of its own; holders from earlier rounds stay in the tree but are
      // not looked at again.
      Agent* holder = MakeAgent("Holder", "$Status==open");
      RunScan(*holder);
      ASSERT_EQ(aliasesIn(*holder).size(), 1u);
      Node* own = aliasesIn(*holder).front();
      // The third argument is the brother to stand after: null puts the extra alias first, own
      // puts it right behind the agent's alias.
      auto* extra = static_cast<AliasNode*>(
          AliasNode::CreateFor(leaving, holder, before ? nullptr : own, 0, 0, false));
      extra->CanForward(forwards);
      leaving->Set("Status", "closed");
      // Taken before the scan that deletes one of the two. Afterwards held.front() points to a
      // deleted alias, so only held.back() is compared.
      const std::vector<Node*> held = aliasesIn(*holder);
      ASSERT_EQ(held.size(), 2u);
      ASSERT_EQ(held.front() == extra, before);

      RunScan(*holder);
      EXPECT_EQ(aliasesIn(*holder), std::vector<Node*>{held.back()});
      // Delta must be open again, or the next round's agent would find no match and the count of
      // one would fail.
      leaving->Set("Status", "open");
    }
  }
}

// The aliases are tidied after every scan that finds matches, whether or not
// the set changed, so that one dragged out of place goes back; only the
// scan's answer says whether the aliases changed.
TEST_F(AgentTest, EveryScanThatFindsMatchesTidiesTheAliases) {
  EXPECT_TRUE(RunScan(*agent));
  EXPECT_EQ(Cleanups(), 1);
  EXPECT_FALSE(RunScan(*agent));
  EXPECT_FALSE(RunScan(*agent));
  EXPECT_EQ(Cleanups(), 3) << "the same matches are tidied again";
  NoteNamed("Beta")->Set("Status", "open");
  EXPECT_TRUE(RunScan(*agent));
  EXPECT_EQ(Cleanups(), 4);
  NoteNamed("Beta")->Set("Status", "closed");
  EXPECT_TRUE(RunScan(*agent));
  EXPECT_EQ(Cleanups(), 5) << "an alias taken away is tidied after too";
}

// Three scans are needed: the first makes aliases, the second removes them all, and only the third
// starts with neither a match nor an alias to remove. The empty applied list shows that the action
// does not run without matches.
TEST_F(AgentTest, AScanThatFindsNothingToDoAnswersFalse) {
  RunScan(*agent);
  for (CNode* note : notes) note->Set("Status", "closed");
  RunScan(*agent);
  ASSERT_TRUE(Children(*agent).empty());
  agent->Set("AgentAction", "mark");
  EXPECT_FALSE(RunScan(*agent)) << "nothing matches and nothing stopped matching";
  EXPECT_TRUE(query->applied.empty());
}

// Sixteen notes at one tick each take slices of 6, 6 and 4 queries. Alpha is the first of them, so
// its match has to be remembered through two slices that find nothing.
TEST_F(AgentTest, AMatchFoundInAnEarlierSliceStillGetsItsAlias) {
  query->ticksPerQuery = 1;
  // Only the first notes of the document match; the last slice finds nothing.
  for (CNode* note : notes) note->Set("Status", "closed");
  notes[0]->Set("Status", "open");
  AddFillers(10);
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), (Names{"Alpha"}));
}

TEST_F(AgentTest, AnAgentSwitchedOffKeepsItsAliasesAndItsPlace) {
  AddFillers(10);
  RunScan(*agent);
  agent->SetLong("AgentPriority", -1);
  for (CNode* note : notes) note->Set("Status", "closed");
  // A baseline, because the first full scan has already added to the counter.
  const int before = query->evaluations;
  EXPECT_FALSE(agent->Do(changed, false)) << "nothing changes while it is off";
  EXPECT_EQ(query->evaluations, before) << "it scans nothing";
  EXPECT_EQ(Children(*agent), kOpen);

  agent->SetLong("AgentPriority", 0);
  for (CNode* note : notes) note->Set("Status", "open");
  query->ticksPerQuery = 1;
  agent->Do(changed, false);
  // Read before the agent is switched off, to show that the interruption comes after 6 of the 16
  // notes; the resumed scan then adds just the other 10.
  const int firstSlice = query->evaluations - before;
  agent->SetLong("AgentPriority", -1);
  EXPECT_TRUE(agent->HasBeenDone()) << "off, it lets the scheduler go on";
  agent->SetLong("AgentPriority", 0);
  EXPECT_FALSE(agent->HasBeenDone()) << "back on, its scan is still under way";
  RunScan(*agent);
  EXPECT_EQ(firstSlice, 6);
  EXPECT_EQ(query->evaluations - before, 16) << "it resumed where it stopped: each note once";
  EXPECT_EQ(Children(*agent).size(), 6u);
}

// With priority 3 the call that starts the scan works, the next two are skipped, and from the
// fourth on each call works. The 26 notes keep the scan going throughout, as the three working
// calls query only 18.
TEST_F(AgentTest, APriorityAboveOneSkipsCallsAfterTheFirstSlice) {
  AddFillers(20);
  query->ticksPerQuery = 1;
  agent->SetLong("AgentPriority", 3);
  std::vector<int> evaluated;
  for (int call = 0; call < 5; ++call) {
    const int before = query->evaluations;
    const bool answer = agent->Do(changed, false);
    evaluated.push_back(query->evaluations - before);
    if (call == 1 || call == 2) {
      EXPECT_FALSE(answer) << "a skipped call changes nothing";
    }
  }
  EXPECT_EQ(evaluated, (std::vector<int>{6, 0, 0, 6, 6}));
}

TEST_F(AgentTest, ANoteGetsOneAliasAndMayMatchThroughTheOwnValuesOfAnAlias) {
  query->ticksPerQuery = 0;
  CNode* elsewhere = Note("Elsewhere");
  // Besides Alpha itself, the scan now meets two aliases of it that share its open status: three
  // ways to match, yet one alias is expected.
  AliasNode::CreateFor(NoteNamed("Alpha"), elsewhere, nullptr, 0, 0, true);
  AliasNode::CreateFor(NoteNamed("Alpha"), elsewhere, nullptr, 3, 0, true);
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), kOpen) << "one alias of Alpha, though two aliases of it match";

  agent->Set("AgentQuery", "$Xpos==7");
  // Match is called directly here, with no Do before it to take up the new query, so Prepare has
  // to come first.
  agent->Prepare();
  CNode* beta = NoteNamed("Beta");
  AliasNode* placed = AliasNode::CreateFor(beta, elsewhere, nullptr, 7, 0, true);
  std::vector<std::string> groups;
  EXPECT_TRUE(agent->Match(beta, groups)) << "its alias stands at x 7";
  EXPECT_EQ(groups, (Names{"Beta"}));
  EXPECT_FALSE(agent->Match(agent, groups));
  // Moving the alias from x 7 to x 1 is enough to end the match, which shows that Beta matched
  // through the alias's position and not its own.
  placed->SetPosition(1, 0);
  EXPECT_FALSE(agent->Match(beta, groups));
}

TEST_F(AgentTest, WhatAnAgentNeverAliasesAndWhatItDoes) {
  Adornment& adornment = world.MakeAdornment("Adornment");
  adornment.Set("Status", "open");
  // The agent meets its own query, so its absence from the result comes from being left out, not
  // from failing to match.
  agent->Set("Status", "open");
  Agent* other = MakeAgent("Other", "$Status==none");
  other->Set("Status", "open");
  CNode* inner = Note("Inner", nullptr, "closed");
  // Inner can be reached twice, as a note and through this alias inside the other agent, and must
  // still be collected once. The other agent's query matches nothing.
  AliasNode::CreateFor(inner, other, nullptr, 0, 0, true);
  inner->Set("Status", "open");

  EXPECT_FALSE(agent->CanSearch(world.Root()));
  EXPECT_FALSE(agent->CanSearch(&adornment));
  EXPECT_FALSE(agent->CanSearch(nullptr));
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), (Names{"Alpha", "Delta", "Epsilon", "Inner", "Other"}))
      << "not itself, nor the adornment; the other agent, and Inner once";
  EXPECT_FALSE(agent->CanSearch(agent->Son())) << "nor its own aliases";
  EXPECT_FALSE(RunScan(*agent)) << "a second scan finding the same changes nothing";
  EXPECT_EQ(Children(*agent).size(), 5u) << "a second scan keeps them";
}

TEST_F(AgentTest, ANewQueryDeletesEveryAliasBeforeCollectingAgain) {
  AddFillers(10);
  RunScan(*agent);
  agent->Set("AgentQuery", "$Status==closed");
  // One tick a query makes the next Do stop after 6 of the 16 notes, so the state between deleting
  // the old aliases and making new ones can be seen.
  query->ticksPerQuery = 1;
  agent->Do(changed, false);
  EXPECT_TRUE(Children(*agent).empty()) << "deleted at the start of the scan";
  EXPECT_TRUE(NoteNamed("Alpha")->Aliases().empty());
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), (Names{"Beta", "Gamma", "Zeta"}));

  // Queries are case-sensitive unless the agent says otherwise.
  agent->SetBoolean("AgentCaseSensitive", false);
  // Again a single slice, too short to reach the end of the scan, so an empty agent means the
  // aliases of the earlier query were dropped.
  agent->Do(changed, false);
  EXPECT_TRUE(Children(*agent).empty()) << "the case flag counts as part of the query";
}

// A query that fails to compile counts as done, so the agent does not hold up a scheduler waiting
// on it. The failure is not lasting: a valid query afterwards scans as usual.
TEST_F(AgentTest, AQueryThatDoesNotCompileStopsTheAgent) {
  for (const char* text : {"invalid", "no query at all"}) {
    agent->Set("AgentQuery", text);
    EXPECT_FALSE(agent->Do(changed, false)) << text;
    EXPECT_TRUE(agent->HasBeenDone()) << text;
    EXPECT_EQ(query->evaluations, 0) << text;
    EXPECT_FALSE(agent->IsReady()) << text;
  }
  agent->Set("AgentQuery", "$Status==open");
  EXPECT_TRUE(RunScan(*agent));
  EXPECT_EQ(Children(*agent), kOpen);
}

// The exception stays within the one note: Alpha is skipped, and the scan still goes on to Delta
// and Epsilon.
TEST_F(AgentTest, ANoteForWhichTheQueryThrowsDoesNotMatch) {
  query->failing = {"Alpha"};
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), (Names{"Delta", "Epsilon"}));
}

TEST_F(AgentTest, TheActionRunsOnEachAliasWithItsGroupsAndWritesThrough) {
  agent->Set("AgentAction", "$Summary=seen");
  RunScan(*agent);
  EXPECT_EQ(Sorted(query->applied),
            (Names{"$Summary=seen -> Alpha [Alpha]", "$Summary=seen -> Delta [Delta]",
                   "$Summary=seen -> Epsilon [Epsilon]"}));
  // Read from the original, not the alias, since the applied texts can't tell them apart: both go
  // by the name Delta. Beta did not match and stays without a summary.
  EXPECT_EQ(NoteNamed("Delta")->GetString("Summary"), "seen");
  EXPECT_EQ(NoteNamed("Beta")->GetString("Summary"), "");
}

TEST_F(AgentTest, TheCleanupActionSaysWhereNewAliasesGo) {
  agent->Set("CleanupAction", "grid");
  RunScan(*agent);
  EXPECT_EQ(editing->edits, (Names{"GridPlaces Open work 0.5"}));

  struct Case {
    const char* cleanup;
    bool atOrigin;
  };
  // An empty or "none" action spreads the three new aliases over different spots, while "snap"
  // leaves all of them at 0, 0.
  for (const Case& c : {Case{"", false}, Case{"none", false}, Case{"snap", true}}) {
    Agent* fresh = MakeAgent(std::string("Cleanup ") + c.cleanup, "$Status==open");
    fresh->Set("CleanupAction", c.cleanup);
    RunScan(*fresh);
    std::vector<std::pair<double, double>> places;
    for (Node* alias = fresh->Son(); alias != nullptr; alias = alias->Brother()) {
      double x = 0, y = 0;
      alias->GetPosition(x, y);
      places.emplace_back(x, y);
    }
    ASSERT_EQ(places.size(), 3u) << c.cleanup;
    const bool allAtOrigin = std::all_of(places.begin(), places.end(), [](const auto& place) {
      return place == std::pair<double, double>(0, 0);
    });
    EXPECT_EQ(allAtOrigin, c.atOrigin) << c.cleanup;
    std::sort(places.begin(), places.end());
    // After sorting, equal places are neighbours, so adjacent_find reaches the end only if all
    // three differ. For "snap" it stops at the first pair of 0, 0, and false equals !true.
    EXPECT_EQ(std::adjacent_find(places.begin(), places.end()) == places.end(), !c.atOrigin)
        << c.cleanup << ": each at a free spot";
  }
}

TEST_F(AgentTest, WithoutAValidSortTheAliasesAreInOutlineOrder) {
  EXPECT_EQ(agent->SortAttribute()->Name(), "Name");
  // A Sort naming no known attribute is not an error; the agent falls back to OutlineOrder.
  agent->Set("Sort", "NoSuchAttribute");
  EXPECT_EQ(agent->SortAttribute()->Name(), "OutlineOrder");
}

TEST_F(AgentTest, ACopyStartsWithoutScanStateBesideItsSource) {
  AddFillers(10);
  // Gives the source an alias of its own, so that the copy's empty alias list below proves
  // something.
  AliasNode::CreateFor(agent, notes[5], nullptr, 0, 0, true);
  ASSERT_EQ(agent->Aliases().size(), 1u);
  RunScan(*agent);
  agent->SetPosition(4, 2);
  query->ticksPerQuery = 1;
  agent->Set("AgentQuery", "$Status==closed");
  // Leaves the source in the middle of a scan; the copy must report itself done all the same.
  agent->Do(changed, false);
  ASSERT_FALSE(agent->HasBeenDone());
  // Clone returns an owning pointer. It is released because the copy is handed to the root's tree
  // on the next line.
  auto* copy = static_cast<Agent*>(agent->Clone(true).release());
  world.Root()->AddSon(copy);
  EXPECT_TRUE(copy->HasBeenDone());
  double x = 0, y = 0;
  copy->GetPosition(x, y);
  // The copy stands half a unit to the right of its source: 4 + 0.5, with y unchanged.
  EXPECT_EQ(x, 4.5);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(copy->GetDouble("Width"), 3);
  EXPECT_EQ(copy->GetDouble("Height"), 3);
  EXPECT_TRUE(copy->GetBoolean("Agent"));
  EXPECT_TRUE(copy->Aliases().empty());
  EXPECT_EQ(copy->XMLKind(), "agent");
}

TEST_F(AgentTest, NotesLeavingTheDocumentBetweenSlicesAreNotAliased) {
  query->ticksPerQuery = 1;
  AddFillers(10);
  agent->Do(changed, false);
  ASSERT_FALSE(agent->HasBeenDone());
  // Both were found in the first slice.
  Destroy("Alpha");
  NoteNamed("Delta")->Hide(true);
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), (Names{"Epsilon"}));
  // Hiding took Delta out of the tree, so it is put back under the root before the fixture ends.
  world.Root()->AddSon(NoteNamed("Delta"));
}

// Each alias's place, in the agent's order.
std::vector<std::pair<double, double>> Places(const Node& agent) {
  std::vector<std::pair<double, double>> places;
  for (Node* alias = agent.Son(); alias != nullptr; alias = alias->Brother()) {
    double x = 0, y = 0;
    alias->GetPosition(x, y);
    places.emplace_back(x, y);
  }
  return places;
}

TEST_F(AgentTest, NewAliasesAreMadeSliceBySliceWhereOneStepWouldMakeThem) {
  // The same agent made in one forced step, before the other has aliases.
  Agent* oneStep = MakeAgent("One step", "$Status==open");
  // An empty CleanupAction gives each alias a free spot of its own, and Sort no longer names Name,
  // so order and places can be compared between the two ways of making them.
  for (Agent* each : {agent, oneStep}) {
    each->Set("CleanupAction", "");
    each->Set("Sort", "none");
  }
  // Asking for everything finishes the scan in this one call, whatever the clock says.
  oneStep->Do(changed, true);
  ASSERT_EQ(Sorted(Children(*oneStep)), kOpen);

  // Each query spends a whole slice: the slice that ends the scan (on the
  // filler, last) is spent.
  AddFillers(1);
  query->ticksPerQuery = 7;
  int calls = 0;
  while (agent->Son() == nullptr) {
    ASSERT_LT(++calls, 40);
    agent->Do(changed, false);
  }
  // The slice was already spent by the last query, yet it made one alias before stopping, so even
  // a late slice moves the work forward.
  EXPECT_EQ(Children(*agent).size(), 1u) << "the rest wait for the next slice";
  EXPECT_FALSE(agent->HasBeenDone());
  EXPECT_EQ(world.model.CurrentAgent(), agent);

  // With no time passing, the remaining two aliases fit into a single slice.
  query->ticksPerQuery = 0;
  EXPECT_TRUE(agent->Do(changed, false)) << "the last alias ends the scan";
  EXPECT_TRUE(agent->HasBeenDone());
  EXPECT_EQ(world.model.CurrentAgent(), nullptr);
  EXPECT_EQ(Children(*agent), Children(*oneStep));
  EXPECT_EQ(Places(*agent), Places(*oneStep));
}

TEST_F(AgentTest, TheCleanUpAfterTheLastAliasStartsASliceOfItsOwn) {
  for (CNode* note : notes) note->Set("Status", "closed");
  notes[0]->Set("Status", "open");
  AddFillers(1);
  query->ticksPerQuery = 7;
  int calls = 0;
  bool ended = false;
  while (agent->Son() == nullptr) {
    ASSERT_LT(++calls, 40);
    // Plays the part of the scheduler's slice, which the agent shares while this object lives.
    // Spent must therefore be asked before the end of the loop body.
    const AgentSlice slice(STime::Ticks());
    agent->Do(changed, false);
    ended = AgentSlice::Spent(STime::Ticks());
  }
  EXPECT_TRUE(ended) << "the scheduler goes no further in the slice that made the alias";
  EXPECT_EQ(Cleanups(), 0);
  EXPECT_FALSE(agent->HasBeenDone());
  {
    const AgentSlice slice(STime::Ticks());
    EXPECT_FALSE(agent->Do(changed, false)) << "the next slice works out the grid's places";
    // The queries are over by now, so their ticks don't explain this: the agent itself gives up
    // the rest of the slice once the grid is worked out.
    EXPECT_TRUE(AgentSlice::Spent(STime::Ticks())) << "and goes no further";
  }
  EXPECT_EQ(Cleanups(), 1);
  EXPECT_FALSE(agent->HasBeenDone());
  {
    const AgentSlice slice(STime::Ticks());
    EXPECT_TRUE(agent->Do(changed, false)) << "the one after ends the scan";
  }
  EXPECT_EQ(Cleanups(), 1);
  EXPECT_TRUE(agent->HasBeenDone());
  EXPECT_EQ(world.model.CurrentAgent(), nullptr);
}

TEST_F(AgentTest, AnAgentReachedLateInTheSchedulersSliceStopsWithIt) {
  AddFillers(10);
  query->ticksPerQuery = 1;
  {
    // The slice began 3 ticks ago, so the three queries bring it to 4, 5 and 6 ticks, and 6 is the
    // first value above 5. The later call, without a shared slice, gets a full 6 queries: 3 + 6 =
    // 9.
    const AgentSlice slice(STime::Ticks() - 3);
    agent->Do(changed, false);
  }
  EXPECT_EQ(query->evaluations, 3) << "two ticks were left, and a slice ends past its last";
  agent->Do(changed, false);
  EXPECT_EQ(query->evaluations, 9) << "outside the scheduler's slice a visit has one of its own";
}

TEST_F(AgentTest, ANoteLeavingBeforeItsAliasIsMadeIsPassedOver) {
  AddFillers(1);
  query->ticksPerQuery = 7;
  for (int calls = 0; agent->Son() == nullptr; ++calls) {
    ASSERT_LT(calls, 40);
    agent->Do(changed, false);
  }
  ASSERT_EQ(Children(*agent).size(), 1u);
  const std::string made = agent->Son()->Name();
  // Which match gets its alias first is left open, so the note to destroy is chosen to be one
  // still waiting: Epsilon if Delta was made, otherwise Delta.
  const std::string gone = made == "Delta" ? "Epsilon" : "Delta";
  Destroy(gone);
  query->ticksPerQuery = 0;
  RunScan(*agent);
  Names left = kOpen;
  left.erase(std::find(left.begin(), left.end(), gone));
  EXPECT_EQ(Children(*agent), left) << "sorted by its Sort";
}

// The model points at the agent whose scan is under way, so the agent must clear that pointer when
// destroyed, or the model would keep a dangling one.
TEST_F(AgentTest, DestroyingAnAgentMidScanLeavesNoCurrentAgent) {
  AddFillers(10);
  query->ticksPerQuery = 1;
  agent->Do(changed, false);
  ASSERT_EQ(world.model.CurrentAgent(), agent);
  delete agent;
  EXPECT_EQ(world.model.CurrentAgent(), nullptr);
}

TEST_F(AgentTest, AnAgentDestroyedBeforeItsCleanUpTakesTheAliasesItLetGo) {
  RunScan(*agent);
  NoteNamed("Delta")->Set("Status", "closed");
  // Runs until the agent has let go of Delta's alias, when the children drop from 3 to 2. The
  // alias is then out of the tree but not yet deleted, and destroying the agent has to take it
  // along.
  for (int calls = 0; Children(*agent).size() == kOpen.size(); ++calls) {
    ASSERT_LT(calls, 40);
    const AgentSlice slice(STime::Ticks());
    agent->Do(changed, false);
  }
  ASSERT_FALSE(agent->HasBeenDone()) << "the clean-up waits for a slice of its own";
  delete agent;
  agent = nullptr;
  EXPECT_TRUE(NoteNamed("Delta")->Aliases().empty()) << "its alias went with the agent";
}

TEST_F(AgentTest, DestroyingAnOriginalTakesItsAliasOutOfTheAgent) {
  RunScan(*agent);
  Destroy("Delta");
  // Checked before any new scan: the alias goes together with its original. The scan after it must
  // not bring anything back.
  EXPECT_EQ(Children(*agent), (Names{"Alpha", "Epsilon"}));
  RunScan(*agent);
  EXPECT_EQ(Children(*agent), (Names{"Alpha", "Epsilon"}));
}

TEST_F(AgentTest, TheAgentsOwnAnswers) {
  EXPECT_TRUE(agent->IsAgent());
  EXPECT_TRUE(agent->CanBeAliased());
  EXPECT_FALSE(agent->CanReceiveChildren());
  EXPECT_FALSE(agent->CleaningUp());
  EXPECT_TRUE(agent->GetBoolean("Agent"));
  EXPECT_EQ(agent->GetDouble("Width"), 3);
  EXPECT_FALSE(agent->GetBoolean("HTMLExportChildren"));
  RunScan(*agent);
  Adornment& adornment = world.MakeAdornment("Adornment");
  EXPECT_TRUE(agent->AcceptsDrop(&adornment));
  EXPECT_TRUE(agent->AcceptsDrop(static_cast<Node*>(nullptr)));
  EXPECT_TRUE(agent->AcceptsDrop(agent->Son())) << "rearranging its own aliases";
  EXPECT_FALSE(agent->AcceptsDrop(notes[1]));
  // An agent needs a parent; creating one without it fails an assertion.
  EXPECT_EQ(CodeOf([] { Agent::Create("None", nullptr, nullptr, 0, 0, true); }), kAssertionFailed);
  agent->Rename();
  // The scan's default cleanup laid out the new aliases first.
  EXPECT_EQ(editing->edits, (Names{"GridPlaces Open work 0.5", "ModifyAgent Open work"}));
  // The earlier Rename reached the editing actions as "ModifyAgent"; in a document that can't be
  // edited the call adds nothing, so the list stays at two.
  world.services.editable = false;
  agent->Rename(true);
  EXPECT_EQ(editing->edits.size(), 2u) << "not in a document that may not be edited";
}

// The document object the scheduler runs for.
class Owner : public AgentDocument {
 public:
  explicit Owner(Hypertext* model) : model_(model) {}
  Hypertext* GetHypertext() const override { return model_; }
  NodeVector ChangedNotes() const override { return {}; }

 private:
  // Borrowed, not owned: the tests pass the model of the fixture's world, which outlives the
  // Owner.
  Hypertext* model_;
};

TEST_F(AgentTest, AnAgentSwitchedOffMidScanLetsTheOtherAgentsRun) {
  AddFillers(20);
  Agent* second = MakeAgent("Closed work", "$Status==closed");
  query->ticksPerQuery = 1;
  Owner owner(&world.model);
  AgentManager manager;
  manager.Update(&owner, false);
  ASSERT_EQ(manager.Cursor(), agent);
  ASSERT_FALSE(agent->HasBeenDone());

  agent->SetLong("AgentPriority", -1);
  // While switched off, the first agent reports itself done, so the cursor moves past it to the
  // second. The limit of 20 slices stops the test if the scheduler gets stuck.
  for (int slice = 0; slice < 20 && Children(*second).empty(); ++slice) {
    manager.Update(&owner, false);
  }
  EXPECT_EQ(Sorted(Children(*second)), (Names{"Beta", "Gamma", "Zeta"}));
  EXPECT_TRUE(Children(*agent).empty());

  agent->SetLong("AgentPriority", 0);
  // Waits for both conditions, because aliases can appear in one slice while the clean-up that
  // ends the scan is left for a later one.
  for (int slice = 0; slice < 40 && (Children(*agent).empty() || !agent->HasBeenDone()); ++slice) {
    manager.Update(&owner, false);
  }
  EXPECT_EQ(Children(*agent), kOpen);
}

TEST_F(AgentTest, UpdateAllRunsEveryScanToTheEnd) {
  query->ticksPerQuery = 1;
  Agent* second = MakeAgent("Closed work", "$Status==closed");
  Owner owner(&world.model);
  AgentManager manager;
  // One call is enough for both agents, although at one tick a query neither scan would fit a
  // normal slice along with its clean-up.
  manager.UpdateAll(&owner);
  EXPECT_EQ(Children(*agent), kOpen);
  EXPECT_EQ(Sorted(Children(*second)), (Names{"Beta", "Gamma", "Zeta"}));
}

}  // namespace
