// The parse classes of the infix operators: each reads the one value to its
// right and gives its operator node without a left operand, which composition
// supplies. The comma instead compiles all the rest of the text and chains it to
// the tree as the next argument.
#pragma once

#include <memory>

#include "language/operators/AAArithmetic.h"
#include "language/operators/AAComparison.h"
#include "language/operators/AALogical.h"
#include "language/parser/ExpressionElement.h"

class BinaryFunction : public ExpressionElement {
 public:
  bool IsBinaryOperator() const override;

 protected:
  // The one value that follows the operator.
  static std::unique_ptr<AAExpression> RightOperand(AgentActionExpressionParser& parser);
};

// ",": the rest of the text, compiled case-insensitive, becomes the next argument
// of the tree built so far.
class CommaFunction : public BinaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override;
  // Gives the tree itself back, with its new next argument.
  std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser& parser,
                                       AAExpression* left) override;
};

template <typename Operator>
class InfixOperator : public BinaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<InfixOperator>();
  }
  std::unique_ptr<AAExpression> Parse2(AgentActionExpressionParser& parser,
                                       AAExpression* left) override {
    return std::make_unique<Operator>(nullptr, RightOperand(parser));
  }
};

using AdditionOperator = InfixOperator<AAPlus>;
using MultiplicationOperator = InfixOperator<AAMultiply>;
using DivisionOperator = InfixOperator<AADivide>;
using AndOperator = InfixOperator<AAAnd>;
using OrOperator = InfixOperator<AAOr>;
using EqualOperator = InfixOperator<AAEqual>;
using NotEqualOperator = InfixOperator<AANotEqual>;
using LessOperator = InfixOperator<AALess>;
using LessEqualOperator = InfixOperator<AALessEqual>;
using GreaterOperator = InfixOperator<AAGreater>;
using GreaterEqualOperator = InfixOperator<AAGreaterEqual>;
