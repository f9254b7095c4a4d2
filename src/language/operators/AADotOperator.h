// The frame of the dot-operators that take arguments ($Text.substr(2, 3),
// $List.format(", ")): the left operand is the value before the full stop, the
// right operand is the first argument (the empty expression when none was
// written) and later arguments follow it through its next links. Each operator
// binds at the dot-operator priority, reports one result type, and gives a fixed
// text when an operand is missing or not valid.
#pragma once

#include <memory>
#include <string>

#include "language/operators/AABinaryOperator.h"

class AADotOperator : public AABinaryOperator {
 public:
  // arguments: the first argument with the others chained behind it.
  AADotOperator(const std::string& name, std::unique_ptr<AAExpression> arguments, int resultType);

  std::string Value(Node* note, Groups& groups) override;
  int Priority() const override;
  int ResultType(Node* note) override;
  // The value read as an integer, as any value's text is read; the frame of the
  // infix operators would compute a number the dot-operators do not have.
  int GetNum(Node* note, Groups& groups) override;

 protected:
  // The operator's text for valid operands.
  virtual std::string Apply(Node* note, Groups& groups) = 0;
  // The text for a missing or invalid operand.
  virtual std::string Missing() const;
  // The argument at the position (0 the first); null when there is none.
  AAExpression* Argument(int index);
  // The left operand's value.
  std::string Operand(Node* note, Groups& groups);

 private:
  int resultType_;
};
