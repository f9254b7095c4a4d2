// The arithmetic operators "+", "-", "*" and "/", by operand kind:
//   "+"  sums numbers, joins strings, is true when either truth is, moves a date
//        by an interval ("2 days"), unites sets and appends to lists;
//   "-"  subtracts numbers, joins strings around a "-", counts the days between
//        two dates or moves a date back by an interval, removes set items and
//        one list item;
//   "*"  multiplies numbers and repeats a string ('ab'*3);
//   "/"  divides numbers (a zero divisor gives an infinity or not-a-number).
#pragma once

#include "language/operators/AABinaryOperator.h"

class AAPlus : public AABinaryOperator {
 public:
  AAPlus(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  int Priority() const override;
  double Compute(Node* note, Groups& groups) override;
  bool ComputeBoolean(Node* note, Groups& groups) override;
  std::int64_t ComputeDate(Node* note, Groups& groups) override;
  std::string ComputeSet(Node* note, Groups& groups) override;
  std::string ComputeList(Node* note, Groups& groups) override;
};

class AAMinus : public AABinaryOperator {
 public:
  AAMinus(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  int Priority() const override;
  double Compute(Node* note, Groups& groups) override;
  // A count of days, rounded half away from zero, when the right value is a date
  // (the right value's text read as Eval reads it); otherwise the seconds of the
  // left date moved back by the right interval.
  std::int64_t ComputeDate(Node* note, Groups& groups) override;
  std::string ComputeSet(Node* note, Groups& groups) override;
  // Removes the first item equal to the whole right value.
  std::string ComputeList(Node* note, Groups& groups) override;
  std::string ComputeString(Node* note, Groups& groups) override;
};

class AAMultiply : public AABinaryOperator {
 public:
  // A repetition longer than this many bytes is cut to whole repeats that fit.
  static constexpr std::size_t kMaxRepetition = 1 << 16;

  AAMultiply(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  int Priority() const override;
  double Compute(Node* note, Groups& groups) override;
  // Repeats the right text as many times as the left text reads as an integer
  // (NumberFor), or else the left text as many times as the right one reads;
  // with no count the two texts joined.
  std::string ComputeString(Node* note, Groups& groups) override;
};

class AADivide : public AABinaryOperator {
 public:
  AADivide(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  int Priority() const override;
  double Compute(Node* note, Groups& groups) override;
};
