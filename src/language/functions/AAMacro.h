// do(name, arguments...): the named macro of the note's document expanded with
// the arguments' values; a list value gives one argument per item.
#pragma once

#include <memory>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/UnaryFunction.h"

class AAMacro : public AAUnaryOperator {
 public:
  // The argument chain: the macro's name, then its arguments.
  explicit AAMacro(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
};

// The name table's "do": the whole parenthesised text is the argument chain.
class MacroFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override;
};
