// time(x): the time of day of the date x as the hour without a leading zero, a
// colon and two digits of minute ("9:05"; never reads "0:00"). time(x, t) sets
// the hour and minute that the text t gives ("17:45", "17.45": any one
// character between them), time(x, h, mi) those of two arguments; a field that
// does not read keeps its value, and the new date is written in the user's
// short form.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AATime : public AAUnaryOperator {
 public:
  explicit AATime(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;
};

using TimeFunction = ArgumentChainFunction<AATime>;
