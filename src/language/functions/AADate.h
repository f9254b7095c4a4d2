// date(x): the date x reads as, written in the user's short date and time form
// ("never" when it reads as none). date(y, m[, d[, h[, mi]]]): midnight of day
// d (0 without one: the last day of the month before) of month m of year y, at
// h:mi when an hour is given; fields out of range carry into the next larger
// one.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AADate : public AAUnaryOperator {
 public:
  explicit AADate(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
};

using DateFunction = ArgumentChainFunction<AADate>;
