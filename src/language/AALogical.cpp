/*
 * Implements the two logical operators, with one evaluation for each kind of result. Both look at
 * the left operand first and leave the right one unevaluated when the left settles the answer.
 * Number, boolean and date results come out as one or zero, while set and list results follow the
 * string form. There the operators differ: AAOr hands back an operand's text, AAAnd a truth word.
 */
#include "language/AALogical.h"

#include "language/OperatorPriority.h"
#include "model/LogicalResult.h"

AAOr::AAOr(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AABinaryOperator("|", std::move(left), std::move(right)) {}

// The same level as AAAnd's, so priority alone does not make & bind tighter than |.
int AAOr::Priority() const {
  return OperatorPriority::kOrAnd;
}

// Operands are tested as numbers: 0 and 5 give 1, not 5.
double AAOr::Compute(Node* note, Groups& groups) {
  return Eval(Left(), note, groups) != 0 || Eval(Right(), note, groups) != 0 ? 1 : 0;
}

bool AAOr::ComputeBoolean(Node* note, Groups& groups) {
  return EvalBoolean(Left(), note, groups) || EvalBoolean(Right(), note, groups);
}

std::int64_t AAOr::ComputeDate(Node* note, Groups& groups) {
  return ComputeBoolean(note, groups) ? 1 : 0;
}

std::string AAOr::ComputeSet(Node* note, Groups& groups) {
  return ComputeString(note, groups);
}

std::string AAOr::ComputeList(Node* note, Groups& groups) {
  return ComputeString(note, groups);
}

// The left text is evaluated once and returned whole when it counts as true. Otherwise the right
// text is the result whatever its truth, so a right operand of "blue" gives "blue" and not a truth
// word.
std::string AAOr::ComputeString(Node* note, Groups& groups) {
  std::string left = ValueOf(Left(), note, groups);
  return LogicalResult(left).IsTrue() ? left : ValueOf(Right(), note, groups);
}

AAAnd::AAAnd(std::unique_ptr<AAExpression> left, std::unique_ptr<AAExpression> right)
    : AABinaryOperator("&", std::move(left), std::move(right)) {}

int AAAnd::Priority() const {
  return OperatorPriority::kOrAnd;
}

double AAAnd::Compute(Node* note, Groups& groups) {
  return Eval(Left(), note, groups) != 0 && Eval(Right(), note, groups) != 0 ? 1 : 0;
}

bool AAAnd::ComputeBoolean(Node* note, Groups& groups) {
  return EvalBoolean(Left(), note, groups) && EvalBoolean(Right(), note, groups);
}

std::int64_t AAAnd::ComputeDate(Node* note, Groups& groups) {
  return ComputeBoolean(note, groups) ? 1 : 0;
}

std::string AAAnd::ComputeSet(Node* note, Groups& groups) {
  return ComputeString(note, groups);
}

std::string AAAnd::ComputeList(Node* note, Groups& groups) {
  return ComputeString(note, groups);
}

// The operands' own texts are dropped here, unlike in AAOr.
std::string AAAnd::ComputeString(Node* note, Groups& groups) {
  return ComputeBoolean(note, groups) ? kTrue : kFalse;
}
