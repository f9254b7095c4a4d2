// An agent with a real query and action in a document of concrete notes, run by
// the agent scheduler in idle slices while the user edits, aliases and deletes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "language/parser/AgentActionLanguage.h"
#include "model/agents/Agent.h"
#include "model/agents/AgentDocument.h"
#include "model/agents/AgentManager.h"
#include "model/notes/AliasNode.h"
#include "model/notes/CNode.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/ReadDocument.h"

namespace {

using Names = std::vector<std::string>;

// Tasks with their status, in an inbox and an archive.
constexpr const char* kTasks = R"(<?xml version="1.0" encoding="UTF-8" ?>
<lorrimond version="2" revision="9" >
<attrib Name="Status" parent="User" editable="1" type="0" default="" />
<attrib Name="Summary" parent="User" editable="1" type="0" default="" />
<item ID="1" Creator="test" ><attribute name="Name" >root</attribute>
<item ID="2" Creator="test" ><attribute name="Name" >Inbox</attribute>
<item ID="3" Creator="test" ><attribute name="Name" >Buy milk</attribute>
<attribute name="Status" >open</attribute></item>
<item ID="4" Creator="test" ><attribute name="Name" >Call Anna</attribute>
<attribute name="Status" >done</attribute></item>
<item ID="5" Creator="test" ><attribute name="Name" >Fix bike</attribute>
<attribute name="Status" >open</attribute></item>
</item>
<item ID="6" Creator="test" ><attribute name="Name" >Archive</attribute>
<item ID="7" Creator="test" ><attribute name="Name" >Old task</attribute>
<attribute name="Status" >open</attribute></item>
</item>
</item>
</lorrimond>)";

Names Children(const Node& note) {
  Names names;
  for (Node* child = note.Son(); child != nullptr; child = child->Brother()) {
    names.push_back(child->Name());
  }
  return names;
}

// An agent whose every examined note costs a tick of the fake clock, so that a
// scan needs several idle slices.
class TickingAgent : public Agent {
 public:
  TickingAgent(const char* name, Node* parent, FakeClock& clock)
      : Agent(name, parent, parent->YoungestSon(), 20, 0), clock_(clock) {}
  bool Examine(Node* note) override {
    clock_.AdvanceTicks(1);
    return Agent::Examine(note);
  }

 private:
  FakeClock& clock_;
};

class Owner : public AgentDocument {
 public:
  explicit Owner(Hypertext* model) : model_(model) {}
  Hypertext* GetHypertext() const override { return model_; }
  NodeVector ChangedNotes() const override { return {}; }

 private:
  Hypertext* model_;
};

class StandingAgentTest : public testing::Test {
 protected:
  StandingAgentTest() {
    AgentActionLanguage::Install();
    shortcut = AliasNode::CreateFor(Find("Call Anna"));
    agent = new TickingAgent("Open tasks", &document.Root(), clock.Clock());
    agent->Set("AgentQuery", "$Status==\"open\"");
    agent->Set("AgentAction", "$Summary=\"seen\"");
    agent->Set("Sort", "Name");
  }

  CNode* Find(const std::string& name) {
    for (Node* note = document.Root().Next(); note != nullptr; note = note->Next()) {
      if (!note->IsAlias() && note->Name() == name) return dynamic_cast<CNode*>(note);
    }
    return nullptr;
  }
  Node* AliasOf(const std::string& name) {
    for (Node* child = agent->Son(); child != nullptr; child = child->Brother()) {
      if (child->Name() == name) return child;
    }
    return nullptr;
  }
  // Idle slices until the agent has started and finished a scan; how many it took.
  int RunToEndOfScan() {
    int slices = 0;
    bool started = false;
    while (slices < 100) {
      manager.Update(&owner, false);
      ++slices;
      if (!agent->HasBeenDone()) {
        started = true;
      } else if (started) {
        break;
      }
    }
    return slices;
  }

  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  ReadDocument document{kTasks};
  Node* shortcut;
  Agent* agent;
  Owner owner{&document.model};
  AgentManager manager;
};

TEST_F(StandingAgentTest, TheAgentKeepsAliasesOfItsMatchesAcrossSlicesAndEdits) {
  EXPECT_GT(RunToEndOfScan(), 1) << "one tick a note: the scan takes several slices";
  EXPECT_EQ(Children(*agent), (Names{"Buy milk", "Fix bike", "Old task"}));
  EXPECT_EQ(Find("Fix bike")->GetString("Summary"), "seen") << "the action wrote through";
  EXPECT_EQ(Find("Call Anna")->GetString("Summary"), "");
  EXPECT_TRUE(Find("Buy milk")->Aliases().Has(AliasOf("Buy milk")));

  // The user edits: one note stops matching, another starts (and already has an
  // alias of its own elsewhere), a third is deleted.
  Find("Buy milk")->Set("Status", "done");
  shortcut->Set("Status", "open");
  ASSERT_EQ(Find("Call Anna")->GetString("Status"), "open");
  CNode* old = Find("Old task");
  old->Hide(true);
  RunToEndOfScan();
  EXPECT_EQ(Children(*agent), (Names{"Call Anna", "Fix bike"}));
  EXPECT_EQ(shortcut->Father(), Find("Inbox")) << "the user's alias stays where it is";

  // An edit through the agent's alias changes the original, which then leaves.
  AliasOf("Fix bike")->Set("Status", "done");
  EXPECT_EQ(Find("Fix bike")->GetString("Status"), "done");
  RunToEndOfScan();
  EXPECT_EQ(Children(*agent), (Names{"Call Anna"}));

  // Destroying an original takes every alias of it along.
  delete Find("Call Anna");
  EXPECT_TRUE(agent->Son() == nullptr);
  EXPECT_EQ(Children(*Find("Inbox")), (Names{"Buy milk", "Fix bike"}))
      << "the shortcut went too";
  delete old;
  RunToEndOfScan();
  EXPECT_TRUE(agent->Son() == nullptr);
}

}  // namespace
