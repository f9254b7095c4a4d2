// eval(expression) and eval(designator, expression): the expression's value read
// as expression text and evaluated in turn, for the note or for the note the
// designator names from it. Text that evaluates itself again gives up, empty,
// past a fixed depth; and since text that evaluates itself twice per level
// doubles its work at each level, each eval takes from the evaluation's work
// (EvaluationWork), so one evaluation runs a bounded number of evals: past it,
// the whole evaluation answers the empty text and reports "eval: too much work".
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/UnaryFunction.h"

class AAEval : public AAUnaryOperator {
 public:
  // How deep evals may run inside one another.
  static constexpr int kMaxDepth = 64;

  // designator: empty for the note itself; tree: the expression giving the text.
  AAEval(const std::string& designator, std::unique_ptr<AAExpression> tree);

  std::string Value(Node* note, Groups& groups) override;
  // How many evals run inside one another now, on this thread.
  static int Depth();

 private:
  std::string designator_;
};

// The name table's "eval": one argument is the expression; with two, the first
// is a designator taken as written. Without arguments, the invalid value
// "eval: syntax error".
class EvalFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
