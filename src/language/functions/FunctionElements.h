// Parse classes of the named functions that read their arguments in one of the
// two usual shapes and build one node over them: the first argument alone,
// compiled case-insensitive (the number 0 without parentheses), or the whole
// parenthesised text compiled as one expression whose commas chain the
// arguments (the empty expression without parentheses).
#pragma once

#include <memory>

#include "language/functions/UnaryFunction.h"

template <typename Node>
class SingleArgumentFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<SingleArgumentFunction>();
  }
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    return std::make_unique<Node>(SingleArgument(parser));
  }
};

template <typename Node>
class ArgumentChainFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<ArgumentChainFunction>();
  }
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    return std::make_unique<Node>(Arguments(parser));
  }
};
