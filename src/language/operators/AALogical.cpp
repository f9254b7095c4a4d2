/*
 * Evaluates the two logical operators by leaning on the short circuit of the C++ operators: the
 * left operand is read first, and the right one only when the left leaves the result open. The
 * shared base sends dates through the subclass's boolean result, and sets and lists through its
 * string result, so a subclass supplies just the number, boolean and string forms.
 */
#include "language/operators/AALogical.h"

#include "language/operators/OperatorPriority.h"
#include "model/values/LogicalResult.h"

int AALogicalOperator::Priority() const {
  return OperatorPriority::kOrAnd;
}

bool AALogicalOperator::Truth(Node* note, Groups& groups) {
  return TruthByKind(note, groups);
}

bool AALogicalOperator::Satisfied(Node* note, Groups& groups) {
  return SatisfiedByKind(note, groups);
}

std::int64_t AALogicalOperator::ComputeDate(Node* note, Groups& groups) {
  return ComputeBoolean(note, groups) ? 1 : 0;
}

// Sets are not merged item by item: the result is whatever the string form gives, for the vertical
// bar the whole text of one operand.
std::string AALogicalOperator::ComputeSet(Node* note, Groups& groups) {
  return ComputeString(note, groups);
}

std::string AALogicalOperator::ComputeList(Node* note, Groups& groups) {
  return ComputeString(note, groups);
}

AAOr::AAOr(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AALogicalOperator("|", std::move(left), std::move(right)) {}

double AAOr::Compute(Node* note, Groups& groups) {
  return Eval(Left(), note, groups) != 0 || Eval(Right(), note, groups) != 0 ? 1 : 0;
}

bool AAOr::ComputeBoolean(Node* note, Groups& groups) {
  return EvalBoolean(Left(), note, groups) || EvalBoolean(Right(), note, groups);
}

// The left text is kept because it is both the test and the possible result, so it is evaluated
// once.
std::string AAOr::ComputeString(Node* note, Groups& groups) {
  std::string left = ValueOf(Left(), note, groups);
  return LogicalResult(left).IsTrue() ? left : ValueOf(Right(), note, groups);
}

AAAnd::AAAnd(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AALogicalOperator("&", std::move(left), std::move(right)) {}

double AAAnd::Compute(Node* note, Groups& groups) {
  return Eval(Left(), note, groups) != 0 && Eval(Right(), note, groups) != 0 ? 1 : 0;
}

bool AAAnd::ComputeBoolean(Node* note, Groups& groups) {
  return EvalBoolean(Left(), note, groups) && EvalBoolean(Right(), note, groups);
}

// Unlike the vertical bar, this never hands back an operand's text.
std::string AAAnd::ComputeString(Node* note, Groups& groups) {
  return ComputeBoolean(note, groups) ? kTrue : kFalse;
}
