// days(a, b) and minutes(a, b): how far the date b lies after the date a, in
// whole days or whole minutes cut toward zero ("-2" when b is two days before
// a). Dates are local wall-clock times, so a change of daylight-saving time
// between them adds or loses nothing. With fewer than two arguments, the empty
// text.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryOperator.h"
#include "language/functions/FunctionElements.h"

class AADays : public AAUnaryOperator {
 public:
  explicit AADays(std::unique_ptr<AAExpression> arguments);

  std::string Value(Node* note, Groups& groups) override;

 protected:
  AADays(const std::string& name, std::unique_ptr<AAExpression> arguments);

  // The distance from one date to the other in the node's unit.
  virtual double Distance(const STime& from, const STime& to) const;
};

class AAMinutes : public AADays {
 public:
  explicit AAMinutes(std::unique_ptr<AAExpression> arguments);

 protected:
  double Distance(const STime& from, const STime& to) const override;
};

using DaysFunction = ArgumentChainFunction<AADays>;
using MinutesFunction = ArgumentChainFunction<AAMinutes>;
