// indented(n[, designator]): whether the note lies n levels below the top of the
// outline (indented(0) for top-level notes), or, with a designator, n - 1 levels
// below the designated note (indented(1, designator) for its children).
#pragma once

#include <memory>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionShapes.h"

class AAIndented : public AAUnaryOperator {
 public:
  // arguments: the depth expression, the designator expression chained after it.
  explicit AAIndented(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
};

using IndentedFunction = ChainedFunction<AAIndented>;
