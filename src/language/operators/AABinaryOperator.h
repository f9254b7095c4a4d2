// The frame of the infix operators (and of the dot-operators that take a value
// and an argument). An operator has no single meaning: it first decides the kind
// of its operands from their result types (ArgumentType) and then computes as
// numbers, strings, truth values, dates, sets or lists. Each operator supplies
// the kinds it supports; the frame's defaults stand for the rest (0, false, 0,
// the empty text, the empty text, and the two values joined).
//
// The node owns both operands. Numbers are written as computed numbers
// (NumberText::Computed): fifteen significant digits.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "language/parser/AAExpression.h"

class AABinaryOperator : public AAExpression {
 public:
  AABinaryOperator(const std::string& text, std::unique_ptr<AAExpression> left,
                   std::unique_ptr<AAExpression> right);

  std::string Value(Node* note, Groups& groups) override;
  AAExpression* Left() override;
  AAExpression* Right() override;
  void SetLeft(std::unique_ptr<AAExpression> left) override;
  void SetRight(std::unique_ptr<AAExpression> right) override;
  std::unique_ptr<AAExpression> TakeRight() override;
  // Both operands are there and valid. Known since the operands were last set:
  // the parser builds trees bottom-up, and asking again at every level of a long
  // chain would cost the square of its length at every evaluation.
  bool IsValid() const override;
  // Compute, truncated toward zero and held within 32 bits (0 for not-a-number).
  int GetNum(Node* note, Groups& groups) override;
  int ExpressionType(Node* note) override;

  // The kind the operands are computed as (ResultKind).
  virtual int ArgumentType(Node* note);
  // An operand read as a number (its Number); 0 for a missing one.
  virtual double Eval(AAExpression* operand, Node* note, Groups& groups);
  // An operand's truth (its Truth); false for a missing one.
  virtual bool EvalBoolean(AAExpression* operand, Node* note, Groups& groups);
  virtual double Compute(Node* note, Groups& groups);
  virtual bool ComputeBoolean(Node* note, Groups& groups);
  // Seconds of a date, a count of days, or 1 or 0 for a test.
  virtual std::int64_t ComputeDate(Node* note, Groups& groups);
  virtual std::string ComputeSet(Node* note, Groups& groups);
  virtual std::string ComputeList(Node* note, Groups& groups);
  virtual std::string ComputeString(Node* note, Groups& groups);

 protected:
  // Truth and Satisfied for a subclass whose Value is the frame's: a number,
  // truth or date result is read without writing its text.
  bool TruthByKind(Node* note, Groups& groups);
  bool SatisfiedByKind(Node* note, Groups& groups);
  // The truth of the value for operands of that kind when it is known without
  // its text and the text is never quoted: here for numbers, truth values and
  // dates; nothing for the other kinds.
  virtual std::optional<bool> KnownTruth(int kind, Node* note, Groups& groups);
  // An operand's value; the empty text for a missing one.
  static std::string ValueOf(AAExpression* operand, Node* note, Groups& groups);
  // An operand's date; never for a missing one.
  static STime DateOf(AAExpression* operand, Node* note, Groups& groups);
  // ReadsStoredValuesOnly for an operator that reads nothing but its two
  // operands.
  bool OperandsReadStoredValuesOnly(Node* note, std::vector<const Attribute*>& read);

 private:
  void Revalidate();
  // Value, for operands of that kind (ArgumentType).
  std::string ValueOfKind(int kind, Node* note, Groups& groups);

  std::unique_ptr<AAExpression> left_;
  std::unique_ptr<AAExpression> right_;
  bool valid_ = false;
};
