// A small action language for tests of agents and aliases:
//
//   "$Attr==text"  holds for a note whose Attr reads `text`; its match group is
//                  the note's name; each evaluation costs `ticksPerQuery` ticks;
//                  a note named in `failing` makes it throw;
//   "invalid"      compiles to an expression that is not valid;
//   anything else  does not compile.
//
// Actions record "text -> note [groups]"; an action "$Attr=text" also sets Attr
// on the note it runs on; each run costs `ticksPerAction` ticks.
#pragma once

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "foundation/core/Failure.h"
#include "model/agents/Action.h"
#include "model/notes/Node.h"
#include "model/values/AAValue.h"
#include "support/FakeClock.h"

namespace agent_test {

class QueryLanguage : public ActionLanguage {
 public:
  explicit QueryLanguage(FakeClock& clock) : clock_(clock) {}

  std::set<std::string> failing;
  std::vector<std::string> applied;
  unsigned ticksPerQuery = 0;
  unsigned ticksPerAction = 0;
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
      language_.clock_.AdvanceTicks(language_.ticksPerAction);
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

}  // namespace agent_test
