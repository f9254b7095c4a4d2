// A token that begins with a full stop and is not a number: a dot-operator
// written after a value ($Name.size, $List.format(", ")). It is composed into
// the tree like a binary operator, its node taking the value before the full
// stop as its operand. A name that no dot-operator has gives its own plain text.
#pragma once

#include <memory>
#include <string>

#include "language/functions/BinaryFunction.h"

class DotElement : public BinaryFunction {
 public:
  // name: the token without its full stop.
  explicit DotElement(std::string name);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  // The operator's node without its left operand, its arguments read as its
  // name asks; never null.
  std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser& parser,
                                       AAExpression* left) override;
  // The parenthesised text that follows directly, compiled with the parser's
  // case rule (commas chain the arguments); the empty expression when no
  // parenthesis follows, or for empty ones.
  virtual std::unique_ptr<AAExpression> Arguments(AgentActionExpressionParser& parser);
  // Reads and drops a parenthesised group that follows directly.
  virtual void IgnoreArgument(AgentActionExpressionParser& parser);

 private:
  std::string name_;
};
