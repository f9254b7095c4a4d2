// The vertical bar (or) and "&" (and), the loosest operators. The right operand
// is evaluated only when the left does not decide. On strings the vertical bar
// gives the left text when it is true and else the right text ($Done|'fallback');
// "&" gives "true" or the empty text. Numbers give 1 or 0.
#pragma once

#include "language/operators/AABinaryOperator.h"

// What the two share: their priority, dates as 1 or 0, sets and lists as strings.
class AALogicalOperator : public AABinaryOperator {
 public:
  using AABinaryOperator::AABinaryOperator;

  int Priority() const override;
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override {
    return OperandsReadStoredValuesOnly(note, read);
  }
  bool Truth(Node* note, Groups& groups) override;
  bool Satisfied(Node* note, Groups& groups) override;
  std::int64_t ComputeDate(Node* note, Groups& groups) override;
  std::string ComputeSet(Node* note, Groups& groups) override;
  std::string ComputeList(Node* note, Groups& groups) override;
};

class AAOr : public AALogicalOperator {
 public:
  AAOr(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  double Compute(Node* note, Groups& groups) override;
  bool ComputeBoolean(Node* note, Groups& groups) override;
  std::string ComputeString(Node* note, Groups& groups) override;
};

class AAAnd : public AALogicalOperator {
 public:
  AAAnd(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  double Compute(Node* note, Groups& groups) override;
  bool ComputeBoolean(Node* note, Groups& groups) override;
  std::string ComputeString(Node* note, Groups& groups) override;
};
