// An action language for model tests: expressions evaluate to scripted answers
// and compiled actions record the notes they are applied to.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/values/AAValue.h"
#include "model/agents/Action.h"

class FakeActionLanguage : public ActionLanguage {
 public:
  // Answers by expression text; an expression without one is a syntax error.
  std::map<std::string, std::string> answers;
  // "text -> note name" for every action applied.
  std::vector<std::string> applied;
  // Expressions evaluated, compiled or not.
  int evaluations = 0;

  std::unique_ptr<Action> Create(Hypertext* document, const std::string& text) override {
    return std::make_unique<RecordingAction>(*this, text);
  }
  std::string Evaluate(Node* note, const std::string& expression, bool caseSensitive,
                       bool throwOnFailure) override {
    ++evaluations;
    auto found = answers.find(expression);
    return found != answers.end() ? found->second : "syntax error: " + expression;
  }
  std::unique_ptr<AAValue> Parse(const std::string& expression, bool caseSensitive) override {
    auto found = answers.find(expression);
    if (found == answers.end()) return nullptr;
    return std::make_unique<ScriptedValue>(found->second, evaluations);
  }

 private:
  class RecordingAction : public Action {
   public:
    RecordingAction(FakeActionLanguage& language, std::string text)
        : language_(language), text_(std::move(text)) {}
    void Apply(Node* note, const std::vector<std::string>& groups) override;

   private:
    FakeActionLanguage& language_;
    std::string text_;
  };

  class ScriptedValue : public AAValue {
   public:
    ScriptedValue(std::string answer, int& evaluations)
        : answer_(std::move(answer)), evaluations_(evaluations) {}
    bool IsValid() const override { return true; }
    std::string Value(Node* note, std::vector<std::string>& groups) override {
      ++evaluations_;
      return answer_;
    }

   private:
    std::string answer_;
    int& evaluations_;
  };
};

#include "model/notes/Node.h"

inline void FakeActionLanguage::RecordingAction::Apply(Node* note,
                                                       const std::vector<std::string>& groups) {
  if (text_.empty()) return;
  language_.applied.push_back(text_ + " -> " + (note != nullptr ? note->Name() : ""));
}
