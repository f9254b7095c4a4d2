// The parse classes of functions that only differ in how they read their
// arguments and which value they build from them: the whole parenthesised text
// compiled as one argument chain, the first argument as a literal designator, or
// the first argument compiled alone.
#pragma once

#include <memory>

#include "language/functions/UnaryFunction.h"

template <typename Function>
class ChainedFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<ChainedFunction>();
  }
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    return std::make_unique<Function>(Arguments(parser));
  }
};

template <typename Function>
class PathFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<PathFunction>();
  }
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    return std::make_unique<Function>(PathArgument(parser));
  }
};

template <typename Function>
class SingleFunction : public UnaryFunction {
 public:
  std::unique_ptr<ExpressionElement> Clone() const override {
    return std::make_unique<SingleFunction>();
  }
  std::unique_ptr<AAExpression> Parse(AgentActionExpressionParser& parser) override {
    return std::make_unique<Function>(SingleArgument(parser));
  }
};
