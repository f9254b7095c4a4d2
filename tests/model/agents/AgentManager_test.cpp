// The agent scheduler over a small document of notes that log their visits and
// spend ticks of a fake clock: slices, resuming, what is never visited, the
// flags, deletion of the note at the cursor, and the notices of changed agents.
#include "model/agents/AgentManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/agents/AgentDocument.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/NoteWorld.h"

namespace {
using Log = std::vector<std::string>;
using Notices = std::vector<std::pair<const Node*, ChangeMask>>;

// A note of the program (or an alias) that logs each visit ("*" when asked to
// finish) and spends ticks. It needs `visits` visits to finish one scan; a
// finished scan reports a change when `changes` is set.
template <typename Base>
class Visited : public Base {
 public:
  using Base::Base;

  Log* log = nullptr;
  FakeClock* clock = nullptr;
  int visits = 1;
  std::uint32_t ticksPerVisit = 0;
  bool changes = false;

  bool Do(NodeVector& changed, bool all) override {
    log->push_back(this->Name() + (all ? "*" : ""));
    clock->AdvanceTicks(ticksPerVisit);
    if (left_ == 0) left_ = visits;
    left_ = all ? 0 : left_ - 1;
    return changes && left_ == 0;
  }
  bool HasBeenDone() const override { return left_ == 0; }

 private:
  int left_ = 0;
};
using VisitedNote = Visited<CNode>;
using VisitedAlias = Visited<AliasNode>;

class Document : public AgentDocument {
 public:
  explicit Document(Hypertext* model) : model_(model) {}
  Hypertext* GetHypertext() const override { return model_; }
  NodeVector ChangedNotes() const override { return {}; }

 private:
  Hypertext* model_;
};

// root
//   Agent       (three visits to finish, 6 ticks each)
//     Found
//   Plain
//     Child
//   Alias       (of Plain)
//   Hidden      (hidden in place, as the notes of a hidden subtree are)
//     Under
//   Last
class AgentManagerTest : public testing::Test {
 protected:
  AgentManagerTest() {
    root = Logging(MakeRoot(world, "root"));
    agent = Add("Agent", root);
    found = Add("Found", agent);
    plain = Add("Plain", root);
    child = Add("Child", plain);
    alias = Logging(new VisitedAlias(plain, root, plain, 0, 0));
    hidden = Add("Hidden", root);
    under = Add("Under", hidden);
    last = Add("Last", root);
    agent->visits = 3;
    agent->ticksPerVisit = 6;
    hidden->DoHide(true);
    world.view.notices.clear();
  }

  // A logging root in place of the model's own.
  static VisitedNote* MakeRoot(NoteWorld& in, const std::string& name) {
    auto made = std::make_unique<VisitedNote>(&in.model);
    VisitedNote* root = made.get();
    in.model.SetRoot(std::move(made));
    root->SetName(name);
    return root;
  }
  template <typename Note>
  Note* Logging(Note* note) {
    note->log = &log;
    note->clock = &clock;
    return note;
  }
  // A logging note last under the parent.
  VisitedNote* Add(const std::string& name, Node* parent) {
    return Logging(new VisitedNote(name.c_str(), parent, parent->YoungestSon(), 0, 0));
  }

  // One idle slice; gives the visits it made.
  Log Slice() {
    log.clear();
    manager.Update(&document, false);
    return log;
  }

  Log log;
  FakeClockScope clockScope{MakeTime(2024, 6, 1, 12, 0)};
  FakeClock& clock = clockScope.Clock();
  NoteWorld world;
  Document document{&world.model};
  VisitedNote *root, *agent, *found, *plain, *child, *hidden, *under, *last;
  VisitedAlias* alias;
  AgentManager manager;
};

TEST_F(AgentManagerTest, SlicesEndOnTimeAndResumeAtTheSameNote) {
  // A pass that changed something is followed by another.
  agent->changes = true;
  EXPECT_EQ(Slice(), (Log{"root", "Agent"}));
  EXPECT_EQ(manager.Cursor(), agent);
  EXPECT_EQ(Slice(), Log{"Agent"});
  EXPECT_EQ(Slice(), Log{"Agent"}) << "the agent is done; its last visit used up the slice";
  EXPECT_EQ(manager.Cursor(), found);
  EXPECT_EQ(Slice(), (Log{"Found", "Plain", "Child", "Last"}))
      << "the walk leaves out aliases and hidden notes and ends back at the root";
  EXPECT_EQ(manager.Cursor(), root);
  EXPECT_EQ(Slice(), (Log{"root", "Agent"}));
}

TEST_F(AgentManagerTest, ASliceStopsOnlyAfterMoreThanFiveTicks) {
  agent->visits = 1;
  agent->ticksPerVisit = 0;
  agent->changes = true;
  plain->ticksPerVisit = 5;
  EXPECT_EQ(Slice(), (Log{"root", "Agent", "Found", "Plain", "Child", "Last"}));
  child->ticksPerVisit = 1;
  EXPECT_EQ(Slice(), (Log{"root", "Agent", "Found", "Plain", "Child"}));
  EXPECT_EQ(manager.Cursor(), last);
}

TEST_F(AgentManagerTest, ADocumentOfOnlyTheRootVisitsItOncePerSlice) {
  NoteWorld lone;
  VisitedNote* only = Logging(MakeRoot(lone, "only"));
  only->changes = true;
  Document loneDocument(&lone.model);
  for (int i = 0; i < 2; ++i) {
    log.clear();
    manager.Update(&loneDocument, false);
    EXPECT_EQ(log, Log{"only"});
    EXPECT_EQ(manager.Cursor(), only);
  }
}

TEST_F(AgentManagerTest, UpdateAllVisitsEveryNoteToCompletion) {
  Slice();
  log.clear();
  manager.Update(&document, true);
  // The alias goes by its original's name.
  EXPECT_EQ(log, (Log{"root*", "Agent*", "Found*", "Plain*", "Child*", "Plain*", "Hidden*",
                      "Under*", "Last*"}));
  EXPECT_TRUE(agent->HasBeenDone());
  EXPECT_EQ(manager.Cursor(), agent) << "the cursor stays";
}

TEST_F(AgentManagerTest, NothingRunsWhileDisabled) {
  Slice();
  {
    const StDisableAgents disabled;
    EXPECT_EQ(Slice(), Log{});
    manager.Update(&document, true);
    EXPECT_TRUE(log.empty());
    { const StDisableAgents nested; }
    EXPECT_FALSE(AgentManager::sEnabled);
  }
  EXPECT_TRUE(AgentManager::sEnabled);
  world.model.EnableAgents(false);
  EXPECT_EQ(Slice(), Log{});
  EXPECT_FALSE(world.model.AgentsAreEnabled());
  world.model.EnableAgents(true);
  EXPECT_TRUE(world.model.AgentsAreEnabled());
  manager.Enable(false);
  EXPECT_FALSE(manager.IsEnabled());
  EXPECT_EQ(Slice(), Log{});
  EXPECT_EQ(manager.Cursor(), agent);
  manager.Enable(true);
  EXPECT_EQ(Slice(), Log{"Agent"});

  NullAgentManager idle;
  idle.Update(&document, false);
  idle.Update(&document, true);
  EXPECT_EQ(log, Log{"Agent"});
}

TEST_F(AgentManagerTest, DeletingTheNoteAtTheCursorMovesItOnFirst) {
  Slice();
  manager.Deleting(plain);
  EXPECT_EQ(manager.Cursor(), agent);
  manager.Deleting(agent);
  EXPECT_EQ(manager.Cursor(), plain) << "past the agent's own children";

  manager.Reset();
  EXPECT_EQ(manager.Cursor(), nullptr);
  agent->visits = 1;
  agent->ticksPerVisit = 0;
  found->ticksPerVisit = 6;
  Slice();
  ASSERT_EQ(manager.Cursor(), plain);
  manager.Deleting(plain);
  EXPECT_EQ(manager.Cursor(), last) << "past aliases and hidden notes";
  manager.Deleting(last);
  EXPECT_EQ(manager.Cursor(), root);
}

TEST_F(AgentManagerTest, ChangedAgentsAreNoticedWithTheNextDelivery) {
  agent->changes = true;
  Slice();
  Slice();
  EXPECT_FALSE(world.model.Changes()->HasChange(kChangeStructure));
  Slice();
  EXPECT_TRUE(world.model.Changes()->HasChange(kChangeStructure));
  EXPECT_TRUE(world.view.notices.empty()) << "not delivered during the slice";
  world.model.DoChanges();
  EXPECT_EQ(world.view.notices, (Notices{{agent, 0x2}}));

  world.view.notices.clear();
  manager.UpdateAll(&document);
  EXPECT_EQ(world.view.notices, (Notices{{agent, 0x2}}))
      << "delivered once, when the batch ends";
}
}  // namespace
