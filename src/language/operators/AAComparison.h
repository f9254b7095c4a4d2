// The comparison operators "=" ("=="), "!=", "<", "<=", ">" and ">=". Numbers
// compare as numbers and give "1" or "0"; strings compare byte by byte and give
// "true" or the empty text; truth values compare by truth for "=" and as texts
// otherwise; dates compare by calendar day for equality, and a date that is
// never lies after every date; sets are equal when they hold the same items.
// Their own result is a truth value.
#pragma once

#include <compare>

#include "language/operators/AABinaryOperator.h"

class AAComparison : public AABinaryOperator {
 public:
  using AABinaryOperator::AABinaryOperator;

  int Priority() const override;
  bool ReadsStoredValuesOnly(Node* note, std::vector<const Attribute*>& read) override {
    return OperandsReadStoredValuesOnly(note, read);
  }
  bool Truth(Node* note, Groups& groups) override;
  bool Satisfied(Node* note, Groups& groups) override;
  int ResultType(Node* note) override;
  double Compute(Node* note, Groups& groups) override;
  bool ComputeBoolean(Node* note, Groups& groups) override;
  std::int64_t ComputeDate(Node* note, Groups& groups) override;
  std::string ComputeString(Node* note, Groups& groups) override;
  // Whether two operands in that order satisfy the comparison.
  virtual bool Holds(std::partial_ordering order) const = 0;

 protected:
  // Texts compared give a truth word, known without writing it.
  std::optional<bool> KnownTruth(int kind, Node* note, Groups& groups) override;
  // The same for two dates.
  virtual bool HoldsForDates(const STime& left, const STime& right) const = 0;
  // The two operands' texts in order.
  std::strong_ordering CompareTexts(Node* note, Groups& groups);
};

class AAEqual : public AAComparison {
 public:
  AAEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

  bool ComputeBoolean(Node* note, Groups& groups) override;
  std::string ComputeSet(Node* note, Groups& groups) override;
  std::string ComputeList(Node* note, Groups& groups) override;

 protected:
  bool Holds(std::partial_ordering order) const override;
  bool HoldsForDates(const STime& left, const STime& right) const override;
};

class AANotEqual : public AAComparison {
 public:
  AANotEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

 protected:
  bool Holds(std::partial_ordering order) const override;
  bool HoldsForDates(const STime& left, const STime& right) const override;
};

class AALess : public AAComparison {
 public:
  AALess(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

 protected:
  bool Holds(std::partial_ordering order) const override;
  bool HoldsForDates(const STime& left, const STime& right) const override;
};

class AALessEqual : public AAComparison {
 public:
  AALessEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

 protected:
  bool Holds(std::partial_ordering order) const override;
  bool HoldsForDates(const STime& left, const STime& right) const override;
};

class AAGreater : public AAComparison {
 public:
  AAGreater(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

 protected:
  bool Holds(std::partial_ordering order) const override;
  bool HoldsForDates(const STime& left, const STime& right) const override;
};

class AAGreaterEqual : public AAComparison {
 public:
  AAGreaterEqual(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right);

 protected:
  bool Holds(std::partial_ordering order) const override;
  bool HoldsForDates(const STime& left, const STime& right) const override;
};
