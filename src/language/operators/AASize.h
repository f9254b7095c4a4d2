// .size: the byte length of a string, file or URL value, the number of items
// of a set or list, and "0" for any other kind (numbers, dates, truth values,
// values without a kind) or without an operand. It is the base of the colour
// channel dot-operators, which share its priority, number result and validity.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AAUnaryDot.h"

class AASize : public AAUnaryDot {
 public:
  explicit AASize(std::unique_ptr<AAExpression> operand);

  std::string Value(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  // The operand is there and valid.
  bool IsValid() const override;
};
