// The if statement: if(condition){actions} else {actions}. The condition is
// judged like every truth text ("", "false", "0" and "never" are false); the
// branches are actions of their own, run on the same note with the same groups.
// A condition that does not compile runs neither branch and is reported.
#pragma once

#include <memory>
#include <string>

#include "language/parser/AAExpression.h"
#include "language/parser/AAToken.h"
#include "model/agents/Action.h"

class AAIf : public AAToken {
 public:
  // condition: the condition as written, usually with its parentheses; the
  // branches' texts without their braces (empty: nothing to do).
  AAIf(Hypertext* document, const std::string& condition, const std::string& then,
       const std::string& otherwise);

  void Apply(Node* note, Groups& groups) override;
  // Discards both branches as well.
  void Discard() override;

 private:
  std::string condition_;
  std::unique_ptr<AAExpression> tree_;
  std::unique_ptr<Action> thenAction_;
  std::unique_ptr<Action> elseAction_;
};
