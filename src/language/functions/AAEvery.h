// every(designator, condition) and any(designator, condition): whether the
// condition holds for every chosen note (so for none at all), or for at least
// one. The notes are tested in order and the testing stops at the deciding one.
// One pair of quotes around the condition is removed before it is compiled.
// The notes are chosen as AAChosenNotes does.
#pragma once

#include <memory>
#include <string>

#include "language/functions/AAChosenNotes.h"
#include "language/functions/UnaryFunction.h"

class AAEvery : public AAChosenNotes {
 public:
  AAEvery(const std::string& designator, const std::string& condition,
          const std::string& name = "every");

  std::string Value(Node* note, Groups& groups) override;
  // The kind operators read the answer by: a list.
  int ResultType(Node* note) override;

  // The condition's truth for the note.
  virtual bool Test(Node* note, Groups& groups);

 private:
  std::unique_ptr<AAExpression> condition_;
  std::string conditionText_;
};

class AAAny : public AAEvery {
 public:
  using AAEvery::AAEvery;

  std::string Value(Node* note, Groups& groups) override;
};

// The parse classes: at least two arguments, else the invalid value
// "every: syntax error" or "any: syntax error".
class EveryFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};

class AnyFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
