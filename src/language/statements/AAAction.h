// action(text) and action(designator, text): the value of the text expression,
// run as an action on the note (or on the note the designator names from it).
// Its own value is always the empty text.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/UnaryFunction.h"

class AAAction : public AAUnaryOperator {
 public:
  // designator: empty for the note itself; tree: the expression giving the
  // action text.
  AAAction(const std::string& designator, std::unique_ptr<AAExpression> tree);

  std::string Value(Node* note, Groups& groups) override;

 private:
  std::string designator_;
};

// The name table's "action": one argument is the action text; with two, the
// first is a designator taken as written. Without arguments, the invalid value
// "action: syntax error".
class ActionFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
