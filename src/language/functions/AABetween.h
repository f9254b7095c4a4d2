// between(value, low, high): whether the value lies from low up to high, read as
// the first argument's kind says: whole numbers (high excluded), dates (high
// included) or texts in byte order (high excluded).
#pragma once

#include <memory>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionShapes.h"

class AABetween : public AAUnaryOperator {
 public:
  // arguments: value, low and high, chained.
  explicit AABetween(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

using BetweenFunction = ChainedFunction<AABetween>;
