// mod(x, y): the remainder of the whole numbers x and y (each argument read as
// a 32-bit integer, "#" starting hexadecimal digits) with truncating division,
// so it takes the sign of x; "0" for a zero or missing divisor.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AAMod : public AAUnaryOperator {
 public:
  explicit AAMod(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
};

using ModFunction = ArgumentChainFunction<AAMod>;
