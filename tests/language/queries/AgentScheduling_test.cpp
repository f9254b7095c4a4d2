// The agent scheduler running a standing query through idle slices: an agent
// whose scan costs a tick a note needs several slices, and when it is done it
// holds exactly the notes that satisfy its query.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "language/queries/AgentQuery.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "model/notes/CNode.h"
#include "support/ProjectsWorld.h"

namespace {
// An agent that scans the document's notes with its query, one tick a note, and
// yields once more than 6 ticks have passed since its visit began.
class ScanningAgent : public CNode {
 public:
  // Passing the parent's youngest son as the preceding sibling places the agent last among the
  // children. The clock is kept by reference and must outlive the agent.
  ScanningAgent(const std::string& name, Node* parent, FakeClock& clock)
      : CNode(name.c_str(), parent, parent->YoungestSon(), 0, 0), clock_(clock) {}

  // Must be called before the first visit, since Do uses the query without checking for null.
  void Ask(const std::string& text) {
    query_ = std::make_unique<AgentQuery>(GetHypertext(), this, text, false);
  }

  // Replaced only when a scan is complete, so between slices it still holds the previous full
  // result.
  NodeVector matches;
  int visits = 0;

  bool IsAgent() const override { return true; }
  bool HasBeenDone() const override { return done_; }
  // Resumes at the note where the last visit stopped, or starts a new scan if the last one
  // finished. It returns false when it yields, and at the end whether the matches differ from the
  // previous ones in content or order.
  bool Do(NodeVector& changed, bool all) override {
    ++visits;
    if (done_) Start();
    const std::uint32_t start = STime::Ticks();
    while (next_ < pending_.size()) {
      // The test comes before each note, so elapsed ticks 0 to 6 admit seven notes and the visit
      // yields at 7. With 32 notes that makes visits of 7, 7, 7, 7 and 4. The all flag lifts the
      // limit.
      if (!all && STime::Ticks() - start > 6) return false;
      Node* note = pending_.at(static_cast<int>(next_++));
      clock_.AdvanceTicks(1);
      std::vector<std::string> groups;
      if (!note->IsAlias() && query_->Eval(note, groups)) found_.Add(note);
    }
    done_ = true;
    const bool different = std::vector<Node*>(found_.begin(), found_.end()) !=
                           std::vector<Node*>(matches.begin(), matches.end());
    matches = found_;
    return different;
  }

 private:
  // Takes the list of notes once per scan, so a note made between slices waits for the next scan.
  void Start() {
    pending_ = GetHypertext()->GetAllNodes();
    next_ = 0;
    found_.clear();
    done_ = false;
  }

  FakeClock& clock_;
  std::unique_ptr<AgentQuery> query_;
  NodeVector pending_;
  NodeVector found_;
  std::size_t next_ = 0;
  bool done_ = true;
};

class Document : public AgentDocument {
 public:
  explicit Document(Hypertext* model) : model_(model) {}
  Hypertext* GetHypertext() const override { return model_; }
  NodeVector ChangedNotes() const override { return {}; }

 private:
  Hypertext* model_;
};

class AgentSchedulingTest : public testing::Test, public ProjectsWorld {
 protected:
  AgentSchedulingTest() {
    // Status is open for multiples of 3 and Cost is i modulo 5, so only tasks 3, 9 and 18, with
    // costs 3, 4 and 3, meet both conditions.
    for (int i = 0; i < 24; ++i) {
      Node* note = CNode::Create(("Task " + std::to_string(i)).c_str(), &projects,
                                 projects.YoungestSon(), 0, 0, true);
      note->Set("Status", i % 3 == 0 ? "open" : "closed");
      note->Set("Cost", std::to_string(i % 5));
      tasks.push_back(note);
    }
    agent.Ask(kQuery);
  }

  static constexpr const char* kQuery = "$Status==\"open\" & $Cost>2";
  // The notes belong to the document's tree.
  std::vector<Node*> tasks;
  ScanningAgent& agent = *new ScanningAgent("Open work", &root, clock.Clock());
  Document owner{&model};
  AgentManager manager;
};

std::vector<std::string> Names(const NodeVector& notes) {
  std::vector<std::string> names;
  for (Node* note : notes) names.push_back(note->Name());
  return names;
}

TEST_F(AgentSchedulingTest, AnAgentCollectsItsMatchesAcrossIdleSlices) {
  int slices = 0;
  // HasBeenDone is true before any scan has begun, so the visit count is needed to enter the loop.
  while (agent.visits == 0 || !agent.HasBeenDone()) {
    ASSERT_LT(++slices, 50) << "the agent never finished";
    manager.Update(&owner, false);
  }
  EXPECT_GE(agent.visits, 4) << "32 notes at a tick each take several slices";
  EXPECT_EQ(Names(agent.matches),
            (std::vector<std::string>{"Gamma", "Task 3", "Task 9", "Task 18"}));
  // A search in one pass with the same own note must give the same notes in the same order as the
  // sliced scan.
  AgentQuery query(&model, &agent, kQuery, false);
  NodeVector searched;
  query.Search(searched);
  EXPECT_EQ(Names(agent.matches), Names(searched));
  EXPECT_TRUE(model.Changes()->HasChange(kChangeStructure));
}

TEST_F(AgentSchedulingTest, UpdateAllFinishesTheScanAtOnce) {
  manager.Update(&owner, false);
  manager.UpdateAll(&owner);
  EXPECT_TRUE(agent.HasBeenDone());
  EXPECT_EQ(Names(agent.matches),
            (std::vector<std::string>{"Gamma", "Task 3", "Task 9", "Task 18"}));
  // Task 6 is open but had cost 1; at 4 it qualifies. The finished agent has to start a new scan
  // to notice, and the task takes its place in document order.
  tasks[6]->Set("Cost", "4");
  manager.UpdateAll(&owner);
  EXPECT_EQ(Names(agent.matches),
            (std::vector<std::string>{"Gamma", "Task 3", "Task 6", "Task 9", "Task 18"}));
}
}  // namespace
