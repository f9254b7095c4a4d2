// A working document for tests of agents and aliases: real concrete notes in a
// test model, the attributes agents and aliases read, a fake clock, recorded
// editing actions, and a small query language:
//
//   "$Attr==text"  holds for a note whose Attr reads `text`; its match group is
//                  the note's name; each evaluation costs `ticksPerQuery` ticks;
//                  a note named in `failing` makes it throw;
//   "invalid"      compiles to an expression that is not valid;
//   anything else  does not compile.
//
// Actions record "text -> note [groups]"; an action "$Attr=text" also sets Attr
// on the note it runs on.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/agents/Action.h"
#include "model/agents/Agent.h"
#include "model/notes/AliasNode.h"
#include "model/values/AAValue.h"
#include "support/DateHelpers.h"
#include "support/FakeClock.h"
#include "support/FakeEditingActions.h"
#include "support/NoteDocument.h"

namespace agent_test {

class QueryLanguage : public ActionLanguage {
 public:
  explicit QueryLanguage(FakeClock& clock) : clock_(clock) {}

  std::set<std::string> failing;
  std::vector<std::string> applied;
  unsigned ticksPerQuery = 0;
  int evaluations = 0;

  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    return std::make_unique<Recording>(*this, text);
  }
  std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                       bool throwOnFailure) override {
    return "false";
  }
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override {
    if (expression == "invalid") return std::make_unique<Test>(*this, "", "", false);
    const std::size_t equals = expression.find("==");
    if (expression.rfind('$', 0) != 0 || equals == std::string::npos) return nullptr;
    return std::make_unique<Test>(*this, expression.substr(1, equals - 1),
                                  expression.substr(equals + 2), true);
  }

 private:
  class Test : public AAValue {
   public:
    Test(QueryLanguage& language, std::string name, std::string text, bool valid)
        : language_(language), name_(std::move(name)), text_(std::move(text)), valid_(valid) {}
    bool IsValid() const override { return valid_; }
    std::string Value(Node* note, std::vector<std::string>& groups) override {
      ++language_.evaluations;
      language_.clock_.AdvanceTicks(language_.ticksPerQuery);
      if (language_.failing.contains(note->Name())) {
        throw Failure::Code(kAssertionFailed, "the query failed");
      }
      if (note->GetString(name_) != text_) return "false";
      groups.push_back(note->Name());
      return "true";
    }

   private:
    QueryLanguage& language_;
    std::string name_;
    std::string text_;
    bool valid_;
  };

  class Recording : public Action {
   public:
    Recording(QueryLanguage& language, std::string text)
        : language_(language), text_(std::move(text)) {}
    void Apply(Node* note, const std::vector<std::string>& groups) override {
      if (text_.empty()) return;
      std::string joined;
      for (const std::string& group : groups) joined += (joined.empty() ? "" : " ") + group;
      language_.applied.push_back(text_ + " -> " + note->Name() + " [" + joined + "]");
      const std::size_t equals = text_.find('=');
      if (text_.rfind('$', 0) == 0 && equals != std::string::npos) {
        note->Set(text_.substr(1, equals - 1), text_.substr(equals + 1));
      }
    }

   private:
    QueryLanguage& language_;
    std::string text_;
  };

  FakeClock& clock_;
};

// The attributes agents and aliases read besides those of the note tests.
inline void AddAgentAttributes(Props& props) {
  Attribute* system = props.GetAttribute("System");
  const std::pair<const char*, int> entries[] = {
      {"AgentAction", Value::kAction}, {"CleanupAction", Value::kText}, {"Agent", Value::kBoolean},
      {"Alias", Value::kUnsigned},     {"Status", Value::kText},
  };
  for (const auto& [name, type] : entries) props.CreateBasicAttribute(name, system, true, type);
  // A note's place is its own; an alias keeps its own.
  props.GetAttribute("Xpos")->CanInherit(false);
  props.GetAttribute("Ypos")->CanInherit(false);
}

// A note that cannot be aliased, as adornments are.
class Unaliasable : public TestCNode {
 public:
  using TestCNode::TestCNode;
  bool CanBeAliased() const override { return false; }
};

class AgentWorld {
 public:
  AgentWorld() { AddAgentAttributes(doc.Registry()); }
  AgentWorld(const AgentWorld&) = delete;
  AgentWorld& operator=(const AgentWorld&) = delete;

  // A concrete note under the parent (the root when null), last, whose tree owns
  // it, so that tests may destroy it.
  CNode* Note(const std::string& name, Node* parent = nullptr, const std::string& status = {}) {
    Node* place = parent != nullptr ? parent : doc.root.get();
    CNode* note = CNode::Create(name.c_str(), place, place->YoungestSon(), 0, 0, false);
    if (!status.empty()) note->Set("Status", status);
    return note;
  }
  // An agent, last under the root, with the query and the attributes given.
  Agent* MakeAgent(const std::string& name, const std::string& queryText) {
    Agent* agent =
        Agent::Create(name.c_str(), doc.root.get(), doc.root->YoungestSon(), 10, 0, true);
    agent->Set("AgentQuery", queryText);
    return agent;
  }
  // Calls Do until the scan is finished; the answer of the last call.
  static bool RunScan(Agent& agent, int most = 100) {
    NodeVector changed;
    bool answer = agent.Do(changed, false);
    for (int calls = 1; !agent.HasBeenDone() && calls < most; ++calls) {
      answer = agent.Do(changed, false);
    }
    return answer;
  }
  // The names of the agent's children, in order.
  static std::vector<std::string> Children(const Node& agent) {
    std::vector<std::string> names;
    for (Node* child = agent.Son(); child != nullptr; child = child->Brother()) {
      names.push_back(child->Name());
    }
    return names;
  }

  FakeClockScope clock{MakeTime(2024, 6, 1, 12, 0)};
  note_test::NoteDocument doc;
  // The language and the editing fake go with the world.
  ScopedInstall<QueryLanguage> query{std::make_unique<QueryLanguage>(clock.Clock())};
  ScopedInstall<FakeEditingActions> editing;
};

}  // namespace agent_test
