// A token that begins with a full stop and is not a number: a dot-operator
// written after a value ($Name.size). It is composed into the tree like a binary
// operator. A name that no dot-operator has gives its own plain text.
#pragma once

#include <string>

#include "language/BinaryFunction.h"

class DotElement : public BinaryFunction {
 public:
  // name: the token without its full stop.
  explicit DotElement(std::string name);

  std::unique_ptr<ExpressionElement> Clone() const override;
  bool CanBeParsed() const override;
  std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser& parser,
                                       AAExpression* left) override;

 private:
  std::string name_;
};
