// The agent scheduler over a small document of notes that log their visits and
// spend ticks of a fake clock: slices, resuming, what is never visited, the
// flags, deletion of the note at the cursor, and the notices of changed agents.
#include "model/agents/AgentManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "foundation/changes/Changeable.h"
#include "model/agents/AgentDocument.h"
#include "support/ConfigurableNode.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/FakeHypertext.h"

namespace {
using Log = std::vector<std::string>;

// A note that logs each visit ("*" when asked to finish) and spends ticks. It
// needs `visits` visits to finish one scan; a finished scan reports a change
// when `changes` is set.
class VisitedNote : public ConfigurableNode {
 public:
  VisitedNote(const std::string& name, Log& log, FakeClock& clock)
      : ConfigurableNode(name), log_(log), clock_(clock) {}

  int visits = 1;
  std::uint32_t ticksPerVisit = 0;
  bool changes = false;

  bool Do(NodeVector& changed, bool all) override {
    log_.push_back(Name() + (all ? "*" : ""));
    clock_.AdvanceTicks(ticksPerVisit);
    if (left_ == 0) left_ = visits;
    left_ = all ? 0 : left_ - 1;
    return changes && left_ == 0;
  }
  bool HasBeenDone() const override { return left_ == 0; }

 private:
  Log& log_;
  FakeClock& clock_;
  int left_ = 0;
};

class Document : public AgentDocument {
 public:
  explicit Document(Hypertext* model) : model_(model) {}
  Hypertext* GetHypertext() const override { return model_; }
  NodeVector ChangedNotes() const override { return {}; }

 private:
  Hypertext* model_;
};

// A view that records the notices delivered to it.
class NoticedView : public Changeable {
 public:
  std::vector<std::pair<const Node*, ChangeMask>> notices;

  bool IgnoringChanges() override { return false; }
  void RefreshLayout(const Node* note) override {}
  void Update(const Node* note) override {}
  bool IsUpdateNeeded(const Node* note, ChangeMask mask) override {
    notices.emplace_back(note, mask);
    return false;
  }
};

// root
//   Agent       (three visits to finish, 6 ticks each)
//     Found
//   Plain
//     Child
//   Alias       (of Plain)
//   Hidden
//     Under
//   Last
class AgentManagerTest : public testing::Test {
 protected:
  AgentManagerTest() {
    model.root = &root;
    root.document = &model;
    for (auto [parent, note] : {std::pair{&root, &agent},
                                {&agent, &found},
                                {&root, &plain},
                                {&plain, &child},
                                {&root, &alias},
                                {&root, &hidden},
                                {&hidden, &under},
                                {&root, &last}}) {
      parent->AddSon(note);
      note->document = &model;
    }
    agent.visits = 3;
    agent.ticksPerVisit = 6;
    alias.original = &plain;
    hidden.hidden = true;
    under.hidden = true;
    model.views = {&view};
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
  FakeHypertext model;
  Document document{&model};
  NoticedView view;
  VisitedNote root{"root", log, clock}, agent{"Agent", log, clock}, found{"Found", log, clock},
      plain{"Plain", log, clock}, child{"Child", log, clock}, alias{"Alias", log, clock},
      hidden{"Hidden", log, clock}, under{"Under", log, clock}, last{"Last", log, clock};
  AgentManager manager;
};

TEST_F(AgentManagerTest, SlicesEndOnTimeAndResumeAtTheSameNote) {
  EXPECT_EQ(Slice(), (Log{"root", "Agent"}));
  EXPECT_EQ(manager.Cursor(), &agent);
  EXPECT_EQ(Slice(), Log{"Agent"});
  EXPECT_EQ(Slice(), Log{"Agent"}) << "the agent is done; its last visit used up the slice";
  EXPECT_EQ(manager.Cursor(), &found);
  EXPECT_EQ(Slice(), (Log{"Found", "Plain", "Child", "Last"}))
      << "the walk leaves out aliases and hidden notes and ends back at the root";
  EXPECT_EQ(manager.Cursor(), &root);
  EXPECT_EQ(Slice(), (Log{"root", "Agent"}));
}

TEST_F(AgentManagerTest, ASliceStopsOnlyAfterMoreThanFiveTicks) {
  agent.visits = 1;
  agent.ticksPerVisit = 0;
  plain.ticksPerVisit = 5;
  EXPECT_EQ(Slice(), (Log{"root", "Agent", "Found", "Plain", "Child", "Last"}));
  child.ticksPerVisit = 1;
  EXPECT_EQ(Slice(), (Log{"root", "Agent", "Found", "Plain", "Child"}));
  EXPECT_EQ(manager.Cursor(), &last);
}

TEST_F(AgentManagerTest, ADocumentOfOnlyTheRootVisitsItOncePerSlice) {
  FakeHypertext lone;
  VisitedNote only("only", log, clock);
  only.document = &lone;
  lone.root = &only;
  Document loneDocument(&lone);
  for (int i = 0; i < 2; ++i) {
    log.clear();
    manager.Update(&loneDocument, false);
    EXPECT_EQ(log, Log{"only"});
    EXPECT_EQ(manager.Cursor(), &only);
  }
}

TEST_F(AgentManagerTest, UpdateAllVisitsEveryNoteToCompletion) {
  Slice();
  log.clear();
  manager.Update(&document, true);
  EXPECT_EQ(log, (Log{"root*", "Agent*", "Found*", "Plain*", "Child*", "Alias*", "Hidden*",
                      "Under*", "Last*"}));
  EXPECT_TRUE(agent.HasBeenDone());
  EXPECT_EQ(manager.Cursor(), &agent) << "the cursor stays";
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
  model.EnableAgents(false);
  EXPECT_EQ(Slice(), Log{});
  EXPECT_FALSE(model.AgentsAreEnabled());
  model.EnableAgents(true);
  EXPECT_TRUE(model.AgentsAreEnabled());
  manager.Enable(false);
  EXPECT_FALSE(manager.IsEnabled());
  EXPECT_EQ(Slice(), Log{});
  EXPECT_EQ(manager.Cursor(), &agent);
  manager.Enable(true);
  EXPECT_EQ(Slice(), Log{"Agent"});

  NullAgentManager idle;
  idle.Update(&document, false);
  idle.Update(&document, true);
  EXPECT_EQ(log, Log{"Agent"});
}

TEST_F(AgentManagerTest, DeletingTheNoteAtTheCursorMovesItOnFirst) {
  Slice();
  manager.Deleting(&plain);
  EXPECT_EQ(manager.Cursor(), &agent);
  manager.Deleting(&agent);
  EXPECT_EQ(manager.Cursor(), &plain) << "past the agent's own children";

  manager.Reset();
  EXPECT_EQ(manager.Cursor(), nullptr);
  agent.visits = 1;
  agent.ticksPerVisit = 0;
  found.ticksPerVisit = 6;
  Slice();
  ASSERT_EQ(manager.Cursor(), &plain);
  manager.Deleting(&plain);
  EXPECT_EQ(manager.Cursor(), &last) << "past aliases and hidden notes";
  manager.Deleting(&last);
  EXPECT_EQ(manager.Cursor(), &root);
}

TEST_F(AgentManagerTest, ChangedAgentsAreNoticedWithTheNextDelivery) {
  agent.changes = true;
  Slice();
  Slice();
  EXPECT_FALSE(model.Changes()->HasChange(kChangeStructure));
  Slice();
  EXPECT_TRUE(model.Changes()->HasChange(kChangeStructure));
  EXPECT_TRUE(view.notices.empty()) << "not delivered during the slice";
  model.DoChanges();
  EXPECT_EQ(view.notices, (std::vector<std::pair<const Node*, ChangeMask>>{{&agent, 0x2}}));

  view.notices.clear();
  manager.UpdateAll(&document);
  EXPECT_EQ(view.notices, (std::vector<std::pair<const Node*, ChangeMask>>{{&agent, 0x2}}))
      << "delivered once, when the batch ends";
}
}  // namespace
